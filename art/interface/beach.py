"""The layers of the beach behind the main menu (assets/images/beach), in pixels of a 1600 x 720 screen."""

import random

import motifs
from drawing import (GREEN, INK, JUNGLE, ORANGE, PURPLE, RED, WOOD, Paint, Picture, box, circle, ellipse, pair,
                     polar, star)

WIDTH = 1600
ROCK = Paint("#d3c6bb", "#a8988f", "#7c6b69")


def sky_and_sea() -> None:
    with Picture("beach/sky", WIDTH, 400, 0.25, opaque="true") as p:
        p.fill(box(0, 0, WIDTH, 400), p.gradient("#1e9be8", "#55c6f5", "#a5e9fb", "#fff6d2"))
        p.fill(ellipse(800, 250, 620, 330), p.radial("#fffbe0d0", "#fffbe050", "#fffbe000"))
    dice = random.Random(2)
    with Picture("beach/sea", WIDTH, 220, 0.5, opaque="true") as p:
        p.fill(box(0, 0, WIDTH, 220), p.gradient("#1a9fdc", "#27c0e6", "#5fe3dc", "#a9f5dc"))
        p.fill(ellipse(800, 10, 420, 70), p.radial("#ffffff90", "#ffffff00"))
        for _ in range(70):
            y = dice.randint(8, 150)
            p.shine(f"M{dice.randint(0, WIDTH)} {y}h{dice.randint(14, 34) + y // 3}", 2.5 + y / 50, 0.35)
    with Picture("beach/cloud", 320, 130, 0.75) as p:
        puffs = box(10, 78, 300, 46, 23) + circle(78, 80, 38) + circle(146, 60, 54) + circle(216, 76, 42)
        p.solid(puffs, Paint("#fff", "#fff", "#cdeefc"), 0, rim=14)


def far_palm(p: Picture, x: float, y: float, scale: float, colour: str) -> None:
    with p.placed(x, y, abs(scale), mirror=scale < 0):
        p.line("M0 0Q0-24 9-44", colour, 4)
        p.fill("M9-44Q-8-56-20-38-4-46 9-44Q-8-44-10-24-2-38 9-44Q2-62-10-60 4-54 9-44Q18-64 32-56 18-54 9-44"
               "Q30-52 38-34 24-44 9-44Q26-40 26-22 20-36 9-44Z", colour)


def islands() -> None:
    with Picture("beach/volcano", 560, 220, 0.8, pivot="0.5 0.05") as p:
        cone = "M90 206Q210 150 252 30Q284 18 318 30Q360 150 490 206Z"
        p.fill(cone, p.gradient("#9a9ad0", "#7fb4cf"))
        with p.inside(cone):
            p.fill("M296 20Q300 120 350 210H520V20Z", "#5c6fb0", 0.3)
            p.fill("M240 20H330V52Q318 44 312 70 304 80 298 56 288 46 282 86 274 96 270 60 262 48 240 60Z", "#ffb08a")
        p.fill("M10 208Q60 150 130 168 170 132 230 160 290 140 340 166 410 130 460 172 520 164 550 208Z",
               p.gradient("#6fd092", "#3fae8f"))
        for x, y, scale in ((84, 172, -0.8), (112, 170, 1), (440, 166, 0.9)):
            far_palm(p, x, y, scale, "#35a283")
        p.fill(ellipse(280, 209, 278, 7), "#fdeec8")
    with Picture("beach/island", 420, 150, 0.8, pivot="0.5 0.07") as p:
        p.fill("M70 138Q84 30 130 24T186 90Q210 50 244 58T300 138Z", p.gradient("#8fd6c0", "#62b7b4"))
        p.fill("M14 140Q60 92 130 112 190 84 250 110 340 86 404 140Z", p.gradient("#6fd092", "#3fae8f"))
        for x, y, scale in ((318, 110, 1), (296, 108, -0.75), (70, 114, -0.7)):
            far_palm(p, x, y, scale, "#35a283")
        p.fill(ellipse(210, 141, 208, 6), "#fdeec8")


def shore() -> None:
    edge = "M0 34C160 10 300 22 460 44S760 76 940 62 1380 4 1600 26"
    with Picture("beach/surf", WIDTH, 100, 0.5) as p:
        p.line(edge, "#fff", 34, 0.35)
        with p.placed(0, 8):
            p.add(f'<path d="{edge}" fill="none" stroke="#fff" stroke-width="24" stroke-dasharray="46 16 20 18"/>')
    dice = random.Random(5)
    with Picture("beach/sand", WIDTH, 220, 0.8) as p:
        p.fill(f"{edge}V220H0Z", "#ecc77f")
        with p.placed(0, 14):
            p.fill(f"{edge}V220H0Z", p.gradient("#fff0bd", "#ffe29a", "#f6c56c"))
        for _ in range(90):
            p.fill(ellipse(dice.randint(0, WIDTH), dice.randint(96, 216), dice.randint(2, 6), 2), "#dda552", 0.55)
        p.line("M690 150q40-12 90-4M900 186q50-12 110-2M1090 110q40-10 80-4M300 120q40-10 80-4", "#e6b465", 4, 0.7)
        with p.placed(820, 176, turn=-10), p.group('transform="scale(1 0.66)"'):
            p.solid(star(0, 0, 32, 14, rounding=8), RED, 3.5)
            p.fill("".join(circle(*polar(0, -2, 13, turn), 2.2) for turn in range(0, 360, 72)), "#ffe1c4")
        with p.placed(1010, 150, turn=14):
            p.solid("M-7 12-21-4C-20-26 20-26 21-4L7 12Z", Paint("#fff", "#ffd3dc", "#f0a0b4"), 3, rim=3)
            p.line("M0 8V-16M-3 8-11-12M3 8 11-12", "#e58aa2", 2)


def frond(p: Picture, paint: Paint) -> None:
    """A palm leaf that arches to the right of the origin."""
    shape = ("M0 0C50-74 170-80 240 30L204 6 200-14 186 0 152-10 146-32 132-12 100-10 92-32 80-6Q40-4 0 0Z")
    p.solid(shape, paint, 4, rim=7)
    p.line("M8-5C70-56 160-62 222 8", paint.shade, 3, 0.8)


def palm() -> None:
    with Picture("beach/palm_trunk", 200, 500, pivot="0.25 0") as p:
        for i in range(10):
            rise = i / 9
            with p.placed(50 + 112 * rise ** 1.7, 462 - 424 * rise, 1 - 0.32 * rise, 3 + 22 * rise):
                ring = "M-29 30-35-32Q0-42 35-32L29 30Q0 42-29 30Z"
                p.fill(ring, p.gradient(WOOD.body, WOOD.light, WOOD.body, WOOD.shade, axis='x2="1"'), outline=4.5)
    with Picture("beach/palm_crown", 520, 340, 0.9, pivot="0.5 0.44") as p, p.placed(260, 190):
        for turn, scale, paint in ((-42, 0.8, JUNGLE), (46, 0.66, JUNGLE), (-14, 1, GREEN), (20, 0.9, GREEN)):
            for mirror in (False, True):
                with p.placed(0, 0, scale, -turn + 5 if mirror else turn, mirror):
                    frond(p, paint)
        for x, y in ((-22, 12), (22, 14), (0, 30)):
            p.solid(circle(x, y, 20), Paint("#a8683a", "#7d4522", "#562d14"))
            p.shine(f"M{pair((x - 11, y - 5))}q2-6 8-8", 3, 0.4)


def undergrowth() -> None:
    with Picture("beach/bush", 420, 240, pivot="0.5 0.1") as p:
        with p.placed(210, 232):
            motifs.leaves(p, [(-66, 2, JUNGLE), (68, 2, JUNGLE), (-22, 2.25, JUNGLE), (26, 2.15, JUNGLE), (-46, 1.7, GREEN),
                              (48, 1.65, GREEN), (2, 1.7, GREEN)], 4)
        for x, y, scale, paint in ((140, 160, 0.66, RED), (268, 176, 0.5, ORANGE)):
            with p.placed(x, y, scale, x):
                motifs.flower(p, paint)
    with Picture("beach/rock", 340, 160) as p:
        p.fill(ellipse(170, 138, 168, 20), "#b9743a", 0.35)
        top = "M40 132C24 80 44 26 96 18 150 8 210 10 240 24 276 44 284 96 272 134Q160 154 40 132Z"
        p.solid(top, ROCK, 4.5, rim=16)
        with p.inside(top):
            p.solid("M20 0H300V50Q270 66 252 50 236 76 208 56 180 70 160 54 130 78 108 56 80 72 64 54 44 66 20 56Z", GREEN, 3)
        p.line("M82 92l16 12-4 16M220 88l-12 16", ROCK.shade, 3.5)
        p.solid("M248 140C244 104 290 92 308 112Q320 128 314 140 280 150 248 140Z", ROCK, 4, rim=8)
        for x, y in ((52, 142), (304, 146)):
            with p.placed(x, y, 0.42):
                motifs.leaves(p, [(-50, 0.9, JUNGLE), (46, 0.8, JUNGLE), (-4, 1.1, GREEN)], 8)


def wildlife() -> None:
    with Picture("beach/gull", 60, 24) as p:
        p.line("M4 14Q18-2 30 18 42-2 56 14", "#fff", 5)
    for name, paint in (("orange", ORANGE), ("purple", PURPLE)):
        with Picture(f"beach/butterfly_{name}", 64, 56) as p:
            for mirror in (False, True):
                with p.placed(32, 29, mirror=mirror):
                    p.solid("M0 0C22-4 28 16 16 22Q4 24 0 0Z", paint, 2.5, rim=3)
                    p.solid("M0 2C2-30 32-28 28-10Q24 4 0 2Z", paint, 2.5, rim=3)
                    p.fill(circle(18, -12, 4) + circle(13, 12, 2.6), "#fff8e0")
            p.line("M32 20V40", INK, 6)


def draw() -> None:
    for family in (sky_and_sea, islands, shore, palm, undergrowth, wildlife):
        family()
