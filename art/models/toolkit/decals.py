"""Crisp markings (eyes, mouths, badges) laid on a solid as thin patches, since the models have no textures."""
from typing import Sequence

from mathutils import Vector
from mathutils.bvhtree import BVHTree
from mathutils.interpolate import poly_3d_calc

from .mesh import Face, Mesh, Point, Vertex
from .shapes import fill

LAYER_HEIGHT = 0.012


class Canvas:
    """The front of a solid. Patches borrow its normals, so they are shaded as it is and get no outline."""

    def __init__(self, solid: Mesh, spacing: float = 0.24):
        self._solid = solid
        self._spacing = spacing
        self._tree = BVHTree.FromPolygons([v.position for v in solid.vertices], [f.corners for f in solid.faces])

    def draw(self, outline: Sequence[Point], colour: str, layer: float = 1) -> Mesh:
        """A patch as seen from the front; higher layers cover lower ones."""
        points, triangles, _ = fill(outline, self._spacing)
        return Mesh([self._project(point, layer * LAYER_HEIGHT) for point in points],
                    [Face(tuple(corners), colour) for corners in triangles])

    def _project(self, point: Vector, height: float) -> Vertex:
        hit, _, index, _ = self._tree.ray_cast(Vector((*point, 50)), Vector((0, 0, -1)))
        if hit is None:
            raise ValueError(f"the decal point {tuple(point)} misses its solid")
        corners = [self._solid.vertices[i] for i in self._solid.faces[index].corners]
        shares = poly_3d_calc([corner.position for corner in corners], hit)
        normal = sum((corner.normal * share for corner, share in zip(corners, shares)), Vector()).normalized()
        return Vertex(hit + normal * height, normal)
