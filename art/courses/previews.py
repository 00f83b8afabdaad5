"""Contact sheets of the kit, and the showcase course as a running hero sees it."""
from pathlib import Path

from mathutils import Vector
from PIL import Image, ImageDraw

import pictures
import showcase
import skyfile
from islands import FIRST, ISLANDS, Island
from toolkit.mesh import Mesh
from toolkit.rig import Model

BACKDROP = "#9fd8c8"
OUTLINE = 0.1
EYE_HEIGHT = 1.3  # Of a hero 1.5 tall.
SCENERY_OUTLINE = {"Near": 1.0, "Middle": 1.6, "Far": 2.4}  # World units; the game keeps outlines a few pixels wide.
SIZES = {"4x3": (640, 480), "16x9": (854, 480), "20x9": (1067, 480)}


def in_game_axes(model: Model, drawn_only: bool = True) -> list[tuple[str, Mesh]]:
    """The model's meshes where the game puts them, undoing the mirror that glTF's axes need."""
    found = []
    for part in model.parts:
        for node in (part, part.child):
            if node and node.mesh and not (drawn_only and node.hidden):
                at = (-part.at[0], part.at[1], part.at[2])
                found.append((node.name, node.mesh.placed(scale=(-1, 1, 1)).placed(at)))
    return found


def sheet(cells: list[tuple[str, Path]], columns: int, path: Path) -> None:
    images = [(caption, Image.open(file).convert("RGBA")) for caption, file in cells]
    width, height = images[0][1].size
    page = Image.new("RGBA", (width * columns, height * -(-len(images) // columns)), BACKDROP)
    for i, (caption, image) in enumerate(images):
        corner = (i % columns * width, i // columns * height)
        page.alpha_composite(image, corner)
        ImageDraw.Draw(page).text((corner[0] + 6, corner[1] + 4), caption, "black")
    page.save(path)
    for _, file in cells:
        file.unlink()


def kit_sheet(model: Model, folder: Path) -> None:
    """Each piece from above its front left and from above its back right, against a plain backdrop."""
    cells = []
    for name, mesh in in_game_axes(model):
        pictures.reset()
        pictures.add(name, mesh, OUTLINE)
        low = Vector([min(v.position[i] for v in mesh.vertices) for i in range(3)])
        high = Vector([max(v.position[i] for v in mesh.vertices) for i in range(3)])
        centre, size = (low + high) / 2, (high - low).length
        for side, way in (("front", Vector((-0.55, 0.5, 0.75))), ("back", Vector((0.6, 0.45, -0.7)))):
            cells.append((f"{name} {side}", folder / f"kit_{name}_{side}.png"))
            pictures.shoot(cells[-1][1], centre + way.normalized() * size * 1.3, centre, (420, 320), 55)
    sheet(cells, 6, folder / "kit.png")


def ride(course: Model, island: Island, folder: Path, shapes: dict[str, tuple[int, int]] = SIZES,
         only: tuple[str, ...] = ()) -> None:
    """The course from just behind and above a running hero at a few places, in every screen shape, with the
    island's sky about the camera and its scenery round the course's middle."""
    pictures.reset()
    for name, mesh in in_game_axes(course):
        pictures.add(name, mesh, OUTLINE)
    backdrop = skyfile.meshes(island)
    sky = pictures.add("Sky", backdrop.pop("Sky"))
    for name, mesh in backdrop.items():
        pictures.add(name, mesh, SCENERY_OUTLINE.get(name, 0.0), showcase.MIDDLE)
    if not only:
        eye = showcase.MIDDLE + Vector((-420, 260, -330))
        sky.location = pictures.blender_point(eye)
        pictures.shoot(folder / f"{course.name}_{island.name}_overview.png", eye, showcase.MIDDLE, SIZES["16x9"], 40)
    for caption, frame in showcase.viewpoints():
        if only and caption not in only:
            continue
        eye = frame.at + frame.up * (EYE_HEIGHT + 2.2) - frame.ahead * 6
        sky.location = pictures.blender_point(eye)
        for shape, size in shapes.items():
            look = eye + frame.ahead * 20 - frame.up * 1.5
            pictures.shoot(folder / f"{course.name}_{island.name}_{caption}_{shape}.png", eye, look, size, 80,
                           up=frame.up)


def draw(name: str, model: Model, folder: Path) -> None:
    if name == "kit":
        kit_sheet(model, folder)
    elif name == "showcase":
        ride(model, FIRST, folder)
    else:
        # The showcase in this island's colours too, to judge the island's whole palette together.
        ride(showcase.build(ISLANDS[name]), ISLANDS[name], folder, {"16x9": SIZES["16x9"]}, ("start", "curve"))
