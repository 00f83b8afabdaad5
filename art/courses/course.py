"""The rolling hero's six courses, one for each island, each a run along +x from the origin in its island's colours.

A course is a list of steps. Road steps follow one another as one swept stretch; a gap ends the stretch at a pit and
the next step starts a new one across it. Each stretch is drawn as a few nodes, and all of them together make one
collision mesh, `Road_collision`, welded where pieces meet.
"""
from dataclasses import dataclass, replace
from math import atan2, cos, degrees, pi, radians, sin

from mathutils import Matrix, Vector

import pieces
from checks import check
from islands import ISLANDS, Island
import numpy as np
from kit import COLLISION_POINTS, Piece, lit, mirrored, part, platform
from road import STRIPE, Frame, sweep
from toolkit.gltf import Writer, linear
from toolkit.mesh import Face, Mesh
from toolkit.rig import Model, Part

STRAIGHT_SPACING = 24.0  # One ring for each band of the stripes: straight road needs no more to be drawn.
SLOPE_SPACING = 8.0  # Between rings along a slope.
LOOP_STEPS = 32
CURVE_WALL = 0.55  # How far a bend's sides rise towards a half-pipe's walls, at its middle.
PIPE_RAMP = 12  # Over which a half-pipe's walls rise, drawn with a ring every `PIPE_RAMP_SPACING`.
PIPE_RAMP_SPACING = 3.0
STRIPE_LENGTH = 48.0  # The mown bands, longer than the kit's so that fewer points carry two colours.
# The profile's points that the drawn road keeps: all but the crown's in-betweens.
DRAWN_POINTS = [i for i in range(26) if i not in (10, 12, 14, 16)]
# What physics keeps of it: the kit's choice less the crown's in-betweens, which a rolling ball does not feel.
ROAD_COLLISION_POINTS = [i for i in COLLISION_POINTS if i not in (10, 12, 14, 16)]
NODE_LENGTH = 120  # About how much road one drawn node holds, so that what is behind the camera is culled.


@dataclass(frozen=True)
class Step:
    """One piece of a course: what it is, and its name in the printed landmarks."""

    kind: str  # straight, up, down, left, right, loop, pipe, gap
    length: float = 24  # Along the road; for curves, the radius.
    rise: float = 0  # For slopes, and for a gap: how much higher its far side is.
    turn: float = 40  # For curves, degrees.
    name: str = ""


def straight(length: float) -> list[Frame]:
    return pieces.traced(lambda t: Vector((length * t, 0, 0)), pieces.level,
                         max(1, round(length / STRAIGHT_SPACING)))


def frames_of(step: Step) -> list[Frame]:
    if step.kind == "straight":
        return straight(step.length)
    if step.kind in ("up", "down"):
        rise = step.rise if step.kind == "up" else -step.rise
        return pieces.traced(lambda t: Vector((step.length * t, rise * pieces.ramped(t, 0.5), 0)), pieces.level,
                             max(6, round(step.length / SLOPE_SPACING)))
    if step.kind in ("left", "right"):
        frames = pieces.banked_curve(step.turn if step.kind == "left" else -step.turn, step.length, 18)
        # The sides rise into low walls round the bend, which keep a fast hero on the road.
        return [replace(frame, wall=CURVE_WALL * sin(pi * i / (len(frames) - 1))) for i, frame in enumerate(frames)]
    if step.kind == "loop":
        return pieces.traced(*loop_path(), LOOP_STEPS)
    if step.kind == "pipe":
        return half_pipe(step.length)
    raise ValueError(f"no piece of kind {step.kind}")


def half_pipe(length: float) -> list[Frame]:
    """Walls that rise over `PIPE_RAMP` at either end, drawn closely there and sparsely between."""
    ramp = [i * PIPE_RAMP_SPACING for i in range(round(PIPE_RAMP / PIPE_RAMP_SPACING))]
    middle = length - 2 * PIPE_RAMP
    inner = [PIPE_RAMP + middle * i / max(1, round(middle / STRAIGHT_SPACING))
             for i in range(max(1, round(middle / STRAIGHT_SPACING)))]
    stops = ramp + inner + [length - at for at in ramp[::-1]] + [length]
    frames = []
    for along in stops:
        wall = min(1.0, along / PIPE_RAMP, (length - along) / PIPE_RAMP)
        frames.append(Frame(Vector((along, 0, 0)), Vector((1, 0, 0)), pieces.UP, along, wall))
    return frames


def loop_path():
    """A loop 24 across that moves 14 to the left: tighter than the kit's, so that a pad's speed carries the hero
    round."""
    radius, shift = 12, 14

    def centre(t: float) -> Vector:
        a = 2 * pi * t
        return Vector((radius * sin(a), radius * (1 - cos(a)), shift * pieces.smooth(t)))

    def up(t: float, _: Vector) -> Vector:
        return Vector((0, radius, shift * pieces.smooth(t))) - centre(t)

    return centre, up


def placed(frames: list[Frame], end: Frame) -> list[Frame]:
    """The piece moved to start where, and as, `end` ends."""
    heading = round(degrees(atan2(-end.ahead.z, end.ahead.x)), 1)  # Square to the axes again.
    place = Matrix.Translation(end.at) @ Matrix.Rotation(radians(heading), 4, "Y")
    return [frame.moved(place, end.distance) for frame in frames]


@dataclass
class Stretch:
    """Road from one pit to the next: its frames, and for physics the same without the inner rings of straights."""

    frames: list[Frame]
    sparse: list[Frame]


def lay(steps: list[Step]) -> tuple[list[Stretch], dict[str, tuple]]:
    """The course's stretches, and where each named step starts: (x, y, z, heading in degrees)."""
    stretches: list[Stretch] = []
    marks: dict[str, tuple] = {}
    frames: list[Frame] = []
    sparse: list[Frame] = []
    end = Frame(Vector((0, 0, 0)), Vector((1, 0, 0)), Vector((0, 1, 0)))
    for step in steps:
        heading = round(degrees(atan2(-end.ahead.z, end.ahead.x)), 1)
        if step.name:
            marks[step.name] = (*(round(c, 2) for c in end.at), heading)
        if step.kind == "gap":
            stretches.append(Stretch(frames, sparse))
            across = end.at + end.ahead * step.length + Vector((0, step.rise, 0))
            end = replace(end, at=across, distance=end.distance + step.length)
            frames, sparse = [], []
            continue
        piece = placed(frames_of(step), end)
        if not frames:
            frames, sparse = [piece[0]], [piece[0]]
        frames += piece[1:]
        sparse += piece[-1:] if step.kind == "straight" else piece[1:]
        end = piece[-1]
    stretches.append(Stretch(frames, sparse))
    marks["End"] = (*(round(c, 2) for c in end.at), round(degrees(atan2(-end.ahead.z, end.ahead.x)), 1))
    return stretches, marks


def drawn_nodes(stretch: Stretch, island: Island, index: int) -> list[Piece]:
    """The stretch cut into nodes of about `NODE_LENGTH`, each capped only where the road really ends."""
    frames = stretch.frames
    cuts = [0]
    for i, frame in enumerate(frames):
        if frame.distance - frames[cuts[-1]].distance >= NODE_LENGTH and i < len(frames) - 2:
            cuts.append(i)
    cuts.append(len(frames) - 1)
    nodes = []
    for n, (a, b) in enumerate(zip(cuts, cuts[1:])):
        banded = [replace(frame, distance=frame.distance * STRIPE / STRIPE_LENGTH) for frame in frames[a:b + 1]]
        mesh = sweep(banded, island, a == 0, b == len(frames) - 1, DRAWN_POINTS)
        nodes.append(Piece(f"Road {index}.{n}", mesh))
    return nodes


def single_coloured(mesh: Mesh) -> Mesh:
    """Physics reads no colour; one colour keeps one vertex for each point."""
    return Mesh(mesh.vertices, [Face(face.corners, "#808080") for face in mesh.faces])


class CourseWriter(Writer):
    """Writes colours in bytes, and hidden nodes with their positions alone, which is all that physics reads."""

    def _primitive(self, mesh: Mesh) -> dict:
        corners = {}  # A vertex is stored once for each colour that meets at it.
        indices = [corners.setdefault((i, face.colour), len(corners)) for face in mesh.faces for i in face.corners]
        vertices = [mesh.vertices[i] for i, _ in corners]
        attributes = {"POSITION": self._accessor([v.position for v in vertices], bounds=True)}
        if not getattr(mesh, "plain", False):
            colours = np.rint(np.array([linear(colour, mesh.vertices[i].tint) for i, colour in corners]) * 255)
            attributes.update(NORMAL=self._accessor([v.normal for v in vertices]),
                              COLOR_0=self._accessor(colours, "uint8", normalized=True))
        index_type = "uint16" if len(corners) <= 65536 else "uint32"
        return {"attributes": attributes, "indices": self._accessor(indices, index_type)}


@dataclass(frozen=True)
class PlainMesh(Mesh):
    """A mesh that `CourseWriter` writes with its positions alone."""

    plain: bool = True


def centre_line(steps: list[Step]) -> list[tuple[float, ...]]:
    """The middle of the road's top, ring by ring and stretch after stretch, for the course's "Path" to follow."""
    stretches, _ = lay(steps)
    return [tuple(round(c, 1) for c in frame.at) for stretch in stretches for frame in stretch.frames]


def build(name: str, steps: list[Step]) -> tuple[Model, dict[str, tuple]]:
    island = ISLANDS[name]
    stretches, marks = lay(steps)
    nodes = [node for i, stretch in enumerate(stretches) for node in drawn_nodes(stretch, island, i)]
    moving = platform(island)
    moving.name = "Platform"
    nodes = lit(nodes + [moving])
    collision = Mesh()
    for stretch in stretches:
        collision = collision + sweep(stretch.sparse, island, True, True, ROAD_COLLISION_POINTS)
    check("Road_collision", collision, True)
    parts = [part(replace(piece, collision=None)) for piece in nodes[:-1]]
    platform_collision = mirrored(single_coloured(nodes[-1].collision))
    parts.append(Part("Platform", mirrored(nodes[-1].mesh), extras={"lit": False},
                      child=Part("Platform_collision", PlainMesh(platform_collision.vertices,
                                                                 platform_collision.faces), hidden=True)))
    road = mirrored(single_coloured(collision))
    parts.append(Part("Road_collision", PlainMesh(road.vertices, road.faces), hidden=True))
    return Model(name, None, parts, []), marks


S = Step
BASE = S("up", 36, 4, name="Lift")  # After the start the road runs at least this high, above banks and dips.
# A run over a hill before the bumpers, with robots on the way up and rings over the top.
HILL = [S("straight", 72, name="Run"), S("up", 48, 6, name="Hill"), S("straight", 48, name="HillTop"), S("down", 48, 6),
        S("straight", 48, name="Run2")]
# Each island's run. Names mark where the course's objects stand; lengths are along the road.
COURSES: dict[str, list[Step]] = {
    "banana": [
        S("straight", 48, name="Start"), BASE, S("straight", 48, name="Rings"), S("up", 48, 8, name="Climb"),
        S("straight", 48, name="Crest"), S("down", 48, 8), S("straight", 72, name="Pad"),
        S("straight", 36, name="Spring"), S("gap", 24, name="Pit"), S("straight", 48, name="Landing"),
        S("down", 36, 3, name="Dip"), S("up", 36, 3), S("straight", 48, name="Robots"),
        S("straight", 24, name="LoopRunUp"), S("loop", name="Loop"), S("straight", 60, name="LoopOut"),
        S("straight", 36, name="RailStart"), S("gap", 36, name="RailPit"), S("straight", 48, name="RailEnd"),
        S("pipe", 72, name="Pipe"), *HILL, S("straight", 48, name="Bumpers"), S("straight", 24, name="PlatformEdge"),
        S("gap", 12, name="PlatformPit"), S("straight", 96, name="Checkpoint"), S("up", 48, 6, name="Rise"),
        S("straight", 60, name="Diamonds"), S("down", 48, 6), S("straight", 144, name="Finale"),
        S("straight", 72, name="Goal"),
    ],
    "savanna": [
        S("straight", 60, name="Start"), BASE, S("straight", 36, name="Rings"),
        S("left", 60, turn=35, name="Curve"), S("right", 60, turn=35), S("straight", 48, name="Pad"),
        S("up", 48, 10, name="Climb"), S("straight", 36, name="Spring"), S("gap", 30, -4, name="Pit"),
        S("straight", 60, name="Landing"), S("straight", 24, name="LoopRunUp"), S("loop", name="Loop"),
        S("straight", 48, name="LoopOut"), S("straight", 48, name="Robots"), S("down", 48, 6, name="Descent"),
        S("straight", 36, name="RailStart"), S("gap", 40, name="RailPit"), S("straight", 60, name="RailEnd"),
        S("pipe", 96, name="Pipe"), S("straight", 36, name="PlatformEdge"), S("gap", 12, name="PlatformPit"),
        S("straight", 72, name="Checkpoint"), S("right", 60, turn=30, name="Curve2"), S("left", 60, turn=30),
        *HILL, S("straight", 48, name="Bumpers"), S("straight", 60, name="Diamonds"),
        S("straight", 144, name="Finale"), S("straight", 72, name="Goal"),
    ],
    "jungle": [
        S("straight", 48, name="Start"), BASE, S("straight", 36, name="Rings"), S("up", 36, 6, name="Climb"),
        S("straight", 24, name="Spring"), S("gap", 24, name="Pit"), S("straight", 96, name="Landing"),
        S("down", 36, 6), S("straight", 48, name="Pad"), S("right", 60, turn=40, name="Curve"),
        S("left", 60, turn=40), S("straight", 48, name="Robots"), S("straight", 24, name="LoopRunUp"),
        S("loop", name="Loop"), S("straight", 72, name="LoopOut"), S("pipe", 72, name="Pipe"),
        S("straight", 36, name="RailStart"), S("gap", 36, name="RailPit"), S("straight", 48, name="RailEnd"),
        S("straight", 36, name="PlatformEdge"), S("gap", 12, name="PlatformPit"), S("straight", 72, name="Checkpoint"),
        S("up", 48, 8, name="Rise"), *HILL, S("straight", 48, name="Bumpers"), S("down", 48, 8),
        S("straight", 24, name="LoopRunUp2"), S("loop", name="Loop2"), S("straight", 48, name="Diamonds"),
        S("straight", 144, name="Finale"), S("straight", 72, name="Goal"),
    ],
    "temple": [
        S("straight", 48, name="Start"), BASE, S("straight", 48, name="Rings"), S("pipe", 72, name="Pipe"),
        S("straight", 36, name="Spring"), S("gap", 24, 4, name="Pit"), S("straight", 48, name="Landing"),
        S("left", 60, turn=30, name="Curve"), S("right", 60, turn=30), S("straight", 48, name="Pad"),
        S("up", 48, 10, name="Climb"), S("straight", 36, name="RailStart"), S("gap", 40, name="RailPit"),
        S("straight", 48, name="RailEnd"), S("down", 48, 10), S("straight", 48, name="Robots"),
        S("straight", 24, name="LoopRunUp"), S("loop", name="Loop"), S("straight", 48, name="LoopOut"),
        S("straight", 24, name="PlatformEdge"), S("gap", 12, name="PlatformPit"), S("straight", 72, name="Checkpoint"),
        *HILL, S("straight", 48, name="Bumpers"), S("right", 60, turn=30, name="Curve2"), S("left", 60, turn=30),
        S("straight", 60, name="Diamonds"), S("straight", 144, name="Finale"), S("straight", 72, name="Goal"),
    ],
    "volcano": [
        S("straight", 48, name="Start"), BASE, S("straight", 36, name="Rings"), S("up", 48, 10, name="Climb"),
        S("straight", 24, name="Spring"), S("gap", 30, -2, name="Pit"), S("straight", 60, name="Landing"),
        S("down", 48, 8), S("straight", 48, name="Pad"), S("straight", 24, name="LoopRunUp"), S("loop", name="Loop"),
        S("straight", 48, name="LoopOut"), S("straight", 36, name="RailStart"), S("gap", 44, name="RailPit"),
        S("straight", 48, name="RailEnd"), S("left", 60, turn=40, name="Curve"), S("right", 60, turn=40),
        S("straight", 48, name="Robots"), S("pipe", 72, name="Pipe"), S("straight", 24, name="PlatformEdge"),
        S("gap", 12, name="PlatformPit"), S("straight", 72, name="Checkpoint"), *HILL,
        S("straight", 48, name="Bumpers"),
        S("up", 48, 6, name="Rise"), S("straight", 48, name="Diamonds"), S("down", 48, 6),
        S("straight", 144, name="Finale"), S("straight", 72, name="Goal"),
    ],
    "ice": [
        S("straight", 48, name="Start"), BASE, S("straight", 48, name="Rings"),
        S("right", 60, turn=35, name="Curve"), S("left", 60, turn=35), S("straight", 48, name="Pad"),
        S("straight", 24, name="LoopRunUp"), S("loop", name="Loop"), S("straight", 48, name="LoopOut"),
        S("up", 48, 8, name="Climb"), S("straight", 36, name="Spring"), S("gap", 24, name="Pit"),
        S("straight", 72, name="Landing"), S("down", 48, 8), S("pipe", 96, name="Pipe"),
        S("straight", 36, name="RailStart"), S("gap", 40, name="RailPit"), S("straight", 48, name="RailEnd"),
        S("straight", 72, name="Robots"), S("straight", 24, name="PlatformEdge"), S("gap", 12, name="PlatformPit"),
        S("straight", 72, name="Checkpoint"), S("left", 60, turn=30, name="Curve2"), S("right", 60, turn=30),
        *HILL, S("straight", 48, name="Bumpers"), S("straight", 60, name="Diamonds"),
        S("straight", 144, name="Finale"), S("straight", 72, name="Goal"),
    ],
}


def write(name: str, path) -> None:
    model, marks = build(name, COURSES[name])
    CourseWriter(model).write(path)
    tris = sum(len(leaf.mesh.faces) for p in model.parts for leaf in (p, p.child) if leaf and leaf.mesh)
    drawn = sum(len(p.mesh.faces) for p in model.parts if p.mesh and not p.hidden)
    print(f"courses/roller/{name}.glb: {path.stat().st_size // 1024} KiB, drawn triangles {drawn}, all {tris}")
    print("  ", ", ".join(f"{key} {value}" for key, value in marks.items()))
    print("   path:", "; ".join(", ".join(f"{c:g}" for c in point) for point in centre_line(COURSES[name])))
