"""Draws the bonus level's kingdom above the clouds."""

from random import Random

import nature
from drawing import band, box, define, disc, fade, group, inked, line, merged, oval, path, save, use, wrapped
from nature import PERIOD, billows, decoration, strip
from props import GOLD, banana, sparkle

FOLDER = "scenery/clouds/"
RIM = "#4b4a9a"
RAINBOW = ("#ff7b8a", "#ffb25a", "#ffe76a", "#8fe07a", "#6cc8f5", "#b08cf5")


def rainbow(x: float, y: float, radius: float, stripe: float, **attributes: object) -> str:
    """A half circle of six stripes standing on (x, y)."""
    radii = [radius - stripe * index for index in range(len(RAINBOW))]
    return group(*(line(f"M{x - r} {y} a{r} {r} 0 0 1 {2 * r} 0", colour, stripe + 1) for r, colour in zip(radii, RAINBOW)), **attributes)


def balloon(name: str, cloth: str, stripe: str) -> str:
    """Defines a hot-air balloon about 130 high around its origin."""
    return define(name, line("M-12 30 L-8 52 M12 30 L8 52", "#9a7a8a", 2), box(-11, 50, 22, 16, "#d9a878", 4),
                  path("M-13 34 C-80 -30 -34 -66 0 -66 C34 -66 80 -30 13 34Z", cloth),
                  path("M-5 34 C-36 -30 -16 -66 0 -66 C16 -66 36 -30 5 34Z", stripe))


def backdrops() -> None:
    """Sky with a rainbow, a palace on far clouds, floating islands and near billows."""
    rng = Random(5)
    nature.sky(FOLDER + "sky", ("#4f7fe8", "#7fb6f7", "#d3c4fa", "#ffd9e8"), nature.sun(400, 140, 44, "#fff6c8", 0.25),
               rainbow(980, 560, 440, 17, opacity=0.55),
               *(sparkle(rng.randrange(PERIOD), rng.randint(10, 280), rng.randint(3, 8)) for _ in range(30)))
    tower = define("tower", box(-18, -110, 36, 110, "#f6ecff"), box(6, -110, 12, 110, "#dccdf7"), box(-6, -92, 10, 20, "#b7a4ea", 5),
                   path("M-22 -108 C-38 -136 -6 -142 0 -166 C6 -142 38 -136 22 -108Z", "#ffe09a"))
    strip(FOLDER + "far", 200, 620, tower, balloon("balloon", "#f7a8c8", "#fdf0f6"),
          *(use("tower", x, 450, size) for x, size in ((600, 1.4), (545, 1.05), (655, 1.1), (495, 0.8), (705, 0.75), (1380, 0.7), (1420, 0.9))),
          use("balloon", 130, 300, 0.5), use("balloon", 1080, 270, 0.4),
          billows(rng, 462, 18, 50, "#fff3f8", "#f0d3f3", 630), billows(rng, 530, 14, 44, "#f6e2fa", "#d9c4f5", 630), scale=0.6)
    island = define("island", path("M-96 0 Q-76 50 -44 56 Q-24 112 4 116 Q34 84 46 58 Q84 48 96 0Z", "#b79ad8"),
                    path("M20 0 Q30 60 4 116 Q34 84 46 58 Q84 48 96 0Z", "#9f86cf"), use("palm", -30, -4, 0.3), use("palm", 40, -4, 0.2, flip=True),
                    path("M-102 2 Q0 -30 102 2 Q96 22 72 14 Q52 30 30 16 Q4 32 -22 16 Q-48 30 -68 14 Q-96 24 -102 2Z", "#9fe3b4"),
                    use("cloud", -60, 84, 0.34))
    strip(FOLDER + "middle", 230, 720, nature.palm("palm", "#c7a9b4", "#74cbb0", "#9fe3b4"), nature.cloud("cloud", "#ffffff", "#e6dcfa"), island,
          use("island", 300, 352), use("island", 940, 410, 0.65, flip=True), use("island", 1330, 330, 0.5),
          billows(rng, 584, 18, 52, "#e3dafc", "#bdb4f3"))
    strip(FOLDER + "near", 440, 720, billows(rng, 610, 26, 60, "#c3c6fa", "#9fa6ee"), billows(rng, 706, 12, 52, "#aeb6f5", "#8a94e6"),
          *(sparkle(rng.randrange(PERIOD), rng.randint(470, 680), rng.randint(4, 9)) for _ in range(22)))
    nature.lone_cloud(FOLDER + "cloud", "#ffffff", "#e6dcfa")
    save(FOLDER + "flyer", 110, 140, balloon("balloon", "#ff8a8a", "#fff3c4"), use("balloon", 55, 70))


def ground() -> None:
    """Firm cloud, its puffy top, a rainbow to run on and a candy wall."""
    rng = Random(6)
    curl = define("curl", line("M-40 8 a18 18 0 0 1 22 -20 a24 24 0 0 1 44 4 a14 14 0 0 1 16 16", "#fff", 7),
                  line("M-30 20 q14 10 28 0 q14 10 30 0", "#c6d2f7", 5))
    curls = [use("curl", x + rng.randint(-16, 16), y, rng.uniform(0.7, 1.1), flip=rng.random() < 0.5)
             for x in range(0, 384, 128) for y in range(x // 3, 384 + x // 3, 128)]
    save(FOLDER + "fill", 384, 384, curl, box(0, 0, 384, 384, "#e0eaff"), wrapped("curls", 384, *curls, height=384), tile="true", opaque="true")
    top = "M-128 17 " + "q20 -14 40 0 q14 -9 28 0 q30 -16 60 0 " * 4
    hem = "M-128 44 " + "a26 20 0 0 0 48 0 a18 14 0 0 0 34 0 a25 22 0 0 0 46 0 " * 4
    save(FOLDER + "edge", 256, 80, path(hem + "V30 H-128Z", "#bfcdf7", transform="translate(0 9)"), path(hem + "V30 H-128Z", "#fff"),
         path(top + "V34 H-128Z", "#fff"), line(top, RIM, 4.5), tile="true")
    nature.cliff_edge(FOLDER, "#ffffff", "#f0f4ff", RIM)
    nature.giant_tree(FOLDER, ("#b4efc4", "#7fd2a8"), "#ffffff", "#e4dcff", "#7a7cc8")
    puff = define("puff", merged("lobes", *(disc(x, y, r, "#fff") for x, y, r in ((-8, 4, 14), (4, -10, 15), (10, 10, 14), (-4, 18, 12))),
                                 width=4, colour=RIM))
    save(FOLDER + "platform", 320, 80, puff, *(box(24, 5 + 7 * index, 272, 8, colour) for index, colour in enumerate(RAINBOW)),
         line("M24 4 H296 M24 49 H296", RIM, 4.5), use("puff", 27, 30), use("puff", 293, 30, flip=True), border="56 0 56 0")
    save(FOLDER + "wall", 96, 96, fade("candy", "#ffc4de", "#fff0f7", "#f7a0c8", across=True),
         inked(box(3, 2, 90, 92, "url(#candy)", 18), path("M24 54 L48 26 L72 54 V70 L48 46 L24 70Z", "#ffd43b"), width=4.5, colour=RIM))


def decorations() -> None:
    """What the environment pool stands along the track."""
    floss = [disc(x, y, r, "#ffb8dc") for x, y, r in ((-56, -176, 40), (-24, -222, 46), (34, -216, 44), (60, -170, 38), (0, -164, 46))]
    decoration(FOLDER + "tree_a", 220, 290, GOLD, banana(), inked(box(-9, -140, 18, 152, "#fff", 6), width=4, colour=RIM),
               line("M-6 -10 l12 -10 M-6 -40 l12 -10 M-6 -70 l12 -10 M-6 -100 l12 -10", "#ff7b9a", 6),
               merged("floss", *floss, width=4, colour=RIM), disc(-30, -230, 28, "#ffd9ec"), disc(28, -226, 22, "#ffd9ec"), disc(-62, -184, 22, "#ffd9ec"),
               *(sparkle(x, y, 10) for x, y in ((-20, -160), (50, -180), (4, -204))))
    spots = ((-40, -190, "#ff7b8a"), (38, -200, "#6cc8f5"), (0, -240, "#ffe76a"))
    decoration(FOLDER + "tree_b", 160, 300, *(line(f"M0 6 Q{-x // 3} -80 {x} {y + 36}", RIM, 2.5) for x, y, _ in spots),
               *(group(inked(path(f"M{x} {y + 32} l7 12 h-14Z", colour), oval(x, y, 30, 37, colour), width=3.5, colour=RIM),
                       line(f"M{x - 18} {y - 8} q2 -14 12 -18", "#fff", 4)) for x, y, colour in spots))
    nature.bush(FOLDER + "bush_a", "#ffffff", "#e4dcff", "#ffb8dc", RIM)
    nature.bush(FOLDER + "bush_b", "#e2fff4", "#aeeedd", "#fff3a6", RIM)
    nature.flowers(FOLDER + "small_a", "#8fe0b0", "#ffb8dc", "#fff3a6", "#b8e0ff")
    sails = [path("M0 0 V-32 Q26 -26 0 0Z", colour, transform=f"translate(0 -62) rotate({20 + 60 * index}) scale(1.1)") for index, colour in enumerate(RAINBOW)]
    decoration(FOLDER + "small_b", 90, 116, inked(box(-3, -60, 6, 72, "#fff"), *sails, disc(0, -62, 5, "#fff"), width=2.5, colour=RIM))
    puffs = [disc(side * x, y, r, "#fff") for side in (-1, 1) for x, y, r in ((46, -4, 16), (66, -12, 20), (86, -2, 15))]
    decoration(FOLDER + "relic_a", 214, 110, line("M-66 -6 a66 66 0 0 1 132 0", RIM, 44), rainbow(0, -6, 81, 6), merged("puffs", *puffs, width=3.5, colour=RIM))
    decoration(FOLDER + "relic_b", 110, 170, fade("moon", "#fff8c8", "#ffe08a"),
               inked(box(-4, -80, 8, 92, "#fff"), path("M10 -152 C-60 -150 -60 -58 8 -60 Q34 -62 46 -86 C0 -70 -22 -126 10 -152Z", "url(#moon)"),
                     width=3.5, colour=RIM), line("M-30 -108 q6 6 12 0 M-18 -88 q8 8 16 4", RIM, 3), sparkle(28, -120, 13))


if __name__ == "__main__":
    backdrops()
    ground()
    decorations()
