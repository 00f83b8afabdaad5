"""Draws the temple ruins and waterfalls at sunset."""

from random import Random

import nature
from drawing import INK, band, box, define, disc, fade, glow, group, inked, line, oval, path, save, use, wrapped
from nature import PERIOD, billows, decoration, strip

FOLDER = "scenery/ruins/"
STONE = fade("stone", "#f3d9b0", "#dcb488", "#b98c6c", across=True)


def pyramid(name: str, lit: str, shade: str) -> str:
    """Defines a stepped temple about 280 wide and 190 high."""
    tiers = [(140 - 22 * step, -28 * (step + 1)) for step in range(5)]
    return define(name, *(path(f"M{-half} {y + 29} l7 -29 H{half - 7} l7 29Z", shade) for half, y in tiers),
                  *(box(7 - half, y, 2 * half - 14, 5, lit) for half, y in tiers), path("M-28 0 L-13 -140 H13 L28 0Z", lit),
                  box(-28, -176, 56, 37, shade), box(-35, -184, 70, 10, lit), box(-8, -166, 16, 26, "#ffe2a0", 7))


def cliff(x: int, width: int, top: int) -> str:
    """A wooded table rock with a waterfall down its face."""
    fall = x + width // 2
    return group(
        path(f"M{x - 30} 580 L{x - 6} {top + 120} L{x + 10} {top + 100} L{x + 4} {top} H{x + width} l10 70 l18 20 L{x + width + 44} 580Z", "url(#cliff)"),
        path(f"M{x + width - 26} {top} h26 l10 70 l18 20 L{x + width + 44} 580 h-50 l-12 -130Z", "#e58a8c", opacity=0.55),
        line(f"M{x + 22} {top + 60} h46 M{x + 12} {top + 130} h34 M{x + 44} {top + 170} h40 M{x + width - 80} {top + 96} h40", "#7a4488", 6, opacity=0.5),
        *(use("crown", spot, top + 2, 0.62, flip=spot % 3 == 0) for spot in range(x + 20, x + width, 48)),
        path(f"M{fall - 30} {top + 4} q30 -14 60 0 L{fall + 38} 530 H{fall - 38}Z", "url(#fall)"),
        line(f"M{fall - 18} {top + 14} L{fall - 23} 520 M{fall + 2} {top + 40} V520 M{fall + 19} {top + 10} L{fall + 24} 520", "#fff", 4,
             stroke_dasharray="46 30 18 26", opacity=0.7),
        *(disc(fall + dx, 528 - r // 3, r, "#fdeaf0") for dx, r in ((-52, 13), (-30, 21), (0, 17), (28, 22), (54, 12))))


def backdrops() -> None:
    """Sky, temples on the horizon, cliffs with an aqueduct, and overgrown columns."""
    rng = Random(7)
    streaks = [box(x, y, width, 14, colour, 7, opacity=0.55) for x, y, width, colour in
               ((240, 170, 260, "#f9a0b0"), (330, 190, 240, "#f9a0b0"), (1120, 130, 280, "#e58ab8"), (1220, 150, 220, "#e58ab8"),
                (760, 262, 200, "#ffd9a0"), (1010, 300, 240, "#ffd9a0"))]
    stars = [disc(rng.randrange(PERIOD), rng.randrange(110), rng.choice((1.5, 2.0, 2.5)), "#fff", opacity=0.7) for _ in range(40)]
    nature.sky(FOLDER + "sky", ("#5a44a8", "#c860ae", "#ff9478", "#ffd684", "#ffd684"), *stars, nature.sun(960, 290, 84, "#ffe9a0", 0.28), *streaks)
    strip(FOLDER + "far", 200, 620, band("ridge", 290, 450, "#dc7fa2", "#f7a893"), band("lake", 450, 600, "#ffd092", "#f59a9a", "#b673b4"),
          pyramid("temple", "#eb9a9c", "#c8709e"), nature.palm("palm", "#c8709e", "#c8709e", "#c8709e"),
          path("M-2 452 V380 L90 320 L150 356 L260 290 L380 372 L470 346 L600 410 L760 384 L880 412 L1040 340 L1110 366 L1220 300 "
               "L1340 380 L1450 350 L1540 396 L1602 380 V452Z", "url(#ridge)"),
          use("temple", 660, 440, 1.1), use("temple", 1400, 440, 0.65), use("temple", 130, 440, 0.5),
          *(use("palm", x, 444, rng.uniform(0.2, 0.3), flip=x % 20 == 0) for x in (300, 350, 470, 860, 910, 1130, 1260, 1530)),
          billows(rng, 446, 3, 16, "#dd86a0", "#c8709e", 470), box(-2, 456, PERIOD + 4, 170, "url(#lake)"),
          nature.glints(rng, 462, 570, 60, "#fff2c8"), scale=0.6)
    arches = "M470 570 V400 H700 l14 16 l20 -4 l12 30 l18 10 V570Z " + " ".join(f"M{x} 570 V466 a28 28 0 0 1 56 0 V570Z" for x in (504, 590, 676))
    strip(FOLDER + "middle", 230, 720, band("cliff", 280, 580, "#a85c98", "#86509a"), band("fall", 280, 530, "#8fd8ea", "#e2ecfa"),
          nature.crown("crown", "#7aa8a0", "#5a8496"), nature.palm("palm", "#7a4a8e", "#5a7692", "#6a929a"),
          path(arches, "#ac649c", fill_rule="evenodd"), box(470, 396, 232, 10, "#e08e9a", 3),
          line("M500 422 h26 M560 416 h30 M630 424 h30 M572 480 v14 M660 500 v14", "#86509a", 4),
          line("M540 400 v34 M552 400 v20 M668 400 v44", "#5a8496", 7), use("palm", 230, 310, 0.24), use("palm", 1330, 372, 0.32, flip=True),
          cliff(170, 300, 306), cliff(1150, 220, 372), use("palm", 830, 590, 0.5), use("palm", 1500, 590, 0.55, flip=True),
          billows(rng, 584, 12, 38, "#7b8fa6", "#62689a"))
    column = define("column", path("M-20 0 V-120 l12 -12 l10 10 l18 -18 V0Z", "#77508e"), line("M-8 -10 V-112 M8 -10 V-112", "#5e407e", 4),
                    line("M19 -10 V-134", "#c47a96", 4))
    strip(FOLDER + "near", 440, 720, column, nature.leaf_fan("fan", "#3d5a80", "#49788a"), nature.crown("crown", "#4c7c8a", "#3d5a80"),
          *(use("column", x, y, 1, turn) for x, y, turn in ((360, 590, 0), (430, 630, 8), (1180, 600, -6))),
          *(use("fan", x, y, size) for x, y, size in ((120, 610, 0.8), (700, 610, 0.65), (940, 600, 0.8), (1420, 620, 0.7))),
          *(use("crown", x, 586 + rng.randint(-14, 14), rng.uniform(0.8, 1.2)) for x in range(0, PERIOD, 160)),
          billows(rng, 624, 10, 42, "#456e86", "#384e78"), *(use("fan", x, 740, 0.7) for x in range(100, PERIOD, 320)),
          billows(rng, 716, 8, 46, "#3a567c", "#2f3f6a"),
          glow("firefly", "#fffbc0", "#ffe96a60", "#ffe96a00"),
          *(disc(rng.randrange(PERIOD), rng.randint(500, 660), 8, "url(#firefly)") for _ in range(26)))
    nature.lone_cloud(FOLDER + "cloud", "#f5a3bb", "#ffc9a8")
    nature.birds(FOLDER + "flyer", "#5e3a80")


def ground() -> None:
    """Masonry, moss, a carved lintel to run on and a carved wall."""
    rng = Random(3)
    blocks = []
    for row, widths in enumerate(((128, 96, 160), (96, 160, 128), (160, 128, 96), (128, 128, 128), (96, 128, 160), (160, 96, 128))):
        x, y = row * 53, row * 64
        for width in widths:
            blocks += [box(x + 3, y + 3, width - 6, 58, rng.choice(("#c98a5e", "#bf7d58", "#d29868")), 9),
                       line(f"M{x + 14} {y + 10} h{width - 44}", "#e8b884", 4)]
            if rng.random() < 0.5:
                mark = rng.choice(("m-14 12 v-22 h28 v22 h-18 v-12 h8", "m0 -26 l-8 14 l10 8 l-6 12", "m-22 8 l11 -14 l11 14 l11 -14 l11 14"))
                blocks.append(line(f"M{x + width // 2} {y + 33} {mark}", "#9a5f48", 4))
            x += width
    save(FOLDER + "fill", 384, 384, box(0, 0, 384, 384, "#7e4a40"), wrapped("wall", 384, *blocks), tile="true", opaque="true")
    nature.turf(FOLDER + "edge", "#c5e86a", "#5fc07a", "#2f9480", "#ffd0e0")
    nature.cliff_edge(FOLDER, "#c5e86a", "#2f9480")
    nature.giant_tree(FOLDER, ("#96626a", "#74485e"), "#6fc79a", "#36907e", "#3a3050")
    save(FOLDER + "platform", 320, 80, fade("slab", "#f3d9b0", "#c99a70"),
         inked(path("M18 24 H302 L290 56 H30Z", "#b9805c"), box(4, 4, 312, 26, "url(#slab)", 8), width=4.5),
         line("M62 48 " + "l12 -10 l12 10 " * 8, "#ffd98a", 3.5),
         inked(disc(42, 43, 6, "#3fd6c8"), disc(278, 43, 6, "#3fd6c8"),
               path("M6 8 Q20 0 46 5 Q50 20 36 20 Q30 34 22 24 Q22 72 12 70 Q2 60 6 8Z", "#5fc07a"), width=3.5), border="56 0 56 0")
    save(FOLDER + "wall", 96, 96, STONE, inked(box(3, 2, 90, 92, "url(#stone)", 8), width=4.5),
         box(14, 13, 68, 70, "#b9805c", 6), inked(path("M24 54 L48 26 L72 54 V70 L48 46 L24 70Z", "#3fd6c8"), width=4))


def decorations() -> None:
    """What the environment pool stands along the track."""
    decoration(FOLDER + "tree_a", 300, 340, nature.crown("crown", "#ffb3cf", "#ec76a8"),
               inked(path("M-30 12 Q-6 -40 -14 -120 L-76 -190 L-62 -200 L-2 -150 L10 -240 H26 L20 -140 L76 -196 L86 -184 L20 -100 Q14 -30 36 12Z",
                          "#8f5a48"), width=4),
               *(line(f"M{x} -190 v{drop}", "#f79ac0", 8, stroke_dasharray="1 11") for x, drop in ((-104, 76), (-66, 60), (62, 84), (106, 60))),
               *(group(use("crown", x, y, size, stroke="#7a2f58", stroke_width=6), use("crown", x, y, size)) for x, y, size in
                 ((-72, -212, 1.1), (76, -208, 1.05), (4, -256, 1.35))))
    decoration(FOLDER + "tree_b", 130, 300, STONE,
               inked(box(-28, -230, 56, 230, "url(#stone)"), box(-42, -18, 84, 30, "url(#stone)", 5), box(-40, -244, 80, 20, "url(#stone)", 8),
                     path("M-54 -244 V-272 H20 l10 12 l14 -4 l8 20Z", "url(#stone)"), width=4),
               line("M-12 -214 V-28 M10 -214 V-28", "#a87c60", 4), line("M-28 -30 Q40 -60 26 -90 M-28 -120 Q40 -150 26 -180", "#3a9a70", 7),
               inked(*(oval(x, y, 11, 7, "#6fcb7a") for x, y in ((-14, -44), (20, -56), (28, -92), (-18, -118), (12, -152), (30, -178))),
                     width=2.5, colour="#1f5a48"))
    nature.bush(FOLDER + "bush_a", "#6fd0a0", "#2f9480", "#ffb347", "#1c4a48")
    decoration(FOLDER + "bush_b", 180, 120, nature.leaf_fan("fan", "#c2487a", "#f07a8a", 6), use("fan", 0, 8, 0.62))
    nature.flowers(FOLDER + "small_a", "#4fb87a", "#b98cf5", "#ffffff", "#7fd8ff")
    decoration(FOLDER + "small_b", 110, 84, STONE,
               inked(path("M-44 12 V-18 L-8 -24 L0 12Z", "url(#stone)"),
                     path("M6 -58 H36 L31 -46 C58 -30 46 0 34 12 H8 C-4 0 -16 -30 11 -46Z", "#e08a52"), width=3.5),
               line("M2 -22 l8 -7 l8 7 l8 -7 l8 7 l6 -6", "#fdeec8", 3.5))
    decoration(FOLDER + "relic_a", 200, 110, STONE,
               inked(box(-86, -34, 66, 46, "url(#stone)", 6),
                     group(box(-62, -24, 128, 44, "url(#stone)", 5), oval(66, -2, 12, 22, "#f7e4c2"),
                           line("M-52 -10 H46 M-52 4 H46", "#a87c60", 4), transform="translate(8 -30) rotate(17)"),
                     path("M-50 -72 Q-24 -80 2 -56 Q-2 -42 -14 -50 Q-26 -38 -34 -54 Q-54 -50 -50 -72Z", "#5fc07a"), width=3.5))
    decoration(FOLDER + "relic_b", 130, 190, STONE, glow("light", "#ffe9a0c0", "#ffe9a000"), disc(0, -112, 64, "url(#light)"),
               inked(box(-14, -80, 28, 84, "url(#stone)"), box(-28, -10, 56, 22, "url(#stone)", 4), box(-24, -128, 48, 42, "#ffe27a", 6),
                     box(-32, -90, 64, 14, "url(#stone)", 5), path("M-42 -126 Q-14 -138 0 -160 Q14 -138 42 -126Z", "#3fae9a"), width=3.5),
               line("M-8 -126 V-92 M8 -126 V-92", INK, 3))


if __name__ == "__main__":
    backdrops()
    ground()
    decorations()
