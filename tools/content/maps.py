"""Generates the six level-map scenes from assets/maps/NAME.toml. docs/maps.md describes the source and the geometry."""

import math
from pathlib import Path

from map_geometry import Line
from map_layout import HILL_HEIGHT, PIXELS_PER_UNIT, Layout, Prop
from map_planner import Planner

WORLDS = ["banana", "savanna", "jungle", "temple", "volcano", "ice"]
SOURCES = ["maps/*.toml"] + [f"images/maps/{world}/*.svg" for world in WORLDS]

GROUND = -15  # The world y of the ground, and the world z of the map's middle line.
ART_SCALE = 100 / PIXELS_PER_UNIT
FEET = 0.5j  # The figure stands on the far edge of a card, which leaves the number in sight.
CLIFF_DROP = 0.5j
SEA_MARGIN = 18  # Enough for the widest view while a pinch has pulled it past the map's end.

# Depths in the picture. The ground passes through depth y at height y, so all of these lie behind the figure.
CARD_DEPTH, WEATHER_DEPTH, PROP_DEPTH, TERRAIN_DEPTH = 14, 16, 18, 22


def xy(point: complex) -> str:
    """A point as scenes write it."""
    return f"{point.real:.2f} {point.imag:.2f}"


def points(line: list[complex]) -> str:
    """A list of points as scenes write it."""
    return ", ".join(map(xy, line))


def standing_depth(foot: complex) -> float:
    """What stands lower in the picture is in front."""
    return PROP_DEPTH + foot.imag / 10


def standing(foot: complex) -> str:
    """The position of a picture that stands on the map."""
    return f"{xy(foot)} {standing_depth(foot):.3f}"


def on_ground(point: complex) -> str:
    """The position, in the picture's frame, of the spot on the ground that is seen at this point."""
    return f"{xy(point)} {point.imag:.2f}"


def terrain(layout: Layout) -> list[str]:
    """Sea, cliffs, land and roads, back to front."""
    folder = f"maps/{layout.name}"

    def ribbon(image: str, line: list[complex], pixels: int, closed: bool = False) -> str:
        return (f'<Ribbon image="{folder}/{image}" width="{pixels / PIXELS_PER_UNIT}" closed="{str(closed).lower()}" '
                f'points="{points(line)}"/>')

    def polygon(image: str, outline: list[complex]) -> str:
        return f'<Polygon image="{folder}/{image}" tileSize="4 4" points="{points(outline)}"/>'

    layers = {
        "Cliff": [ribbon("coast", [point - CLIFF_DROP for point in coast], 192, True) for coast in layout.coasts],
        "Rim": [ribbon("rim", coast, 56, True) for coast in layout.coasts],
        "Land": [polygon("ground", coast) for coast in layout.coasts],
        "Verge": [ribbon("verge", patch, 40, True) for patch in layout.patches],
        "Patch": [polygon("patch", patch) for patch in layout.patches],
        "Ledge": [ribbon("ledge", [point - HILL_HEIGHT / 2 for point in hill], 96, True) for hill in layout.hills],
        "Brow": [ribbon("brow", hill, 40, True) for hill in layout.hills],
        "Hill": [polygon("hill", hill) for hill in layout.hills],
        "Side Road": [ribbon("road", Line.through([layout.cards[chest.level - 1], chest.gate, chest.foot]).every(0.4), 60)
                      for chest in layout.chests],
        "Road": [ribbon("road", road.every(0.5), 88) for road in layout.roads],
        "Bridge": [ribbon("bridge", [west - 0.2, east + 0.2], 96) for west, east in layout.bridges()],
    }
    sea = (f'<object name="Sea" position="{layout.width / 2} 0 {TERRAIN_DEPTH + 1}"><Animator file="maps/tide"/>'
           f'<Sprite image="{folder}/water" size="{layout.width + 2 * SEA_MARGIN} 24" tiled="true" tileSize="4 4"/></object>')
    return [sea] + [f'<object name="{name}" position="0 0 {TERRAIN_DEPTH - i / 10}">{renderer}</object>'
                    for i, (name, renderers) in enumerate(layers.items()) for renderer in renderers]


def prop(layout: Layout, item: Prop, extra: str = "") -> str:
    """One standing picture."""
    flip = ' flipX="true"' if item.flipped else ""
    return (f'<object name="{item.image}" position="{standing(item.foot)}" scale="{item.scale * ART_SCALE:.2f}">'
            f'<Sprite image="maps/{layout.name}/{item.image}"{flip}/>{extra}</object>')


def weather(layout: Layout) -> str:
    """What drifts through the air all over the map."""
    return (f'<object name="Weather" prefab="maps/weather" image="maps/{layout.name}/drift" width="{layout.width}" '
            f'heading="{layout.source["wind"]}" position="{layout.width / 2} 0 {WEATHER_DEPTH}"/>')


def scenery(layout: Layout) -> list[str]:
    """Everything that is only looked at."""
    bobbing = [prop(layout, item, f'<Animator file="ui/bob" speed="{item.scale:.2f}"/>' if item.bobs else "")
               for item in layout.afloat]
    return terrain(layout) + [prop(layout, item) for item in layout.props] + bobbing + [weather(layout)]


def cards(layout: Layout) -> list[str]:
    """The level cards."""
    return [f'<object name="Level{level}" prefab="maps/card" level="{level}" '
            f'position="{xy(card)} {CARD_DEPTH + card.imag / 10:.3f}"/>' for level, card in enumerate(layout.cards, 1)]


def path(layout: Layout) -> list[str]:
    """The points that the figure walks through. A television's point carries the television."""
    televisions = {item.level: (number, item) for number, item in enumerate(layout.televisions, 1)}
    lines = []
    for level, (card, corner) in enumerate(zip(layout.cards, layout.corners), 1):
        lines.append(f'<object name="{level}" position="{on_ground(card + FEET)}"/>')
        stop = corner + FEET
        if level in televisions:
            number, item = televisions[level]
            lines.append(f'<object name="tvtv{number}" position="{on_ground(stop)}">'
                         f'<object name="{level}-tvtv{number}" prefab="maps/television" '
                         f'position="{xy(item.foot - stop)} {standing_depth(item.foot) - stop.imag:.3f}"/></object>')
        elif level < len(layout.cards):
            lines.append(f'<object name="Corner" position="{on_ground(stop)}"/>')
    return lines


def chests(layout: Layout) -> list[str]:
    """The bonus chests with their gates and the steps that lead to them."""
    lines = []
    for number, chest in enumerate(layout.chests, 1):
        depth = standing_depth(chest.foot)
        steps = "".join(f'<object name="Step" position="{xy(step - chest.foot)} {step.imag - depth:.3f}"/>'
                        for step in (chest.gate, chest.stand))
        lines.append(f'<object name="Kovceg_{number}_{chest.level}_{chest.price}" prefab="maps/chest" '
                     f'position="{standing(chest.foot)}" gate="{xy(chest.gate - chest.foot)}">{steps}</object>')
    return lines


def group(name: str, children: list[str]) -> str:
    """An object that only holds others."""
    return "\n".join([f'<object name="{name}">', *children, "</object>"])


def scene(index: int, layout: Layout) -> str:
    """The whole scene of the world with this index."""
    start = layout.cards[0] + FEET
    televisions = ", ".join(f"/Path/tvtv{number}" for number in range(1, len(layout.televisions) + 1))
    return "\n".join([
        "<scene>",
        f'<object name="Picture" position="0 {GROUND} {GROUND}" rotation="45 0 0">',
        group("Scenery", scenery(layout)),
        group(f"LevelsWorld{index}", cards(layout)),
        group("Path", path(layout)),
        group("Chests", chests(layout)),
        "</object>",
        f'<include prefab="maps/screen" width="{layout.width}" televisions="{televisions}" '
        f'start="{start.real:.2f} {GROUND} {GROUND + round(start.imag, 2) * math.sqrt(2):.4f}"/>',
        "</scene>\n"])


def generate(assets: Path) -> dict[str, str]:
    """The scene files, by their path under assets/."""
    return {f"scenes/maps/{name}.xml": scene(index, Planner(assets, name).plan()) for index, name in enumerate(WORLDS)}
