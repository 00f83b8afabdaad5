"""What Nuri carries besides his body: the ball, the board, the gem, the boost streaks and the anchors of effects."""
from math import cos, pi, sin
from mathutils import Matrix, Vector

from palette import GOLD, WHITE
from toolkit.mesh import Mesh, join
from toolkit.rig import Part
from toolkit.shapes import ball, bands, box, hoop, lathe, tube

BALL = (0, 1.65, 0)  # The middle of the curled-up hero, where the ball spins.
GEM = (0, 2.0, 0.9)
CENTRE = (0, 1.5, 0)
AMBER, DARK_AMBER, CREAM, SCARF = "#e39a2d", "#a85a17", "#ffe7bf", "#22b8d6"
STREAK = "#c9f6ff"
GLOW = {"lit": False, "outline": 0}

# Points where the game starts particles or trails: (name, bone, position). They follow the bone.
ANCHORS = [
    ("playerCenter", "ROOT", CENTRE),
    ("tubeTrail", "ROOT", CENTRE),
    ("boostWave", "ROOT", CENTRE),
    ("grindSparks", "ROOT", (0, 0, 0)),
    ("landing", "ROOT", (0, 0, 0)),
    ("stompLand", "ROOT", (0, 0, 0)),
    ("smoke", "ROOT", (0, 0.1, -0.4)),
    ("waterRun", "ROOT", (0, 0, 0.3)),
    ("s1", "ROOT", (0.95, 2.2, 0)),
    ("s2", "ROOT", (-0.95, 2.2, 0)),
    ("underwaterBubble", "Head", (0, 2.85, 1.62)),
]


# A scale from its tip (-1) to its base (1), as (half width, along): widest just past its middle. Seen from the
# course's camera a scale is some ten pixels long, so two rings between the tips keep it round.
LEAF = [(0, -1), (0.72, -0.69), (0.99, 0.12), (0, 1)]
LEAF_SIDES = 6


def leaf(radii: tuple[float, float, float]) -> Mesh:
    """One scale, lying in the xy plane with its darker tip towards -y: 24 triangles."""
    return lathe(LEAF, bands(DARK_AMBER, AMBER), LEAF_SIDES).placed(scale=radii)


def scale_ball(radius: float) -> Mesh:
    """A tight ball of overlapping scales, their tips all pointing one way round, so that it reads as spinning."""
    plates = []
    for row, latitude in enumerate((-1.1, -0.65, -0.2, 0.25, 0.7, 1.12)):
        count = round(9 * cos(latitude)) + 3
        for i in range(count):
            around = 2 * pi * (i + 0.5 * (row % 2)) / count
            out = Vector((sin(latitude), cos(latitude) * sin(around), cos(latitude) * cos(around)))
            ahead = Vector((0, cos(around), -sin(around)))
            plates.append(leaf((0.5, 0.55, 0.16)).transformed(_frame(out * radius, out, ahead)))
    core = ball((0, 0, 0), radius * 0.97, DARK_AMBER, 12)
    tuft = tube([(0, radius * 0.6, -radius * 0.75, 0.16), (0.15, radius * 0.7, -radius * 1.35, 0.17),
                 (0.3, radius * 0.75, -radius * 1.8, 0.08)], SCARF, 6, 2)
    return core + join(plates) + tuft


def _frame(at: Vector, out: Vector, ahead: Vector) -> Matrix:
    basis = Matrix((ahead.cross(out), ahead, out)).transposed().to_4x4()
    basis.translation = at
    return basis


def dash_ball() -> Mesh:
    """The ball that the dash panel shows instead of the hero, before the game squashes it along its path."""
    core = ball((0, 0, 0), 1.35, bands(DARK_AMBER, AMBER, AMBER, CREAM, AMBER, AMBER, DARK_AMBER), 18, (0, 0, 90))
    return core + join(hoop(1.25, 0.09, STREAK, 16).placed(turn=(0, 0, 90), scale=(1, 1, 1)).placed(
        (x, 0, 0)) for x in (-0.7, 0.7))


def snow_board() -> Mesh:
    """Teal with an amber stripe, its tips turned up."""
    deck = box((0, 0.14, 0), (0.62, 0.07, 2.1), SCARF, 14)
    stripe = box((0, 0.2, 0), (0.2, 0.035, 1.6), AMBER, 8)
    bindings = join(box((0, 0.28, z), (0.42, 0.08, 0.2), "#30343c", 8) for z in (-0.55, 0.55))

    def curl(p: Vector) -> tuple:
        return p.x, p.y + 0.6 * max(0.0, abs(p.z) - 1.45) ** 2, p.z

    return (deck + stripe).warped(curl) + bindings


def gem() -> Mesh:
    """The star gem of the golden form, cut like a double cone."""
    return ball((0, 0, 0), (0.32, 0.45, 0.32), bands(GOLD, "#fff1a0", "#fff1a0", GOLD), 6)


def boost_streaks() -> Mesh:
    """Wind that parts round the hero's nose and trails past him, open at the back so that he shows through."""
    streaks = []
    for i in range(10):
        a = 2 * pi * i / 10
        ring = Vector((cos(a), sin(a), 0))
        start, end = ring * 1.05 + Vector((0, 0, 1.35)), ring * 1.7 + Vector((0, 0, -2.4))
        streaks.append(tube([(*start, 0), (*start.lerp(end, 0.3), 0.07), (*end, 0)], STREAK, 4, 2))
    bow = hoop(0.95, 0.06, WHITE, 20).placed((0, 0, 1.45), (90, 0, 0))
    return join(streaks) + bow


def parts() -> list[Part]:
    shown_by_game = [
        Part("spinBall", scale_ball(1.65), "BallBone", BALL, hidden=True),
        Part("dashBall", dash_ball(), None, BALL, hidden=True),
        Part("snowBoard", snow_board(), "BoardBone", (0, 0, 0), hidden=True),
        Part("gemAnimator", gem(), "GemBone", GEM, hidden=True, extras=dict(GLOW)),
        Part("boost", boost_streaks(), "ROOT", CENTRE, hidden=True, extras=dict(GLOW)),
    ]
    return shown_by_game + [Part(name, None, bone, at) for name, bone, at in ANCHORS]
