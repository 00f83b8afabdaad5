"""Contact sheets for judging a model without starting the game."""
from pathlib import Path

from PIL import Image, ImageDraw

import icons
from back_items import BACK_ITEMS
from hats import HATS
from toolkit.render import posed, render
from toolkit.motion import Clip
from toolkit.rig import Model

BACKDROP = "#9fd8c8"
FRAMES = 6
FACING_LEFT = ("baboon", "gorilla")
SEEN_FROM_THE_FRONT = ("menu_idle", "shop_pose", "select_pose", "victory")
PROPS = {"fly": "RocketBarrel", "spear": "Spear", "boomerang": "Boomerang"}
SEEN_FROM_BEHIND = ("nuri",)  # The courses' camera follows the hero.
ROLLING = ("ball",)  # Only the ball state shows the ball of scales.


def shown(model: Model, clip: str) -> list[str]:
    """The hidden parts that the game shows during a clip."""
    if model.name not in SEEN_FROM_BEHIND:
        return [PROPS.get(clip)]
    return (["spinBall"] * (clip in ROLLING) + ["snowBoard"] * clip.startswith(("snowboard", "board_trick"))
            + ["gemAnimator"] * (clip == "change"))


def sheet(cells: list[tuple[str, Image.Image]], columns: int, path: Path) -> None:
    """Saves captioned pictures in a grid."""
    size = cells[0][1].width
    page = Image.new("RGBA", (size * columns, size * -(-len(cells) // columns)), BACKDROP)
    for i, (caption, picture) in enumerate(cells):
        corner = (i % columns * size, i // columns * size)
        page.alpha_composite(picture, corner)
        ImageDraw.Draw(page).text(corner, caption, "black")
    page.save(path)


def draw(model: Model, folder: Path) -> None:
    """A turnaround, and a strip of frames for each clip as the game's camera sees it."""
    folder.mkdir(parents=True, exist_ok=True)
    if model.name in SEEN_FROM_BEHIND:
        draw_from_behind(model, folder)
        return
    side = -90 if model.name in FACING_LEFT else 90
    figure = posed(model, model.clips[0].at(0))
    sheet([("", render(figure.placed(turn=(0, side * share, 0)), 420, (0, 2.5), 5.8)) for share in (0, 0.45, 1, 1.8)],
          4, folder / f"{model.name}.png")
    cells = []
    for clip in model.clips:
        for frame in range(FRAMES):
            figure = posed(model, clip.at(frame / (FRAMES - (not clip.loop))), *shown_by(model, clip))
            figure = figure.placed(turn=(0, 0 if clip.name in SEEN_FROM_THE_FRONT else side, 0))
            cells.append(("" if frame else clip.name, render(figure, 160, (0, 2.7), 6.8, 0.06)))
    sheet(cells, 2 * FRAMES, folder / f"{model.name}_clips.png")
    if model.name == "monkey":
        draw_outfits(model, folder)


def shown_by(model: Model, clip: Clip) -> tuple[list, list]:
    """What to show and hide for a clip: the prop it uses, or, for a clip that owns bones, only what they carry."""
    if not clip.bones:
        return [PROPS.get(clip.name)], []
    own = [part.name for part in model.parts if part.mesh and all(
        bone in clip.bones for v in part.mesh.vertices[:1] for bone in v.weights)]
    return own, [part.name for part in model.parts if part.name not in own]


def draw_from_behind(model: Model, folder: Path) -> None:
    """A turnaround, and each clip from behind and above, as the courses' camera sees it, and from the side."""
    figure = posed(model, model.clips[0].at(0))
    sheet([("", render(figure.placed(turn=(0, turn, 0)), 420, (0, 2.4), 5.2)) for turn in (0, 45, 90, 150, 180)],
          5, folder / f"{model.name}.png")
    for view, turn in (("behind", (18, 180, 0)), ("side", (0, 90, 0))):
        cells = []
        for clip in model.clips:
            for frame in range(FRAMES):
                figure = posed(model, clip.at(frame / (FRAMES - (not clip.loop))), shown(model, clip.name))
                cells.append(("" if frame else clip.name, render(figure.placed(turn=turn), 160, (0, 2.3), 6.2, 0.06)))
        sheet(cells, 2 * FRAMES, folder / f"{model.name}_{view}.png")


def draw_outfits(model: Model, folder: Path) -> None:
    """Every hat, shirt and back item, standing and running."""
    clips, backs, cells = {clip.name: clip for clip in model.clips}, list(BACK_ITEMS), []
    for index, hat in enumerate(HATS):
        show = (hat, "custom_Majica", backs[index % len(backs)])
        hide = ["Kosa"] * (hat != "Headband") + ["Usi"] * hat.startswith(("Aviator", "Viking", "Space"))
        for clip, yaw in (("shop_pose", -15), ("run", 90)):
            figure = posed(model, clips[clip].at(0), show, hide).placed(turn=(0, yaw, 0))
            cells.append((hat, render(figure, 280, (0, 2.9), 6.2, texture=icons.shirt_texture(index))))
    sheet(cells, 6, folder / "outfits.png")
