"""The island overview: each world in miniature, the sea and the clouds that hide locked worlds."""

from types import ModuleType

import terrain
from nature import *

TOP = "M-196 0C-204-62-130-98-56-92C0-112 90-104 132-78C204-66 214 6 178 40C150 86 70 78 20 88C-50 100-100 72-140 64" \
      "C-180 54-194 30-196 0Z"

# Per world: prop, x, y and scale, back to front.
DRESSING = {
    "banana": [("palm", -128, -44, .8), ("lighthouse", 112, -38, .8), ("monument", -14, -20, .95),
               ("banana_tree", -142, 30, .75), ("bush", 152, 30, .7), ("parasol", 84, 56, .7), ("flowers", -66, 62, .9)],
    "savanna": [("baobab", -124, -40, .85), ("acacia", 122, -42, .9), ("giraffes", 4, -24, .92), ("mound", 160, 22, .7),
                ("elephants", -96, 48, .56), ("aloe", 96, 60, .7)],
    "jungle": [("palm", -138, -38, .8), ("vine_tree", 134, -36, .85), ("waterfall", 0, 8, .9), ("totem", -138, 40, .5),
               ("mushrooms", 146, 40, .75), ("giant_flower", 76, 66, .7)],
    "temple": [("blossom_tree", -132, -36, .8), ("cypress", 124, -50, .85), ("pyramid", 0, 4, .92), ("column", 160, 18, .7),
               ("broken_column", -150, 38, .7), ("urns", 92, 62, .7)],
    "volcano": [("dead_tree", -140, -34, .8), ("basalt", 138, -34, .8), ("mountain", 0, 6, .92), ("amethyst", -140, 42, .75),
                ("vent", 142, 44, .7), ("fire_flower", 70, 68, .8)],
    "ice": [("pine", -136, -36, .85), ("spruce", 138, -36, .85), ("castle", 0, -6, .92), ("snowman", -140, 40, .75),
            ("crystals", 152, 34, .7), ("penguin", 84, 62, .85)],
}


def island(name: str, world: ModuleType) -> Picture:
    palette = world.PALETTE
    body = faded(0.25, at(0, 44, shape(TOP, WHITE, 0), 1.17)) + at(0, 44, shape(TOP, palette.foam, 0), 1.07)
    body += at(0, 40, shape(TOP, dark(palette.cliff, 0.12), 4.5)) + at(0, 20, shape(TOP, palette.cliff, 0))
    body += line("M-195 2V38M197-8V30", INK, 4.5)
    body += line("M-164 60v24M-118 78v26M-60 98v24M4 98v26M70 88v24M130 78v24M172 56v22", dark(palette.cliff, 0.35), 3)
    body += shape(TOP, lit(palette.ground), 4.5) + line("M-6 84Q-40 54-4 36T0 0", dark(palette.road, 0.4), 26) + \
        line("M-6 84Q-40 54-4 36T0 0", palette.road, 21)
    body += "".join(at(x, y, world.PROPS[prop].body, scale) for prop, x, y, scale in DRESSING[name])
    return Picture(488, 400, body, (244, 240), ' data-pivot="0.5 0.4"')


def cloud() -> Picture:
    balls = [(-40, -34, 46), (34, -38, 52), (-100, 2, 38), (102, 4, 38), (-48, 24, 42), (52, 26, 40), (2, 20, 50)]
    return centred(296, 196, puffs(balls, "#f4f9ff", 3.5, "#7f9cc9"))


def pictures(worlds: dict[str, ModuleType]) -> dict[str, Picture]:
    common = worlds["banana"].PROPS
    islands = {name: island(name, world) for name, world in worlds.items()}
    icons = {f"{name}_icon": resized(islands[name], 0.25) for name in list(worlds)[:-1]}
    return {**islands, **icons, "cloud": cloud(),
            "sea": terrain.fill(LAGOON, terrain.waves, 3),
            "route": Picture(48, 20, box(10, 4, 28, 12, "#eafcff", 6, 0), attributes=' data-tile="true"'),
            **{name: common[name] for name in ("sailboat", "whale", "sea_rock")}}
