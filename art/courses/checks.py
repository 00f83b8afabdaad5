"""What physics needs of a collision mesh, checked before it is written: faces that all turn the same way, outwards,
so that the walkable side is the front; and, where the road closes, no open edge at all."""
from collections import Counter

from toolkit.mesh import Mesh


class MeshProblem(Exception):
    pass


def directed_edges(mesh: Mesh) -> Counter:
    return Counter((a, b) for face in mesh.faces for a, b in zip(face.corners, face.corners[1:] + face.corners[:1]))


def volume(mesh: Mesh) -> float:
    points = [v.position for v in mesh.vertices]
    return sum(points[a].dot(points[b].cross(points[c])) for a, b, c in (face.corners for face in mesh.faces)) / 6


def check(name: str, mesh: Mesh, closed: bool) -> None:
    """Raises if two faces that share an edge wind against each other, or a closed solid has a hole or faces inwards."""
    edges = directed_edges(mesh)
    twice = [edge for edge, count in edges.items() if count > 1]
    if twice:
        raise MeshProblem(f"{name}: {len(twice)} edges are shared by faces that wind the same way, e.g. {twice[0]}")
    if closed:
        open_edges = [edge for edge in edges if edge[::-1] not in edges]
        if open_edges:
            raise MeshProblem(f"{name}: {len(open_edges)} edges are open, e.g. {open_edges[0]}")
        if volume(mesh) <= 0:
            raise MeshProblem(f"{name}: its faces turn inwards")
