"""The rounded solids that everything is built from, and flat outlines for slabs and decals."""
from math import cos, pi, radians, sin
from typing import Callable, Sequence

from mathutils import Vector
from mathutils.geometry import delaunay_2d_cdt

from .mesh import Face, Mesh, Point

Outline = list[Vector]
Colours = str | Callable[[int, int], str]  # One colour, or a colour for each (band, side).


def spline(points: Sequence[Point], steps: int, closed: bool = False) -> list[Vector]:
    """A smooth curve through points of any dimension, with `steps` pieces between neighbours."""
    knots = [Vector(point) for point in points]
    if closed:
        knots = [knots[-1], *knots, *knots[:2]]
    else:
        knots = [2 * knots[0] - knots[1], *knots, 2 * knots[-1] - knots[-2]]
    curve = [b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
             for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]) for t in (i / steps for i in range(steps))]
    return curve if closed else curve + [knots[-2]]


def loft(rings: list[list[Point]], colours: Colours, closed: bool = False) -> Mesh:
    """Stretches a surface over rings, anticlockwise as seen from the next ring. A ring of one point is a tip."""
    points, indices = [], []
    sides = max(len(ring) for ring in rings)
    for ring in rings:
        indices.append([len(points) + side % len(ring) for side in range(sides + 1)])
        points += ring
    faces = []
    for band, (low, high) in enumerate(zip(indices, indices[1:] + (indices[:1] if closed else []))):
        for side in range(sides):
            colour = colours if isinstance(colours, str) else colours(band, side)
            halves = ((low[side], low[side + 1], high[side + 1]), (low[side], high[side + 1], high[side]))
            faces += [Face(corners, colour) for corners in halves if len(set(corners)) == 3]
    return Mesh.smooth(points, faces)


def lathe(profile: Sequence[Point], colours: Colours, sides: int = 14, closed: bool = False) -> Mesh:
    """Spins a (radius, height) profile, listed upwards along its outside, about the y axis."""
    angles = [2 * pi * side / sides for side in range(sides)]
    return loft([[(r * sin(a), y, r * cos(a)) for a in angles] if r > 1e-6 else [(0, y, 0)] for r, y in profile],
                colours, closed)


def bands(*colours: str) -> Colours:
    """Colours the bands of a lathe or tube in order; the last colour fills the rest."""
    return lambda band, _: colours[min(band, len(colours) - 1)]


def ball(at: Point, radii: Point | float, colours: Colours, sides: int = 10, turn: Point = (0, 0, 0)) -> Mesh:
    """An ellipsoid."""
    rings = max(3, round(sides * 0.62))
    profile = [(sin(pi * i / rings), -cos(pi * i / rings)) for i in range(rings + 1)]
    return lathe(profile, colours, sides).placed(at, turn, radii)


def box(at: Point, radii: Point, colour: str, sides: int = 12) -> Mesh:
    """A box as soft as a cushion."""
    cube = ball((0, 0, 0), 1, colour, sides).warped(lambda p: p / sum(c ** 4 for c in p) ** 0.25)
    return cube.placed(at, scale=radii)


def hoop(radius: float, thickness: float, colours: Colours, sides: int = 14, height: float | None = None) -> Mesh:
    """A ring about the y axis."""
    return lathe(oval((radius, 0), (thickness, height or thickness), 4), colours, sides, closed=True)


def tube(path: Sequence[Point], colours: Colours, sides: int = 6, steps: int = 2) -> Mesh:
    """A smooth hose through (x, y, z, radius) points, with rounded ends; radius 0 ends in a point."""
    curve = spline(path, steps)
    rings, across = [], None
    for i, knot in enumerate(curve):
        ahead = (curve[min(i + 1, len(curve) - 1)].xyz - curve[max(i - 1, 0)].xyz).normalized()
        across = across or (Vector((1, 0, 0)) if abs(ahead.x) < 0.9 else Vector((0, 1, 0)))
        across = (across - ahead * across.dot(ahead)).normalized()
        spokes = [across * x + ahead.cross(across) * y for x, y in oval((0, 0), (1, 1), sides)]
        if knot.w < 1e-4:
            rings.append([knot.xyz])
            continue
        if i == 0:
            rings.append([knot.xyz - ahead * knot.w * 0.6])
        rings.append([knot.xyz + spoke * knot.w for spoke in spokes])
        if i == len(curve) - 1:
            rings.append([knot.xyz + ahead * knot.w * 0.6])
    return loft(rings, colours)


def slab(outline: Sequence[Point], thickness: float, colour: str, spacing: float = 0.3) -> Mesh:
    """A pillow in the xy plane: thin at the outline and `thickness` deep on either side within it."""
    points, triangles, rim = fill(outline, spacing)
    edges = {(a, b) for corners in triangles for a, b in zip(corners, corners[1:] + corners[:1])}
    pinches = [(points[a] + points[b]) / 2 for a, b in sorted(edges) if a < b and {a, b} <= rim and (b, a) in edges]
    points, triangles, rim = fill(outline, spacing, pinches)
    back = [i if i in rim else i + len(points) for i in range(len(points))]
    solid = [(*p, 0 if i in rim else thickness) for i, p in enumerate(points)] + [(*p, -thickness) for p in points]
    faces = [Face(tuple(corners), colour) for corners in triangles]
    return Mesh.smooth(solid, faces + [Face(tuple(back[i] for i in corners[::-1]), colour) for corners in triangles])


def fill(outline: Sequence[Point], spacing: float,
         extra: Sequence[Vector] = ()) -> tuple[list[Vector], list[list[int]], set[int]]:
    """Triangulates an outline with inner points `spacing` apart: the points, the triangles and the rim's indices."""
    rim = [Vector(point) for point in outline]
    edges = list(zip(rim, rim[1:] + rim[:1]))
    if sum(a.cross(b) for a, b in edges) < 0:
        return fill(rim[::-1], spacing, extra)

    def well_inside(p: Vector) -> bool:
        crossings = sum((a.y > p.y) != (b.y > p.y) and p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)
                        for a, b in edges)
        return crossings % 2 == 1 and all((p - a).length > spacing * 0.4 for a in rim)

    centre = sum(rim, Vector((0, 0))) / len(rim)
    reach = int(max((point - centre).length for point in rim) / spacing) + 1
    grid = (centre + Vector((i + j % 2 / 2, j * 0.87)) * spacing
            for i in range(-reach, reach + 1) for j in range(-reach, reach + 1))
    points, _, triangles, origins, _, _ = delaunay_2d_cdt([*rim, *filter(well_inside, grid), *extra], [],
                                                          [list(range(len(rim)))], 1, 1e-5)
    return points, triangles, {i for i, origin in enumerate(origins) if not origin or min(origin) < len(rim)}


def oval(centre: Point, radii: Point, count: int = 12) -> Outline:
    """An ellipse, anticlockwise."""
    return [Vector((centre[0] + radii[0] * cos(a), centre[1] + radii[1] * sin(a)))
            for a in (2 * pi * i / count for i in range(count))]


def star(centre: Point, radius: float, points: int = 5, waist: float = 0.48) -> Outline:
    """A star with one point upwards."""
    return [Vector(centre) + Vector((-sin(a), cos(a))) * radius * (waist if i % 2 else 1)
            for i, a in ((i, radians(180 * i / points)) for i in range(2 * points))]


def stroke(path: Sequence[Point], width: float, steps: int = 2) -> Outline:
    """The outline of a brush stroke that thins towards its ends."""
    curve = spline(path, steps)
    left, right = [], []
    for i, point in enumerate(curve):
        side = (curve[min(i + 1, len(curve) - 1)] - curve[max(i - 1, 0)]).normalized().orthogonal()
        half = width * (0.25 + 0.25 * sin(pi * i / (len(curve) - 1)))
        left.append(point + side * half)
        right.append(point - side * half)
    return right + left[::-1]


def symmetric(half: Sequence[Point]) -> Outline:
    """Completes an outline whose first and last points lie on the y axis."""
    return [Vector(point) for point in half] + [Vector((-x, y)) for x, y in half[-2:0:-1]]
