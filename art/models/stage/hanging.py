"""Rides that the hero hangs from: the up-reel, with its handle on a cable, and the pulley's trolley and end posts."""
from palette import WHITE
from stage.kit import CHROME, DEEP_STEEL, NAVY, PAD_YELLOW, SPRING_RED, PropRig, moves, turning
from toolkit.mesh import Mesh, join
from toolkit.motion import Clip
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, lathe, tube

GRIP_HALF = 0.55  # Half the grip bar: the hero's hands hold it 0.87 apart.
HANDLE_REST = 2.5  # How far below the reel the handle hangs in the model; the game moves it.
# How far the wheel's axle stands above the model's origin, where the game reels the handle up to.
REEL_RISE = 0.8
REEL_SIDE = 2.4  # How far to the side of the cable the drum stands.
WHEEL_RADIUS = 0.45


def grip() -> Mesh:
    """A bar across x at the origin, with a hanger that rises to y = 0.7."""
    bar = tube([(GRIP_HALF, 0, 0, 0.09), (-GRIP_HALF, 0, 0, 0.09)], bands(SPRING_RED, WHITE, WHITE, SPRING_RED), 8, 3)
    knobs = join(ball((x, 0, 0), 0.15, PAD_YELLOW, 8) for x in (GRIP_HALF + 0.05, -GRIP_HALF - 0.05))
    hanger = join(tube([(x * GRIP_HALF * 0.85, 0, 0, 0.06), (x * 0.12, 0.6, 0, 0.06)], CHROME, 6, 1) for x in (1, -1))
    return bar + knobs + hanger + ball((0, 0.7, 0), 0.16, DEEP_STEEL, 8)


def up_reel_model() -> Model:
    """The reel stands to one side of the hero's way up: its cable runs from the drum over a small wheel and down to
    the handle, so that the hero, thrown up from under the wheel, and the camera after him pass no housing."""
    side, axle = REEL_SIDE, (0, REEL_RISE, 0)
    drum = lathe([(0, -0.75), (0.55, -0.75), (0.6, -0.6), (0.6, 0.6), (0.55, 0.75), (0, 0.75)],
                 bands(PAD_YELLOW, PAD_YELLOW, NAVY, PAD_YELLOW), 16).placed(turn=(90, 0, 0))
    # Spokes on the cheeks' outer faces show the drum turning.
    spokes = join(box((0, 0, z), (0.07, 0.6, 0.04), CHROME, 6).placed(turn=(0, 0, 45 * i))
                  for i in range(4) for z in (0.99, -0.99))
    housing = box((side, 1.0, 0), (0.6, 0.28, 1.0), NAVY, 12) + box((side, 1.35, 0), (0.3, 0.15, 0.3), DEEP_STEEL, 8)
    cheeks = join(ball((side, 0, z), (0.75, 0.75, 0.12), SPRING_RED, 12) for z in (0.85, -0.85))
    # The arm from the housing over the hero's way, and the fork that holds the wheel at its end.
    arm = (box(((side + WHEEL_RADIUS) / 2, 1.05, 0), ((side - WHEEL_RADIUS) / 2 + 0.1, 0.1, 0.12), DEEP_STEEL, 8)
           + join(box((WHEEL_RADIUS, 0.5, z), (0.06, 0.55, 0.04), CHROME, 6) for z in (0.2, -0.2)))
    pulley = wheel().placed((WHEEL_RADIUS, 0, 0), turn=(0, 90, 0), scale=(0.75, 0.75, 0.75))
    span = tube([(WHEEL_RADIUS, WHEEL_RADIUS * 0.75 + 0.02, 0, 0.04), (side, 0.62, 0, 0.04)], "#3a3a48", 5, 1)
    cable = tube([(0, 0, 0, 0.04), (0, 0.7 - HANDLE_REST - REEL_RISE, 0, 0.04)], "#3a3a48", 5, 1)
    rig = PropRig({"Reel": (None, axle), "Drum": ("Reel", (side, REEL_RISE, 0)),
                   "handle": (None, (0, -HANDLE_REST, 0))})
    rest = {"Drum_turn": (0, 0, 0)}
    parts = [Part("reelBody", housing + cheeks + arm + pulley + span, "Reel", axle),
             Part("drum", drum + spokes, "Drum", (side, REEL_RISE, 0)),
             Part("wire", cable, "Reel", axle),
             Part("handleGrip", grip(), "handle", (0, -HANDLE_REST, 0))]
    clips = [Clip("idle", 1, moves(rest, {0: {}, 1: {}})), Clip("reel", 0.4, turning(rest, "Drum", 2, -1))]
    return Model("stage/up_reel", rig, parts, clips)


def wheel() -> Mesh:
    """A grooved pulley wheel about x, at the origin."""
    rim = lathe([(0, -0.16), (WHEEL_RADIUS, -0.16), (WHEEL_RADIUS * 0.8, 0), (WHEEL_RADIUS, 0.16), (0, 0.16)],
                bands(PAD_YELLOW, DEEP_STEEL, DEEP_STEEL, PAD_YELLOW), 16)
    marks = join(ball((0, 0.17, WHEEL_RADIUS * 0.6), 0.07, NAVY, 6).placed(turn=(0, 120 * i, 0)) for i in range(3))
    return (rim + marks + marks.placed(scale=(1, -1, 1))).placed(turn=(0, 0, 90))


def pulley_model() -> Model:
    """The trolley that runs along the cable with the hero under it, and a post for each end of the cable."""
    frame = box((0, 0.0, 0), (0.22, 0.55, 0.7), SPRING_RED, 10) + ball((0, -0.55, 0), (0.2, 0.15, 0.2), NAVY, 8)
    cable = tube([(0, 0, 0, 0.05), (0, 0, 1, 0.05)], "#3a3a48", 5, 1)
    post = (tube([(0, 0, 0, 0.35), (0, 5.4, 0, 0.3)], bands(NAVY, *[PAD_YELLOW, NAVY] * 3), 10, 2)
            + box((0, 5.7, 0), (0.45, 0.35, 0.7), DEEP_STEEL, 10) + wheel().placed((0.3, 5.9, 0), scale=1.3))
    base = lathe([(0, 0), (0.9, 0), (0.8, 0.3), (0, 0.35)], DEEP_STEEL, 14)
    rig = PropRig({"pulleyHandle": (None, (0, 0, 0)), "Front": ("pulleyHandle", (0, 0.55, 0.45)),
                   "Back": ("pulleyHandle", (0, 0.55, -0.45)), "Swing": ("pulleyHandle", (0, -0.6, 0)),
                   "pulleyStart": (None, (0, 0, -6)), "pulleyEnd": (None, (0, 0, 6))})
    rest = {"Front_turn": (0, 0, 0), "Back_turn": (0, 0, 0), "Swing_turn": (0, 0, 0)}

    def roll(t: float) -> dict:
        turn = (360 * t, 0, 0)
        return {"Front_turn": turn, "Back_turn": turn, "Swing_turn": (8 + 4 * (t * 2 % 1), 0, 0)}

    parts = [Part("trolley", frame, "pulleyHandle"),
             Part("frontWheel", wheel(), "Front", (0, 0.55, 0.45)),
             Part("backWheel", wheel(), "Back", (0, 0.55, -0.45)),
             Part("handleGrip", grip().placed((0, -0.7, 0)), "Swing", (0, -0.6, 0)),
             Part("startPost", post + base, "pulleyStart", (0, 0, -6)),
             Part("endPost", post + base, "pulleyEnd", (0, 0, 6)),
             Part("cableSegment", cable, hidden=True, bone="pulleyHandle", at=(0, 0.55, 0))]
    clips = [Clip("idle", 1, moves(rest, {0: {}, 1: {}})), Clip("roll", 0.5, roll)]
    return Model("stage/pulley", rig, parts, clips)
