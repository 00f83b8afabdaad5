"""The shop's outfit icons, drawn from the same meshes and textures that the hero wears."""
import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image, ImageChops, ImageFilter

from back_items import BACK_ITEMS, RAISED
from hats import HATS
from palette import INK, WHITE
from toolkit.mesh import Mesh
from toolkit.render import render
from toolkit.shapes import slab, spline, symmetric

IMAGES = Path(__file__).resolve().parents[2] / "assets" / "images"
ICON_SIZE = 128
HAT_VIEWS = {"Headband": (-50, 48), "SportsCap": (-52, 30), "PropellerCap": (25, 28), "StrawHat": (-24, 42),
             "CowboyHat": (-15, 36), "SpaceHelmet": (-18, 5)}  # Yaw and pitch, where the usual view flatters less.
SHIRT_COUNT = 15
SHIRT_TINTS = {4: "#9fc45a", 9: "#3fe0d0", 10: "#ffb52e"}  # The other textures are in full colour.


def shirt_texture(index: int) -> Image.Image:
    """A shirt's picture with its tint applied."""
    png = subprocess.run(["rsvg-convert", "--zoom=3", IMAGES / "Majice" / f"Bg{index}.svg"], check=True,
                         capture_output=True).stdout
    picture = Image.open(io.BytesIO(png)).convert("RGB")
    return ImageChops.multiply(picture, Image.new("RGB", picture.size, SHIRT_TINTS.get(index, WHITE)))


def flat_shirt() -> Mesh:
    half = [(0, -0.86), (0.5, -0.85), (0.6, -0.76), (0.58, -0.3), (0.6, 0.12), (0.82, 0), (0.93, 0.08), (1.04, 0.38),
            (0.72, 0.72), (0.32, 0.86), (0.2, 0.72), (0, 0.66)]
    shirt = slab(spline(symmetric(half), 2, closed=True), 0.12, WHITE, 0.25)
    return shirt.mapped(lambda p: (0.5 + p.x * 0.4, 0.5 - p.y * 0.57))


def icon(mesh: Mesh, texture: Image.Image | None = None, size: int = ICON_SIZE) -> Image.Image:
    """The mesh filling a square, with a thick outline round its silhouette. Lines are equally wide at any size."""
    points = np.array([mesh.vertices[i].position.xy[:] for face in mesh.faces for i in face.corners])
    low, high = points.min(axis=0), points.max(axis=0)
    line = ICON_SIZE / size
    span = (high - low).max() * (1 + 0.13 * line)
    picture = render(mesh, 2 * size, tuple((low + high) / 2), span, span * 0.012 * line, texture)
    backing = Image.new("RGBA", picture.size, INK)
    backing.putalpha(picture.getchannel("A").filter(ImageFilter.GaussianBlur(4)).point(
        lambda alpha: min(255, max(0, (alpha - 10) * 20))))
    return Image.alpha_composite(backing, picture).reduce(2)


def write_all() -> None:
    folder = IMAGES / "outfits"
    folder.mkdir(exist_ok=True)
    for index, (name, make) in enumerate(HATS.items()):
        yaw, pitch = HAT_VIEWS.get(name, (-24, 26))
        icon(make().placed(turn=(0, yaw, 0)).placed(turn=(pitch, 0, 0))).save(folder / f"hat_{index}.png")
    for index, (name, make) in enumerate(BACK_ITEMS.items()):
        item = make(RAISED) if name.endswith("Wings") else make()
        icon(item.placed(turn=(0, 168, 0)).placed(turn=(8, 0, 0))).save(folder / f"back_{index}.png")
    for index in range(SHIRT_COUNT):
        icon(flat_shirt(), shirt_texture(index)).save(folder / f"shirt_{index}.png")
