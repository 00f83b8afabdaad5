"""The evening party of the final scene (assets/images/finale), in pixels of a 1640 x 720 screen."""

import math
import random

import motifs
from beach import far_palm, frond
from drawing import (BLUE, DARK_WOOD, GREEN, INK, JUNGLE, ORANGE, PURPLE, RED, SKIN, WOOD, YELLOW, Paint, Picture, box,
                     circle, ellipse, polygon, star)
from vignettes import CLOUD, shrub, sunburst

WIDTH = 1640
MIDDLE = WIDTH / 2
HORIZON = 430
DUSK = "#5b3a96"
DUSK_LEAF = Paint("#3fa866", "#237a52", "#175440")
FESTIVE = (RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE)

# The six worlds as they lie on the horizon: x from the middle, and outline.
SKYLINE = [
    (-700, "M-70 0Q-50-30-10-26L-6-70H-12L2-86 16-70H10L14-24Q56-26 72 0Z"),
    (-500, "M-80 0Q-50-20-4-20V-44L-40-52Q-20-74 4-70 34-72 44-52L6-44V-20Q56-20 80 0Z"),
    (-300, "M-80 0Q-70-40-44-36-40-80-12-76T16-40Q34-58 50-36 70-30 80 0Z"),
    (300, "M-76 0V-14H-56V-30H-38V-46H-20V-62H-10V-76H10V-62H20V-46H38V-30H56V-14H76V0Z"),
    (500, "M-90 0Q-36-30-16-88L0-82 16-88Q36-30 90 0Z"),
    (700, "M-80 0-52-48-36-30-6-84 22-36 40-58 80 0Z"),
]


def sky_and_sea(p: Picture) -> None:
    dice = random.Random(3)
    p.fill(box(0, 0, WIDTH, HORIZON), p.gradient("#241f6e", "#5a35a6", "#c65aa8", "#ff9a66", "#ffdf8a"))
    sunburst(p, MIDDLE, HORIZON, 0.06)
    p.fill("".join(star(dice.randint(0, WIDTH), dice.randint(8, 220), dice.randint(3, 7), 1.5, tips=4)
                   for _ in range(60)), "#fff8e0", 0.85)
    p.fill(ellipse(MIDDLE, HORIZON, 520, 330), p.radial("#fff3b0e0", "#ffd06050", "#ffd06000"))
    p.fill(circle(MIDDLE, HORIZON - 20, 180), p.gradient("#fffde8", "#ffe680", "#ffb347"))
    for x, y, scale in ((-560, 270, 1.5), (-330, 312, 0.9), (390, 290, 1.3), (660, 250, 1)):
        with p.placed(MIDDLE + x, y, scale):
            p.fill(CLOUD, p.gradient("#e77fb5", "#ffb98a"), 0.8)
    for x, outline in SKYLINE:
        with p.placed(MIDDLE + x, HORIZON + 1):
            p.fill(outline, p.gradient("#8a4fae", DUSK))
            far_palm(p, -66, -4, -0.6, DUSK)
    p.fill(box(0, HORIZON, WIDTH, 160), p.gradient("#b565b0", "#5f58c0", "#3f8fd0"))
    p.fill(ellipse(MIDDLE, HORIZON + 20, 420, 90), p.radial("#ffe9a0d0", "#ffd06000"))
    for _ in range(90):
        p.line(f"M{dice.randint(0, WIDTH)} {HORIZON + dice.randint(8, 110)}h{dice.randint(16, 60)}", "#ffe2b8", 3, 0.4)


def shore(p: Picture) -> None:
    dice = random.Random(4)
    edge = f"M0 560Q{MIDDLE} 490 {WIDTH} 560"
    p.line(edge, "#ffe9f0", 22, 0.75)
    p.fill(f"{edge}V720H0Z", p.gradient("#f7c384", "#e39a68", "#a9626a"))
    p.fill(ellipse(MIDDLE, 640, 560, 110), p.radial("#ffeaa8c0", "#ffeaa800"))
    for _ in range(80):
        p.fill(ellipse(dice.randint(0, WIDTH), dice.randint(580, 716), dice.randint(2, 7), 2), "#a9626a", 0.4)


def garland(p: Picture) -> None:
    """Pennants and lanterns on a rope that sags from the origin towards the right."""
    def at(share: float) -> tuple[float, float]:
        return 460 * share, 70 * math.sin(math.pi * share) - 70 * share

    p.line("M" + "L".join("{:.0f} {:.0f}".format(*at(i / 20)) for i in range(21)), INK, 4)
    for i in range(1, 10):
        paint = FESTIVE[i % len(FESTIVE)]
        with p.placed(*at(i / 10), turn=0 if i % 3 == 0 else 22 * math.cos(math.pi * i / 10) - 8):
            if i % 3:
                p.solid(polygon([(-19, 0), (19, 0), (0, 46)], 3), paint, 3, rim=4)
                continue
            p.fill(circle(0, 28, 56), p.radial("#ffe680a0", "#ffe68000"))
            p.fill(box(-8, 0, 16, 54, 3), DARK_WOOD.light, outline=2.5)
            p.fill(ellipse(0, 27, 22, 21), p.radial("#fffde8", YELLOW.body, ORANGE.body), outline=3)
            p.line(ellipse(0, 27, 10, 21), ORANGE.shade, 1.6, 0.6)


def palm(p: Picture) -> None:
    """Stands at the left edge of a 16:9 screen."""
    trunk = "M130 700Q130 400 206 170"
    p.line(trunk, DARK_WOOD.light, 44, outline=4.5)
    p.add(f'<path d="{trunk}" fill="none" stroke="{DARK_WOOD.shade}" stroke-width="44" stroke-dasharray="5 38" '
          'stroke-linecap="butt"/>')
    with p.placed(200, 176):
        garland(p)
    for turn, scale in ((-48, 0.66), (44, 0.52), (-14, 0.74), (18, 0.64)):
        for mirror in (False, True):
            with p.placed(206, 150, scale, -turn if mirror else turn, mirror):
                frond(p, DUSK_LEAF if abs(turn) > 20 else JUNGLE)
    for x, y in ((190, 162), (222, 164), (206, 178)):
        p.solid(circle(x, y, 15), DARK_WOOD, 3.5)
    shrub(p, 70, 740, 1.7, RED, JUNGLE)


def torch(p: Picture) -> None:
    """Stands on the origin; the scene lights it 250 above."""
    p.fill(ellipse(0, 0, 34, 8), "#7a4058", 0.5)
    p.fill(circle(0, -266, 110), p.radial("#ffd06090", "#ffd06000"))
    p.line("M0 0V-200", WOOD.light, 13, outline=3.5)
    p.line("M-6-50H6M-6-100H6M-6-150H6", WOOD.shade, 4)
    p.solid(polygon([(-27, -244), (27, -244), (12, -190), (-12, -190)], 5), WOOD, 3.5)
    p.line("M-21-226H21M-16-208H16", RED.body, 5)


def backdrop() -> None:
    with Picture("finale/backdrop", WIDTH, 720, opaque="true") as p:
        sky_and_sea(p)
        shore(p)
        for mirror in (False, True):
            with p.placed(WIDTH * mirror, mirror=mirror):
                palm(p)
                with p.placed(MIDDLE - 430, 600):
                    torch(p)
    with Picture("finale/flame", 64, 92, pivot="0.5 0.08") as p, p.placed(32, 86):
        flame = "M0 0C-34 0-30-34-16-50Q-14-40-8-38C-10-58-2-72 8-80 6-60 28-48 27-24Q26 0 0 0Z"
        p.fill(flame, p.gradient(RED.body, ORANGE.body, YELLOW.body), outline=3)
        with p.placed(0, -3, 0.55):
            p.fill(flame, "#fff6c0")


def hoard() -> None:
    """A great drum to dance on, in a heap of everything that the hero has gathered."""
    dice = random.Random(8)
    with Picture("finale/hoard", 520, 210, 1.2) as p, p.placed(260, 40):
        p.fill(ellipse(0, 142, 256, 24), "#7a4058", 0.5)
        p.solid("M-240 140Q-190 60-120 56H120Q190 60 240 140 0 170-240 140Z", YELLOW, 4, rim=12)
        drum = "M-112 0Q-128 60-104 118 0 146 104 118 128 60 112 0Z"
        p.fill(drum, p.gradient(RED.shade, RED.light, RED.body, RED.shade, axis='x2="1"'), outline=4.5)
        with p.inside(drum):
            p.line("M-120 20-90 112-58 36-28 124 0 40 28 124 58 36 90 112 120 20", "#fff3d3", 5, outline=2)
            p.line("M-120 8Q0 56 120 8", YELLOW.body, 16, outline=3)
        p.solid(ellipse(0, 0, 114, 26), SKIN, 4.5, rim=4)
        for side in (-1, 1):
            for x, y in ((140, 68), (172, 84), (136, 100), (200, 108), (166, 118), (226, 134), (190, 142), (126, 134), (84, 142), (30, 148)):
                with p.placed(side * x, y + dice.randint(-4, 4), 0.42, dice.randint(-40, 40)):
                    motifs.coin(p, 7)
            for x, y, turn in ((150, 40, 10), (196, 70, 40)):
                with p.placed(side * x, y, 0.72, side * turn, side < 0):
                    motifs.banana(p, 5)
        for x, y, paint in ((-156, 136, BLUE), (56, 140, GREEN), (158, 132, PURPLE), (-58, 142, RED)):
            with p.placed(x, y, 0.52, x / 8):
                motifs.gem(p, paint, 6)


def draw() -> None:
    backdrop()
    hoard()
