"""The backdrop of the fast hero's title menu and loading screen (assets/images/kelvane), in pixels of a 1600 x 720
screen: a morning sky over far mesas, green hills that a grind rail winds across, and the grassy ledge he stands on."""

import math
import random

from drawing import GREEN, JUNGLE, STEEL, Paint, Picture, box, circle, ellipse, polygon

WIDTH = 1600
PEBBLE = "#f7b38a"
LEDGE_EARTH = Paint("#e9a866", "#c27a3d", "#8e5128")


def sky() -> None:
    with Picture("kelvane/sky", WIDTH, 720, 0.25, opaque="true") as p:
        p.fill(box(0, 0, WIDTH, 720), p.gradient("#1b8fe0", "#47b8f2", "#8fdcf8", "#ffe9b8"))
        p.fill(ellipse(1180, 250, 520, 300), p.radial("#fff6c8e0", "#fff6c860", "#fff6c800"))
        p.fill(circle(1180, 250, 70), "#fffbe6", 0.9)
        # Far mesas, paler with distance: a sunlit top, banded sides and a shaded flank away from the sun.
        for x, base, width, height, far in ((150, 560, 300, 270, 0), (960, 560, 360, 240, 0), (520, 580, 320, 200, 1),
                                            (1400, 575, 280, 210, 1)):
            top = base - height
            outline = [(x - width / 2, base), (x - width / 3, top), (x + width / 3, top), (x + width / 2, base)]
            shape = polygon(outline, 18)
            p.fill(shape, ("#d9a6b8", "#e6bfca")[far])
            with p.inside(shape):
                p.fill(box(x - width / 2, top, width, 22), ("#f6d3c4", "#f8e0d6")[far])
                for band in range(1, 4):
                    p.fill(box(x - width / 2, top + band * height / 4, width, 8), ("#c98fa6", "#dcb0be")[far], 0.6)
                p.fill(polygon([(x - width / 8, top), (x - width / 3, top), (x - width / 2, base), (x - width / 4, base)]),
                       "#b07896", 0.35)
        p.fill(box(0, 560, WIDTH, 160), p.gradient("#b7dcef", "#ffe9b8"))


def hills() -> None:
    """Two rows of hills and a rail on posts that rides over them; transparent above."""
    with Picture("kelvane/hills", WIDTH, 360, 0.5, pivot="0.5 0") as p:
        far = "M0 150C140 90 260 80 400 130S640 70 800 110 1100 60 1260 120 1500 90 1600 110V360H0Z"
        p.fill(far, p.gradient("#7fd68a", "#52b878"), outline=3)
        near = "M0 230C180 170 330 180 520 220S820 170 1000 200 1340 150 1600 210V360H0Z"
        p.solid(near, JUNGLE, outline=4, rim=10)
        with p.inside(near):
            for x in range(40, WIDTH, 160):
                p.fill(ellipse(x, 250 + 20 * ((x // 160) % 2), 70, 14), GREEN.light, 0.35)
        rail = "M-20 150C200 60 420 140 640 100S1000 30 1220 80 1500 140 1620 90"
        for x, y in ((120, 98), (360, 118), (620, 102), (880, 64), (1140, 66), (1400, 112)):
            p.line(f"M{x} {y + 6}V{y + 110}", "#8b96a6", 8, outline=3)
        p.line(rail, STEEL.shade, 14, outline=4)
        p.line(rail, STEEL.light, 5)


def ledge() -> None:
    """The grassy ledge across the bottom of the screen, with a few flowers and pebbles."""
    dice = random.Random(4)
    with Picture("kelvane/ledge", WIDTH, 160, 0.5, pivot="0.5 0") as p:
        earth = "M0 60C220 40 520 54 800 48S1340 36 1600 56V160H0Z"
        p.solid(earth, LEDGE_EARTH, outline=5, rim=12)
        grass = "M0 34C220 18 520 30 800 24S1340 14 1600 32V78C1340 60 1100 76 800 70S240 62 0 82Z"
        p.solid(grass, GREEN, outline=5, rim=9)
        for _ in range(9):
            x = dice.randint(40, WIDTH - 40)
            p.fill(ellipse(x, dice.randint(104, 140), dice.randint(16, 30), dice.randint(8, 13)), PEBBLE,
                   outline=3)
        for _ in range(12):
            x, y = dice.randint(30, WIDTH - 30), dice.randint(30, 52)
            colour = dice.choice(("#fff", "#ffd43b", "#ff8d7c"))
            p.line(f"M{x} {y + 16}V{y}", JUNGLE.shade, 3)
            for dx, dy in ((-6, 0), (6, 0), (0, -6), (0, 6)):
                p.fill(circle(x + dx, y + dy, 5), colour, outline=1.5)
            p.fill(circle(x, y, 4), "#ff9426")


def badge() -> None:
    """A round glowing badge for the loading screen's corner, behind the spinning star."""
    with Picture("kelvane/badge", 200, 200, 0.8) as p:
        p.fill(circle(100, 100, 96), p.radial("#fff6c8", "#ffd43b", "#ff9426"), outline=5)
        for step in range(12):
            turn = step * math.pi / 6
            p.line(f"M100 100L{100 + 80 * math.cos(turn):.1f} {100 + 80 * math.sin(turn):.1f}", "#fff8d0", 10, 0.5)
        p.fill(circle(100, 100, 62), "#ffb02e", outline=4)
        p.shine("M52 70Q70 40 104 36", 8, 0.8)


def draw() -> None:
    sky()
    hills()
    ledge()
    badge()


if __name__ == "__main__":
    draw()
