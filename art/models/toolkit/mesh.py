"""A triangle mesh with smooth normals and flat colours. Axes are glTF's: x to the figure's left, y up, z forward."""
from __future__ import annotations

from dataclasses import dataclass, field, replace
from math import radians
from typing import Callable, Iterable, Sequence

from mathutils import Euler, Matrix, Quaternion, Vector

Point = Sequence[float]
Weights = dict[str, float]


def rotation(degrees: Point) -> Quaternion:
    """Turns (pitch, yaw, roll) into a rotation. Positive values lean forward, look left and tilt to the right."""
    return Euler([radians(angle) for angle in degrees], "ZXY").to_quaternion()


def rgb(colour: str) -> tuple[float, ...]:
    """The sRGB components of "#rrggbb", from 0 to 1."""
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def other_side(bone: str) -> str:
    """The name of a bone's twin; a bone on the centre line is its own."""
    return bone[:-1] + {"L": "R", "R": "L"}.get(bone[-1], bone[-1])


@dataclass(frozen=True)
class Vertex:
    position: Vector
    normal: Vector
    weights: Weights = field(default_factory=dict)
    uv: tuple[float, float] | None = None
    tint: tuple[float, float, float] | None = None  # Multiplies the sRGB colour of every face at this corner.


@dataclass(frozen=True)
class Face:
    corners: tuple[int, int, int]
    colour: str


@dataclass(frozen=True)
class Mesh:
    """Immutable: every operation returns a new mesh, and `+` joins two."""

    vertices: list[Vertex] = field(default_factory=list)
    faces: list[Face] = field(default_factory=list)

    @staticmethod
    def smooth(points: Sequence[Point], faces: list[Face]) -> Mesh:
        """A mesh whose normals are averaged over its faces, so that its outline has no cracks."""
        points = [Vector(point) for point in points]
        normals = [Vector() for _ in points]
        for face in faces:
            for turn in range(3):
                a, b, c = (face.corners[(turn + i) % 3] for i in range(3))
                ab, ac = points[b] - points[a], points[c] - points[a]
                normals[a] += ab.cross(ac).normalized() * ab.angle(ac, 0)
        return Mesh([Vertex(point, normal.normalized()) for point, normal in zip(points, normals)], faces)

    def __add__(self, other: Mesh) -> Mesh:
        offset = len(self.vertices)
        shifted = [Face(tuple(i + offset for i in face.corners), face.colour) for face in other.faces]
        return Mesh(self.vertices + other.vertices, self.faces + shifted)

    def transformed(self, matrix: Matrix) -> Mesh:
        """Applies a 4x4 matrix, which may mirror."""
        for_normals = matrix.to_3x3().inverted().transposed()
        vertices = [replace(v, position=matrix @ v.position, normal=(for_normals @ v.normal).normalized())
                    for v in self.vertices]
        order = -1 if matrix.determinant() < 0 else 1
        return Mesh(vertices, [Face(face.corners[::order], face.colour) for face in self.faces])

    def placed(self, at: Point = (0, 0, 0), turn: Point = (0, 0, 0), scale: Point | float = 1) -> Mesh:
        """Scales, then turns, then moves."""
        factors = (scale,) * 3 if isinstance(scale, (int, float)) else scale
        return self.transformed(Matrix.LocRotScale(Vector(at), rotation(turn), Vector(factors)))

    def warped(self, warp: Callable[[Vector], Point]) -> Mesh:
        """Moves every point and smooths the normals anew; use it before binding or mapping."""
        return Mesh.smooth([warp(vertex.position) for vertex in self.vertices], self.faces)

    def paired(self) -> Mesh:
        """This left-hand part together with its mirror image, which is bound to the right-hand bones."""
        mirror = self.placed(scale=(-1, 1, 1))
        vertices = [replace(v, weights={other_side(bone): share for bone, share in v.weights.items()})
                    for v in mirror.vertices]
        return self + Mesh(vertices, mirror.faces)

    def around(self, count: int) -> Mesh:
        """Copies spaced evenly about the y axis."""
        return join(self.placed(turn=(0, 360 * i / count, 0)) for i in range(count))

    def bound(self, skin: str | Callable[[Vector], Weights]) -> Mesh:
        """Binds to one bone, or to the weights that a function gives each point."""
        weigh = skin if callable(skin) else lambda _: {skin: 1.0}
        return Mesh([replace(v, weights=weigh(v.position)) for v in self.vertices], self.faces)

    def mapped(self, uv_of: Callable[[Vector], tuple[float, float]]) -> Mesh:
        """Gives each point texture coordinates; (0, 0) is the image's top left."""
        return Mesh([replace(v, uv=uv_of(v.position)) for v in self.vertices], self.faces)


def join(meshes: Iterable[Mesh]) -> Mesh:
    """All the meshes as one."""
    return sum(meshes, Mesh())


def blend(*stops: tuple[str, Point]) -> Callable[[Vector], Weights]:
    """Skin weights that pass from bone to bone along a line of (bone, point where it has full hold) stops."""

    def weigh(position: Vector) -> Weights:
        options = []
        for (first, start), (second, end) in zip(stops, stops[1:]):
            start, span = Vector(start), Vector(end) - Vector(start)
            t = min(1.0, max(0.0, (position - start).dot(span) / span.length_squared))
            options.append(((start + span * t - position).length, {first: 1 - t, second: t}))
        return min(options, key=lambda option: option[0])[1]

    return weigh
