"""Bakes sunlight, its shadows, a soft sky fill and ambient occlusion into the vertices' tints, since the game draws
course pieces with the light they carry."""
from dataclasses import replace
from math import cos, pi, sin, sqrt

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from toolkit.mesh import Mesh, join

# In the game's axes: from the upper left front, as seen by a camera that follows the hero along +x.
TOWARDS_SUN = Vector((-0.45, 0.8, 0.4)).normalized()
SHADE = Vector((0.8, 0.74, 0.84))  # What full shade leaves of each colour: a little cooler, as in the toon shader.
SHADOW = 0.35  # What a shadow leaves of the sun's light: enough to keep shaded road as bright as the game's shade.
SOFTNESS = 0.35  # The light's edge is this wide, in the cosine of the sun's angle.
OCCLUSION = 0.5  # What a fully enclosed corner loses.
REACH = 5.0  # Ambient occlusion looks this far.
RAYS = 16
LIFT = 0.02  # Rays start this far off the surface, so that they do not find it.


def hemisphere() -> list[Vector]:
    """Directions about +z, spread evenly and weighted towards the pole like the light that a surface receives."""
    golden = pi * (3 - sqrt(5))
    return [Vector((cos(golden * i) * sqrt(u), sin(golden * i) * sqrt(u), sqrt(1 - u)))
            for i, u in ((i, (i + 0.5) / RAYS) for i in range(RAYS))]


def tree_of(meshes: list[Mesh]) -> BVHTree:
    mesh = join(meshes)
    return BVHTree.FromPolygons([v.position for v in mesh.vertices], [face.corners for face in mesh.faces])


def light_at(tree: BVHTree, position: Vector, normal: Vector, rays: list[Vector]) -> Vector:
    start = position + normal * LIFT
    facing = normal.dot(TOWARDS_SUN)
    sun = min(1.0, max(0.0, facing / SOFTNESS + 0.5))
    if sun > 0 and tree.ray_cast(start, TOWARDS_SUN, 400)[0] is not None:
        sun *= SHADOW
    turn = normal.to_track_quat("Z", "Y")
    hits = [tree.ray_cast(start, turn @ ray, REACH)[3] for ray in rays]
    enclosed = sum(1 - distance / REACH for distance in hits if distance is not None) / len(rays)
    sky = 0.95 + 0.05 * normal.y
    tone = (SHADE + (Vector((1, 1, 1)) - SHADE) * sun) * sky * (1 - OCCLUSION * enclosed)
    return tone


def baked(meshes: list[Mesh]) -> list[Mesh]:
    """The meshes with their light as tints, each shading the others."""
    tree = tree_of(meshes)
    rays = hemisphere()
    result = []
    for mesh in meshes:
        vertices = [replace(v, tint=tuple(light_at(tree, v.position, v.normal, rays))) for v in mesh.vertices]
        result.append(Mesh(vertices, mesh.faces))
    return result

