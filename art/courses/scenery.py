"""Each island's distant scenery: low, rounded silhouettes in rings round a course, paler the farther they stand, and
a sea that fades into the haze. The near ring passes fast enough to show the hero's speed."""
from dataclasses import dataclass, replace
from math import cos, pi, sin
from random import Random

from mathutils import Vector

from islands import Island
from skies import mix
from toolkit.mesh import Face, Mesh, join, rgb
from toolkit.shapes import ball, bands, box, lathe, tube

COURSE_HALF_LENGTH = 360.0  # The rings are stretched along x to go round a course this long either side of the middle.
SEA_LEVEL = -40.0
SEA_RADIUS = 1300.0
TOWARDS_SUN = Vector((-0.45, 0.8, 0.4)).normalized()


@dataclass(frozen=True)
class Ring:
    name: str
    distance: float  # From the course's line to the ring.
    count: int
    size: float  # Of a feature, in units.
    haze: float  # How far its colours have faded into the haze.


RINGS = (Ring("Near", 140, 18, 16, 0.0), Ring("Middle", 330, 14, 38, 0.35), Ring("Far", 560, 11, 80, 0.6))


def hex_of(colour: tuple[float, ...]) -> str:
    return "#" + "".join(f"{round(max(0.0, min(1.0, c)) * 255):02x}" for c in colour)


def palm(island: Island, random: Random, paint) -> Mesh:
    lean = random.uniform(-0.25, 0.25)
    trunk = tube([(0, 0, 0, 0.09), (lean * 0.4, 0.5, 0, 0.07), (lean, 1.0, 0, 0.05)], paint("#c98a4b"), 4, 1)
    top = Vector((lean, 1.0, 0))
    fronds = join(ball(top + Vector((cos(a) * 0.28, -0.05, sin(a) * 0.28)), (0.34, 0.06, 0.12), paint(island.leaves), 4,
                       (0, -a * 180 / pi, -20)) for a in (2 * pi * i / 5 for i in range(5)))
    return trunk + fronds


def tree(island: Island, random: Random, paint) -> Mesh:
    trunk = tube([(0, 0, 0, 0.08), (0, 0.55, 0, 0.06)], paint("#8a5429"), 4, 1)
    crown = join(ball((x, y, z), r, paint(island.leaves), 6) for x, y, z, r in
                 ((0, 0.7, 0, 0.3), (0.2, 0.55, 0.05, 0.22), (-0.2, 0.58, -0.05, 0.22)))
    return trunk + crown


def acacia(island: Island, random: Random, paint) -> Mesh:
    trunk = tube([(0, 0, 0, 0.06), (0.1, 0.5, 0, 0.05), (0.15, 0.7, 0, 0.04)], paint("#7a4b2c"), 4, 1)
    return trunk + ball((0.15, 0.75, 0), (0.55, 0.12, 0.45), paint(island.leaves), 7)


def banana(island: Island, random: Random, paint) -> Mesh:
    stem = tube([(0, 0, 0, 0.1), (0, 0.45, 0, 0.08)], paint("#a9b548"), 4, 1)
    leaves = join(ball((cos(a) * 0.3, 0.55, sin(a) * 0.3), (0.36, 0.07, 0.14), paint(island.leaves), 4,
                       (0, -a * 180 / pi, -30)) for a in (2 * pi * i / 4 + 0.4 for i in range(4)))
    return stem + leaves + ball((0.1, 0.42, 0.1), 0.09, paint("#ffd43b"), 5)


def hill(island: Island, random: Random, paint) -> Mesh:
    width = random.uniform(1.2, 1.8)
    return lathe([(0, 0), (width, 0), (width * 0.85, 0.3), (width * 0.5, 0.6), (0, 0.7)],
                 bands(paint(island.land[0]), paint(island.grass)), 7).placed(scale=(1, 1, random.uniform(0.7, 1)))


def mesa(island: Island, random: Random, paint) -> Mesh:
    return lathe([(0, 0), (1.3, 0), (1.05, 0.3), (0.95, 0.55), (0.9, 0.7), (0.5, 0.74), (0, 0.74)],
                 bands(paint(island.earth), paint(island.under), paint(island.earth), paint(island.rim)), 7)


def ruin(island: Island, random: Random, paint) -> Mesh:
    steps = join(box((0, 0.12 + 0.22 * i, 0), (0.9 - 0.2 * i, 0.12, 0.9 - 0.2 * i),
                     paint(island.wall if i % 2 else island.rim), 6) for i in range(4))
    return steps + box((0, 1.0, 0), (0.16, 0.12, 0.16), paint(island.accent), 6)


def column(island: Island, random: Random, paint) -> Mesh:
    height = random.choice((0.6, 0.9, 1.1))
    outline = [(0, 0), (0.22, 0), (0.2, 0.08), (0.14, 0.12), (0.14, height), (0.2, height + 0.05), (0, height + 0.1)]
    return lathe(outline, bands(paint(island.rim), paint(island.rim), paint(island.wall)), 6)


def volcano(island: Island, random: Random, paint) -> Mesh:
    cone = lathe([(0, 0), (1.6, 0), (1.0, 0.45), (0.45, 0.95), (0.3, 1.0), (0.22, 0.92), (0, 0.9)],
                 bands(*map(paint, (island.under, island.earth, island.earth, island.sea, "#ffd84a"))), 8)
    smoke = join(ball((0.1 * i, 1.15 + 0.22 * i, 0), 0.18 + 0.06 * i, paint("#8a7a88"), 5) for i in range(3))
    return cone + smoke


def crag(island: Island, random: Random, paint) -> Mesh:
    return ball((0, 0.3, 0), (0.5, 0.7, 0.45), paint(island.under), 6).warped(
        lambda p: p + Vector((0.1 * sin(p.y * 9), 0, 0.1 * cos(p.x * 7))))


def peak(island: Island, random: Random, paint) -> Mesh:
    return lathe([(0, 0), (1.3, 0), (0.9, 0.4), (0.5, 0.8), (0.3, 1.05), (0.12, 1.2), (0, 1.24)],
                 bands(paint(island.earth), paint(island.rim), paint("#ffffff")), 7)


def pine(island: Island, random: Random, paint) -> Mesh:
    tiers = join(lathe([(0, 0), (0.32 - 0.07 * i, 0), (0, 0.35)], paint(island.leaves), 7)
                 .placed((0, 0.15 + 0.22 * i, 0)) for i in range(3))
    return tube([(0, 0, 0, 0.05), (0, 0.2, 0, 0.05)], paint("#8a5429"), 4, 1) + tiers


KINDS = {function.__name__: function for function in
         (palm, tree, acacia, banana, hill, mesa, ruin, column, volcano, crag, peak, pine)}


def shaded(mesh: Mesh, haze: float) -> Mesh:
    """Light by the sun alone, flatter the hazier the ring."""
    def tone(normal: Vector) -> tuple[float, ...]:
        sun = min(1.0, max(0.0, normal.dot(TOWARDS_SUN) / 0.35 + 0.5))
        value = (0.74 + 0.26 * sun) * (0.92 + 0.08 * normal.y)
        return (value + (1 - value) * haze,) * 3

    return Mesh([replace(v, tint=tone(v.normal)) for v in mesh.vertices], mesh.faces)


def cluster(island: Island, ring: Ring, random: Random) -> Mesh:
    """A small island standing in the sea with a few of the island's things on it."""
    def paint(colour: str) -> str:
        return hex_of(mix(rgb(colour), rgb(island.haze), ring.haze))

    # Open below the water, where nothing sees it.
    base = lathe([(1.23, -0.5), (1.2, -0.05), (1.05, 0.05), (0.6, 0.15), (0, 0.18)],
                 bands(paint(island.rim), paint(island.grass)), 8)
    things = [base]
    kinds = list(island.scenery)
    for i in range(random.randint(2, 3)):
        kind = random.choice(kinds[:1] * 3 + kinds[1:])
        angle, reach = random.uniform(0, 2 * pi), random.uniform(0, 0.6)
        scale = random.uniform(0.7, 1.2) * (0.6 if kind in ("hill", "mesa", "volcano", "peak", "ruin") else 1)
        things.append(KINDS[kind](island, random, paint).placed((cos(angle) * reach, 0.1, sin(angle) * reach),
                                                                 (0, random.uniform(0, 360), 0), scale))
    return join(things)


def ring_mesh(island: Island, ring: Ring) -> Mesh:
    random = Random(f"{island.name} {ring.name}")
    placed = []
    for i in range(ring.count):
        a = 2 * pi * (i + random.uniform(-0.3, 0.3)) / ring.count
        distance = ring.distance * random.uniform(0.85, 1.2)
        at = Vector(((COURSE_HALF_LENGTH + distance) * cos(a), SEA_LEVEL, distance * sin(a)))
        size = ring.size * random.uniform(0.8, 1.3)
        placed.append(cluster(island, ring, random).placed(at, (0, random.uniform(0, 360), 0), size))
    return shaded(join(placed), ring.haze)


def sea(island: Island) -> Mesh:
    """A disc of water at sea level, paler towards the horizon."""
    sides, rings = 32, 6
    radii = [0] + [SEA_RADIUS * (i / rings) ** 1.5 for i in range(1, rings + 1)]
    points = [Vector((0, SEA_LEVEL, 0))]
    points += [Vector((r * cos(2 * pi * s / sides), SEA_LEVEL, r * sin(2 * pi * s / sides)))
               for r in radii[1:] for s in range(sides)]
    faces = [Face((0, 1 + (s + 1) % sides, 1 + s), "#ffffff") for s in range(sides)]
    for r in range(rings - 1):
        for s in range(sides):
            a, b = 1 + r * sides + s, 1 + r * sides + (s + 1) % sides
            faces += [Face((a, b, b + sides), "#ffffff"), Face((a, b + sides, a + sides), "#ffffff")]
    mesh = Mesh.smooth(points, [face if face_up(points, face) else Face(face.corners[::-1], face.colour)
                                for face in faces])
    water, horizon = rgb(island.sea), rgb(island.haze)
    return Mesh([replace(v, tint=mix(water, horizon, min(1.0, (v.position.xz.length / SEA_RADIUS) ** 0.8)))
                 for v in mesh.vertices], mesh.faces)


def face_up(points: list[Vector], face: Face) -> bool:
    a, b, c = (points[i] for i in face.corners)
    return (b - a).cross(c - a).y > 0


def build(island: Island) -> dict[str, Mesh]:
    return {"Sea": sea(island), **{ring.name: ring_mesh(island, ring) for ring in RINGS}}
