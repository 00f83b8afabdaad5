"""The inside of the shop's hut, and the shop's own widgets (assets/images/shop)."""

import motifs
from drawing import (BLUE, DARK_WOOD, GREEN, INK, JUNGLE, ORANGE, PURPLE, RED, WOOD, YELLOW, Paint, Picture, box,
                     circle, ellipse, polygon)

WIDTH, HEIGHT = 1800, 720
STAGE_X, STAGE_Y = 1058, 481  # Where the hero's feet are.
FLOOR = 455
BAMBOO = [Paint("#d9b65e", "#c79f48", "#a27a30"), Paint("#cfa952", "#bb913f", "#966e2a")]
VELVET = Paint("#3fc9d6", "#1f9ab8", "#156b93")
CANVAS = Paint("#fffdf3", "#fff3d9", "#e8cfa2")


def wall(p: Picture) -> None:
    p.fill(box(0, 0, WIDTH, HEIGHT), "#5a3818")
    for index, x in enumerate(range(0, WIDTH, 45)):
        paint = BAMBOO[index * 7 % 3 % 2]
        p.fill(box(x + 2, 0, 41, FLOOR), p.gradient(paint.body, paint.light, paint.body, paint.shade, axis='x2="1"'))
        for y in range(40 + index * 53 % 110, FLOOR, 140):
            p.line(f"M{x + 3} {y}q19 6 39 0", paint.shade, 5)
    p.fill(box(0, 0, WIDTH, FLOOR), p.gradient("#3b231499", "#3b231422", "#3b231455"))
    p.fill(box(0, FLOOR, WIDTH, HEIGHT - FLOOR), p.gradient(DARK_WOOD.body, WOOD.body, WOOD.light))
    for x in range(-300, WIDTH + 400, 90):
        p.line(f"M{x} {FLOOR}L{STAGE_X + (x - STAGE_X) * 1.55:.0f} {HEIGHT}", DARK_WOOD.shade, 3, 0.55)
    p.solid(box(-10, FLOOR - 22, WIDTH + 20, 26), DARK_WOOD, 3.5)


def shelf(p: Picture, x: float, y: float, width: float) -> None:
    for bracket in (x + 26, x + width - 26):
        p.solid(polygon([(bracket - 9, y), (bracket + 9, y), (bracket + 5, y + 44), (bracket - 5, y + 44)], 3),
                DARK_WOOD, 3.5)
    p.solid(box(x, y, width, 20, 7), WOOD, 4)


def jar(p: Picture, x: float, y: float, paint: Paint) -> None:
    with p.placed(x, y):
        p.solid(box(-11, -74, 22, 18, 4), WOOD, 3.5, rim=3)
        p.solid("M-13-58H13V-50Q30-42 30-22Q30 0 16 0H-16Q-30 0-30-22Q-30-42-13-50Z", paint, 3.5)
        p.shine("M-20-22Q-20-36-11-41", 4)


def wares(p: Picture) -> None:
    """What fills the sides of a wide screen."""
    for left in (130, 1290):
        for y, goods in ((215, "jars"), (350, "fruit")) if left < STAGE_X else ((215, "fruit"), (350, "jars")):
            for index in range(3):
                x = left + 48 + index * 82
                if goods == "jars":
                    jar(p, x, y - 2, (PURPLE, RED, BLUE)[index])
                    continue
                with p.placed(x, y - 34, 0.8):
                    motifs.banana(p) if index != 1 else motifs.gem(p, GREEN)
            shelf(p, left, y, 260)
    for x, y, scale in ((205, 515, 1.5), (335, 560, 1.6), (1470, 520, 1.5)):
        p.fill(ellipse(x, y + 42 * scale, 44 * scale, 11 * scale), INK, 0.3)
        with p.placed(x, y, scale):
            motifs.barrel(p, 3)
    with p.placed(1345, 500):
        p.fill(ellipse(0, 68, 52, 13), INK, 0.3)
        motifs.leaves(p, [(-58, 0.8, JUNGLE), (58, 0.8, JUNGLE), (-28, 1, GREEN), (28, 1, GREEN), (0, 1.15, JUNGLE)])
        p.solid(polygon([(-38, 4), (38, 4), (28, 68), (-28, 68)], 8), ORANGE, 4)
        p.solid(box(-44, -6, 88, 20, 7), ORANGE, 4, rim=4)


def stage(p: Picture) -> None:
    with p.placed(STAGE_X, 0):
        alcove = box(-185, -10, 370, FLOOR + 12)
        p.fill(alcove, p.gradient(VELVET.shade, VELVET.body), outline=4)
        with p.inside(alcove):
            for x in range(-170, 185, 38):
                p.line(f"M{x} 0Q{x + 6} 230 {x} {FLOOR}", VELVET.shade, 9, 0.45)
            p.fill(ellipse(0, 300, 230, 270), p.radial("#f4ffffdd", "#9ff3f088", "#3fc9d600"))
        for mirror in (False, True):
            with p.placed(mirror=mirror):
                p.solid("M-200 0H-112Q-118 190-176 290Q-158 370-160 462Q-182 470-200 460Z", RED, 4)
                p.line("M-142 40Q-146 190-184 280M-172 40Q-172 170-190 260M-184 310Q-176 380-180 452", RED.shade, 4, 0.7)
                p.solid(box(-204, 282, 36, 16, 8), YELLOW, 3, rim=3)
        p.fill(ellipse(0, STAGE_Y + 48, 165, 36), INK, 0.3)
        p.solid(f"M-138 {STAGE_Y}v36a138 34 0 0 0 276 0v-36Z", Paint(RED.body, RED.body, RED.shade), 4, rim=7)
        for x in (-112, -60, 0, 60, 112):
            p.fill(circle(x, STAGE_Y + 17 + 34 * (1 - (x / 138) ** 2) ** 0.5, 6), YELLOW.light, outline=2)
        p.solid(ellipse(0, STAGE_Y, 138, 34), YELLOW, 4)
        p.fill(ellipse(0, STAGE_Y - 1, 116, 25), p.radial("#e9b64a", "#ffe58a", "#fff6c4"))


def awning(p: Picture) -> None:
    p.fill(box(0, 0, WIDTH, 110), p.gradient("#3b231488", "#3b231455", "#3b231400"))
    for index, x in enumerate(range(STAGE_X % 76 - 114, WIDTH, 76)):
        p.solid(f"M{x} -10h76v50a38 30 0 0 1-76 0Z", CANVAS if index % 2 else RED, 3.5, rim=7)


def widgets() -> None:
    # Pale, because the game tints it green or khaki.
    with Picture("shop/sub_tab", 136, 100) as p:
        p.solid(box(5, 5, 126, 90, 24), Paint("#ffe6e6", "#ecbcaa", "#b4826e"), 4, rim=8)
    with Picture("shop/mark", 128, 128, border="44 44 44 44") as p:
        p.solid(box(5, 5, 118, 118, 30), YELLOW, 4, rim=3)
    with Picture("shop/eye", 100, 100, 0.8) as p:
        p.solid("M6 50Q50-2 94 50Q50 102 6 50Z", CANVAS, 5, rim=4)
        p.fill(circle(50, 50, 18), INK)
        p.fill(circle(56, 43, 6), "#fff")
    with Picture("shop/card", 128, 128, border="44 44 44 44") as p:
        p.solid(box(5, 5, 118, 118, 28), BLUE, 4, rim=6)
    with Picture("shop/banana", 130, 110, 2) as p:
        with p.placed(65, 55, 1.05):
            motifs.banana(p, 3)
    with Picture("shop/treasure", 150, 120, 1.8) as p:
        for x, y in ((75, 32), (52, 58), (98, 58), (30, 88), (120, 88), (75, 88)):
            with p.placed(x, y, 0.62):
                motifs.coin(p)


def draw() -> None:
    with Picture("shop/hut", WIDTH, HEIGHT, opaque="true") as p:
        for part in (wall, wares, stage, awning):
            part(p)
    widgets()
