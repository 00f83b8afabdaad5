"""Draws the sunny coast and its banana jungle."""

from random import Random

import nature
from drawing import band, box, define, disc, fade, group, inked, line, oval, path, save, use, wrapped
from nature import PERIOD, billows, decoration, hill, strip
from props import GOLD, banana

FOLDER = "scenery/jungle/"


def backdrops() -> None:
    """Sky, sea with islands, jungle headlands and undergrowth."""
    rng = Random(4)
    nature.sky(FOLDER + "sky", ("#2fa4ee", "#6fcdf7", "#d6f6fb", "#d6f6fb"), nature.sun(1160, 130, 52, "#fff6b8", 0.3),
               nature.cloud("cloud", "#ffffff", "#dff2fd"),
               group(use("cloud", 330, 150, 0.5), use("cloud", 760, 100, 0.35, flip=True), use("cloud", 1480, 210, 0.45), opacity=0.6))
    volcano = group(path("M330 402 Q450 360 496 262 Q526 274 556 260 Q610 366 740 402Z", "url(#isle)"),
                    path("M534 268 L556 260 Q610 366 740 402 H590 Q540 340 534 268Z", "#5f9fd0", opacity=0.45),
                    path("M496 262 Q526 274 556 260 l14 28 l-18 -6 l-8 20 l-16 -18 l-18 14 l-6 -16 l-20 8Z", "#c9e2f5"),
                    *(disc(x, y, r, "#fff", opacity=0.85) for x, y, r in ((528, 250, 11), (542, 234, 15), (566, 222, 19))))
    boat = group(path("M-24 0 H26 L16 11 H-16Z", "#c98a62"), path("M2 -3 V-48 Q24 -26 24 -3Z", "#fff"),
                 path("M-2 -3 V-38 L-22 -3Z", "#ffb3a0"), transform="translate(900 432)")
    strip(FOLDER + "far", 200, 620, nature.cloud("cloud", "#ffffff", "#d7effb"), band("isle", 260, 402, "#82b8e2", "#7fd2cf"),
          band("sea", 400, 600, "#2aa9e0", "#3fd0e2", "#9af0e0"),
          *(use("cloud", x, 404, size, flip=x > 800) for x, size in ((130, 1.2), (330, 0.8), (820, 1.1), (1080, 0.7), (1380, 1.4))),
          volcano, hill(1130, 402, 170, 74, "url(#isle)"), hill(1250, 402, 110, 44, "url(#isle)"), hill(60, 402, 130, 40, "url(#isle)"),
          box(-2, 400, PERIOD + 4, 230, "url(#sea)"), nature.glints(rng, 408, 560, 70, "#fff"), boat, scale=0.6)

    hut = group(line("M-30 0 V-34 M0 0 V-34 M30 0 V-34 M-48 -30 H48", "#a9835f", 6), box(-34, -72, 68, 42, "#e3c48e"),
                box(-9, -60, 18, 28, "#a9835f", 8), path("M-56 -64 Q-20 -84 0 -116 Q20 -84 56 -64Z", "#edcb6b"),
                transform="translate(720 520)")
    shores = [group(oval(x, 524, reach + 26, 20, "#e2fbf5"), oval(x, 518, reach, 19, "#fbe9b2"))
              for x, reach in ((400, 400), (1290, 190))]
    strip(FOLDER + "middle", 230, 720, band("rock", 250, 520, "#8fbfae", "#6fb3a4"), nature.crown("crown", "#86d68c", "#5cbd85"),
          nature.palm("palm", "#b2a07c", "#4fb583", "#74cd88"), *shores,
          hill(270, 512, 330, 232, "url(#rock)"), hill(490, 512, 240, 140, "url(#rock)"), hill(1290, 512, 220, 150, "url(#rock)"),
          line("M226 340 q-14 50 -12 100 M300 350 q10 40 8 80 M346 410 q8 30 8 60 M470 410 v50 M1270 410 v50 M1318 430 v40",
               "#5a9f98", 7, opacity=0.6),
          *(use("crown", x, y, size, flip=y % 20 == 0) for x, y, size in
            ((262, 292, 0.95), (206, 340, 0.5), (362, 384, 0.65), (486, 380, 0.75), (1288, 372, 0.7), (1356, 430, 0.45))),
          *(use("palm", x, y, size, flip=x % 20 == 0) for x, y, size in
            ((90, 510, 0.46), (140, 510, 0.34), (620, 512, 0.5), (655, 514, 0.36), (1160, 514, 0.42), (1425, 514, 0.46), (490, 366, 0.2))),
          *(use("crown", x, 492 + rng.randint(-8, 4), rng.uniform(0.7, 0.95)) for x in (*range(120, 620, 72), 1220, 1290, 1360)),
          hut, billows(rng, 606, 12, 40, "#7fd490", "#55b985"))
    strip(FOLDER + "near", 440, 720, nature.leaf_fan("fan", "#2f9a68", "#4bb56c"), nature.crown("crown", "#54bb6e", "#349f69"),
          *(use("fan", x, y, size, flip=y % 20 == 0) for x, y, size in
            ((80, 600, 0.9), (250, 610, 0.62), (610, 600, 0.7), (940, 590, 0.85), (1090, 620, 0.7), (1400, 610, 0.62))),
          *(use("crown", x, 580 + rng.randint(-14, 14), rng.uniform(0.8, 1.2)) for x in range(0, PERIOD, 160)),
          billows(rng, 620, 10, 42, "#43ad6a", "#2c9265"), *(use("fan", x, 740, 0.7) for x in range(100, PERIOD, 320)),
          billows(rng, 716, 8, 46, "#2f9863", "#22805c"))
    nature.lone_cloud(FOLDER + "cloud", "#ffffff", "#d7effb")
    nature.birds(FOLDER + "flyer", "#ffffff")


def ground() -> None:
    """Earth, turf, a log to run on and a bamboo wall."""
    rng = Random(2)
    strata = [line(f"M0 {y} q48 -{rise} 96 0 t96 0 t96 0 t96 0", "#9a5a2c", width) for y, rise, width in ((60, 16, 30), (190, 24, 18), (310, 14, 38))]
    stones = [use("stone", x + rng.randint(-30, 30), y + rng.randint(-30, 30), rng.uniform(0.35, 0.95), rng.randint(-25, 25))
              for x in range(0, 384, 128) for y in range(x // 3, 384 + x // 3, 96)]
    specks = [disc(rng.randrange(384), rng.randrange(384), rng.randint(2, 4), rng.choice(("#c4854a", "#874c24"))) for _ in range(36)]
    save(FOLDER + "fill", 384, 384, nature.pebble("stone", "#cf9a62", "#80481f"), box(0, 0, 384, 384, "#ab6934"),
         wrapped("earth", 384, *strata, *specks, *stones, height=384), tile="true", opaque="true")
    nature.turf(FOLDER + "edge", "#a9e846", "#6cc72e", "#3f9f2a", "#e9ff9a")
    nature.cliff_edge(FOLDER, "#a9e846", "#3f9f2a")
    nature.giant_tree(FOLDER, ("#b98f5e", "#93693f"), "#74cc4c", "#3f9f42", "#35602c")
    save(FOLDER + "platform", 320, 80, fade("bark", "#d99a55", "#b9743a", "#8a4f24"), fade("moss", "#a9e846", "#56b32e"),
         inked(box(4, 12, 312, 46, "url(#bark)", 20), oval(298, 36, 16, 21, "#f3d29a"), width=4.5),
         oval(298, 37, 7, 10, "none", stroke="#b9743a", stroke_width=3),
         line("M70 42 H150 M170 47 H250 M24 44 H44", "#6b3c1b", 3, opacity=0.6),
         inked(path("M30 56 Q20 70 32 76 Q44 68 30 56Z", "#6cc72e"), width=3),
         inked(path("M18 4 H302 Q316 6 314 18 Q306 28 294 22 Q282 36 268 24 Q240 32 214 24 Q186 34 160 24 Q132 32 106 24 "
                    "Q80 34 56 24 Q42 40 28 26 Q8 36 4 20 Q4 6 18 4Z", "url(#moss)"), width=4.5), border="56 0 56 0")
    save(FOLDER + "wall", 96, 96, fade("cane", "#c9a23e", "#fbe792", "#c9a23e", across=True),
         inked(*(box(x, -8, 30, 112, "url(#cane)") for x in (3, 33, 63)), box(3, 76, 90, 12, "#b9743a", 5), width=4.5),
         inked(path("M24 46 L48 18 L72 46 V62 L48 38 L24 62Z", "#ef4b4b"), width=4))


def decorations() -> None:
    """What the environment pool stands along the track."""
    decoration(FOLDER + "tree_a", 340, 390, nature.palm("palm", "#c99556", "#3f9f3a", "#6cc73e", 4), use("palm", -10))
    decoration(FOLDER + "tree_b", 290, 320, GOLD, banana(), nature.leaf_fan("fan", "#3f9f3a", "#79cf40", 4),
               inked(path("M-18 12 Q-14 -80 -9 -150 H9 Q14 -80 18 12Z", "#b5c45a"), width=4, colour="#2b4a20"),
               line("M-14 -20 L12 -50 M-11 -70 L9 -98", "#7f9a38", 3), use("fan", 0, -134),
               *(use("banana", x, y, 0.55, turn, x > 0) for x, y, turn in
                 ((-22, -108, 10), (22, -108, -10), (-12, -104, -20), (12, -104, 20))))
    nature.bush(FOLDER + "bush_a", "#7fd445", "#45a535", "#ff7ba1")
    decoration(FOLDER + "bush_b", 180, 120, nature.leaf_fan("fan", "#2f9a48", "#62c443", 6), use("fan", 0, 8, 0.62))
    nature.flowers(FOLDER + "small_a", "#56b32e", "#ff9426", "#ff7ba1", "#ffffff")
    toadstool = define("toadstool", inked(path("M-8 10 Q-10 -10 -6 -24 H6 Q10 -10 8 10Z", "#fdeec8"),
                                          path("M-27 -20 C-26 -56 26 -56 27 -20 Q0 -14 -27 -20Z", "#ff9426"), width=3.5),
                       disc(-10, -32, 4.5, "#fff"), disc(9, -36, 3.5, "#fff"))
    decoration(FOLDER + "small_b", 104, 72, toadstool, use("toadstool", -14, 0, 1.1, -6), use("toadstool", 26, 2, 0.7, 12))
    decoration(FOLDER + "relic_a", 190, 124, fade("rock", "#c3cfc8", "#8fa5a3"), nature.leaf_fan("fan", "#2f9a48", "#62c443", 8),
               use("fan", 26, 0, 0.42, 8),
               inked(path("M-74 12 Q-78 -40 -48 -68 Q-16 -84 14 -64 Q40 -36 38 12Z", "url(#rock)"),
                     path("M16 12 Q18 -24 46 -28 Q74 -22 76 12Z", "url(#rock)"),
                     path("M-62 -50 Q-30 -96 20 -58 Q18 -44 4 -50 Q-8 -34 -22 -48 Q-36 -34 -46 -46 Q-58 -38 -62 -50Z", "#7fd445"),
                     width=3.5, colour="#2b4a20"),
               line("M-44 -20 l12 8 l-4 14 M6 -26 l8 10", "#6f8886", 3))
    decoration(FOLDER + "relic_b", 130, 132,
               inked(box(-7, -112, 14, 124, "#a9682f", 4), path("M-50 -98 H30 L58 -72 L30 -46 H-50 L-42 -72Z", "#e0aa68"), width=3.5),
               GOLD, banana(), use("banana", 2, -69, 0.55, 25))


if __name__ == "__main__":
    backdrops()
    ground()
    decorations()
