"""The road's one cross-section, swept along a path of frames.

Courses are built in the game's axes (x along the run, y up, z to the run's left) and mirrored into glTF's only when
written. Every face winds anticlockwise seen from outside the solid, so the walkable top does from above.
"""
from dataclasses import dataclass, replace
from math import cos, pi, sin

from mathutils import Matrix, Vector

from islands import Island
from toolkit.mesh import Face, Mesh

HALF_WIDTH = 6.0  # The walkable top is 12 wide.
CROWN = 0.2  # How much higher the middle is than the edges.
DEPTH = 4.0  # From the top down to the underside.
PIPE_RADIUS = 7.0  # Of a half-pipe's walls, which rise this high.
STRIPE = 6.0  # Length of one band of the mown stripes.
EDGE_RADIUS = 1.0  # Of the rounded end of a road at a pit.

TOP = (0.0, 1.6, 3.2, 4.6, 5.5)  # Lateral positions across the top, centre outwards.
ROAD_TAIL = ((5.95, -0.12, "rim"), (6.25, -0.42, "rim"), (6.4, -0.85, "earth"), (6.38, -1.5, "earth"),
             (6.2, -2.4, "earth"), (5.8, -3.2, "under"), (5.0, -3.75, "under"), (3.0, -4.0, "under"))


@dataclass(frozen=True)
class Frame:
    """A ring of the road: where its top's centre is, which way the road runs, and which way is up from its top."""

    at: Vector
    ahead: Vector
    up: Vector
    distance: float = 0  # Along the road from its start, for the stripes.
    wall: float = 0  # From 0 for flat road to 1 for a full half-pipe.
    depth: float = DEPTH

    @property
    def side(self) -> Vector:
        """Towards the road's left."""
        return self.ahead.cross(self.up).normalized()

    def moved(self, matrix: Matrix, distance: float = 0) -> "Frame":
        turn = matrix.to_3x3()
        return replace(self, at=matrix @ self.at, ahead=(turn @ self.ahead).normalized(),
                       up=(turn @ self.up).normalized(), distance=self.distance + distance)


def half_profile(wall: float, depth: float) -> list[tuple[float, float, str]]:
    """One side of the cross-section, from the centre of the top outwards and round to the underside. Each point
    carries the kind of surface between it and the point before it."""
    top = [(x, CROWN * (1 - (x / HALF_WIDTH) ** 2), "grass") for x in TOP]
    road = [(x, y * depth / DEPTH if y < -1 else y, kind) for x, y, kind in ROAD_TAIL]
    if wall <= 0:
        return top + road
    # The half-pipe: a quarter circle up from the top's edge, a round lip, and its outer face down.
    edge, r = TOP[-1], PIPE_RADIUS
    climb = [(edge + r * sin(a), r * (1 - cos(a)), "grass") for a in (pi / 2 * (i + 1) / 4 for i in range(4))]
    pipe = climb + [(edge + r + 0.8, r + 0.5, "rim"), (edge + r + 1.4, r - 0.5, "earth"),
                    (edge + r + 0.6, -depth * 0.6, "earth"), (3.0, -depth, "under")]
    ease = wall * wall * (3 - 2 * wall)
    return top + [(a[0] + (b[0] - a[0]) * ease, a[1] + (b[1] - a[1]) * ease, b[2] if wall > 0.5 else a[2])
                  for a, b in zip(road, pipe)]


def profile(wall: float, depth: float) -> list[tuple[float, float, str]]:
    """The whole cross-section, anticlockwise with x to the road's left: from the underside's middle up the left
    side, over the top and down the right. Each point carries the kind of surface on its way to the top."""
    half = half_profile(wall, depth)
    outer = half[1:]
    right = [(-x, y, kind) for x, y, kind in outer]
    return [(0.0, -depth, "under")] + outer[::-1] + [half[0]] + right


def colour_of(kind: str, island: Island, distance: float) -> str:
    if kind == "grass":
        return island.stripe if int(distance // STRIPE) % 2 else island.grass
    return {"rim": island.rim, "earth": island.earth, "under": island.under}[kind]


Ring = list[tuple[Vector, str, float]]  # Points: where, the kind of surface, how far round from the top.


def sweep(frames: list[Frame], island: Island, cap_start: bool = False, cap_end: bool = False,
          keep: list[int] | None = None) -> Mesh:
    """The road along the frames, rounded off and closed where it stops at a pit. `keep` picks the profile's points
    (by index) for a simpler copy, such as the one physics uses."""
    rings = [(frame, frame_ring(frame, keep)) for frame in frames]
    if cap_start:
        rings = [(frames[0], ring) for ring in end_rings(frames[0], keep, -1)[::-1]] + rings
    if cap_end:
        rings += [(frames[-1], ring) for ring in end_rings(frames[-1], keep, 1)]
    count = len(rings[0][1])
    points = [point for _, ring in rings for point, *_ in ring]
    faces = []
    for r, (frame, ring) in enumerate(rings[:-1]):
        for j in range(count):
            k = (j + 1) % count
            a, b, c, d = r * count + j, r * count + k, (r + 1) * count + k, (r + 1) * count + j
            kind = max(ring[j], ring[k], key=lambda point: point[2])[1]
            colour = colour_of(kind, island, frame.distance)
            # With the side being ahead x up, an outline that runs anticlockwise turns these outwards.
            faces += [Face((a, c, b), colour), Face((a, d, c), colour)]
    for wanted, (frame, ring), first, forward in ((cap_start, rings[0], 0, -1),
                                                  (cap_end, rings[-1], (len(rings) - 1) * count, 1)):
        if not wanted:
            continue
        points.append(sum((point for point, *_ in ring), Vector()) / count)
        for j in range(count):
            corners = (len(points) - 1, first + j, first + (j + 1) % count)
            faces.append(Face(corners if forward < 0 else corners[::-1], island.earth))
    return Mesh.smooth(points, faces)


def frame_ring(frame: Frame, keep: list[int] | None, inset: float = 0, shift: float = 0) -> Ring:
    section = profile(frame.wall, frame.depth)
    ring = []
    for i in keep if keep is not None else range(len(section)):
        x, y, kind = section[i]
        if inset:  # Towards the middle, which keeps the points in order where the outline turns sharply.
            inwards = (Vector((0, -frame.depth / 2)) - Vector((x, y))).normalized()
            x, y = x + inwards.x * inset, y + inwards.y * inset
        point = frame.at + frame.side * x + frame.up * y + frame.ahead * shift
        ring.append((point, kind, abs(i - len(section) / 2)))
    return ring


def end_rings(frame: Frame, keep: list[int] | None, forward: int) -> list[Ring]:
    """Rings that round the road's end over, ending a little inside the cross-section."""
    steps = 3
    return [frame_ring(frame, keep, EDGE_RADIUS * (1 - cos(a)), forward * EDGE_RADIUS * sin(a))
            for a in (pi / 2 * 0.9 * (i + 1) / steps for i in range(steps))]
