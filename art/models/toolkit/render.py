"""A small orthographic toon renderer for icons and preview sheets. It needs no display."""
from typing import Collection

import numpy as np
from mathutils import Matrix, Vector
from PIL import Image

from .mesh import Mesh, Vertex, join, rgb
from .motion import Pose
from .rig import Model

OUTLINE_COLOUR = rgb("#3b2314")
LIGHT = np.array(Vector((-0.4, 0.65, 0.65)).normalized())
SHADE = np.array((0.78, 0.72, 0.78))
SUPERSAMPLING = 3


def posed(model: Model, controls: Pose, show: Collection[str] = (), hide: Collection[str] = ()) -> Mesh:
    """The model's visible parts in a pose, as one mesh."""
    local = model.rig.solve(controls)
    skin = {bone: model.rig.world(local, bone) @ Matrix.Translation(-at) for bone, at in model.rig.position.items()}

    def deform(vertex: Vertex) -> Vertex:
        matrix = sum((skin[bone] * share for bone, share in vertex.weights.items()), Matrix() * 0)
        return Vertex(matrix @ vertex.position, (matrix.to_3x3() @ vertex.normal).normalized(), uv=vertex.uv)

    meshes = []
    for part in model.parts:
        leaf = part.child or part
        if leaf.mesh and leaf.name not in hide and (not leaf.hidden or leaf.name in show):
            mesh = leaf.mesh.placed(part.at).bound(part.bone) if part.bone else leaf.mesh
            meshes.append(Mesh([deform(vertex) for vertex in mesh.vertices], mesh.faces))
    return join(meshes)


def _fragments(triangles: np.ndarray, size: int) -> tuple[np.ndarray, ...]:
    """Pixel index, depth, triangle and corner shares of every covered pixel of the anticlockwise triangles."""

    def cross(a: np.ndarray, b: np.ndarray) -> np.ndarray:
        return a[..., 0] * b[..., 1] - a[..., 1] * b[..., 0]

    flat = triangles[:, :, :2]
    area = cross(flat[:, 1] - flat[:, 0], flat[:, 2] - flat[:, 0])
    low = np.clip(np.ceil(flat.min(axis=1)), 0, size).astype(int)
    extent = np.clip(np.ceil(flat.max(axis=1)), 0, size).astype(int) - low
    counts = extent.prod(axis=1) * (area > 1e-9)
    owner = np.repeat(np.arange(len(flat)), counts)
    step = np.arange(len(owner)) - np.repeat(counts.cumsum() - counts, counts)
    pixel = low[owner] + np.stack((step % extent[owner, 0], step // extent[owner, 0]), axis=1)
    offsets = flat[owner] - pixel[:, None]
    shares = cross(np.roll(offsets, -1, axis=1), np.roll(offsets, -2, axis=1)) / area[owner, None]
    inside = (shares >= -1e-9).all(axis=1)
    pixel, owner, shares = pixel[inside], owner[inside], shares[inside]
    return (size - 1 - pixel[:, 1]) * size + pixel[:, 0], (shares * triangles[owner, :, 2]).sum(axis=1), owner, shares


def render(mesh: Mesh, pixels: int, centre: tuple[float, float], span: float, outline: float = 0.05,
           texture: Image.Image | None = None) -> Image.Image:
    """Draws the square of side `span` about `centre`, seen from +z, on a transparent ground."""
    size = pixels * SUPERSAMPLING
    corners = np.array([face.corners for face in mesh.faces])
    normals = np.array([vertex.normal[:] for vertex in mesh.vertices])
    points = (np.array([vertex.position[:] for vertex in mesh.vertices]) - (*centre, 0)) * size / span + size / 2
    hull = points + normals * outline * size / span
    pixel, depth, owner, shares = _fragments(np.concatenate((points[corners], hull[corners[:, ::-1]])), size)
    order = np.lexsort((-depth, pixel))
    nearest = order[np.unique(pixel[order], return_index=True)[1]]
    image = np.tile((*OUTLINE_COLOUR, 0.0), (size * size, 1))
    image[pixel[nearest], 3] = 1

    lit = nearest[owner[nearest] < len(corners)]
    owner, shares = owner[lit], shares[lit, :, None]
    colours = np.array([rgb(face.colour) for face in mesh.faces])[owner]
    if texture:
        uv = (np.array([vertex.uv or (-1, -1) for vertex in mesh.vertices])[corners[owner]] * shares).sum(axis=1)
        x, y = (np.clip(uv, 0, 0.999) * texture.size).astype(int).T
        colours *= np.where(uv[:, :1] < -0.5, 1, np.asarray(texture.convert("RGB"))[y, x] / 255)
    normal = (normals[corners[owner]] * shares).sum(axis=1)
    light = (normal @ LIGHT / np.linalg.norm(normal, axis=1))[:, None]
    colours *= SHADE + (1 - SHADE) * np.clip((light - 0.15) / 0.15, 0, 1)
    image[pixel[lit], :3] = colours + (1 - colours) * 0.16 * np.clip((light - 0.88) / 0.08, 0, 1)
    return Image.fromarray((image.reshape(size, size, 4) * 255).round().astype("uint8")).reduce(SUPERSAMPLING)
