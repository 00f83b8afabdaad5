"""The title logo and the reward props of the main menu (assets/images/menu)."""

import motifs
from drawing import (DARK_WOOD, GREEN, INK, JUNGLE, PURPLE, RED, WOOD, YELLOW, Picture, box, circle, ellipse, polygon,
                     star)

# The letters after the banana that stands for the C: (x, y of the baseline, tilt, pen stroke).
LETTERS = [
    (232, 192, -7, ellipse(0, -36, 30, 34)),
    (300, 182, -4, "M0 0V-70M0-36Q8-72 38-69"),
    (398, 178, -1, "M-27-70 0-2 27-70"),
    (488, 178, 2, "M-27-36H28C28-82-30-82-30-35-30-2 2 6 24-6"),
    (561, 182, 3, "M0-116V-16Q0 0 8 0"),
    (612, 187, 5, "M0-124V-16Q0 0 8 0"),
    (690, 196, 8, ellipse(-2, -36, 28, 34) + "M28-68V-14Q28 0 37 0"),
]
PEN = 31
BANANA = "M34-88C-30-112-82-62-80 0-78 64-18 102 54 70L62 52C6 62-28 40-30-2-31-40-6-66 38-66Z"


def lettering(p: Picture, drop: float, colour: str, spread: float) -> None:
    """One coat of paint over the whole word, `spread` pixels beyond the letters' edges."""
    with p.placed(132, 132 + drop, turn=-8):
        p.add(f'<path d="{BANANA}M32-86 56-94 62-76 36-68Z" fill="{colour}" stroke="{colour}" stroke-width="{2 * spread}"/>')
    for x, y, tilt, stroke in LETTERS:
        with p.placed(x, y + drop, turn=tilt):
            p.line(stroke, colour, PEN + 2 * spread)


def logo() -> None:
    with Picture("menu/logo", 820, 320) as p, p.placed(22, 22):
        for x, y, turn, scale in ((110, 150, -75, 1.22), (680, 165, 75, 1.1), (400, 130, 0, 1.2), (290, 200, 190, 0.9),
                                  (520, 196, 170, 0.9)):
            with p.placed(x, y, scale, turn):
                motifs.leaves(p, [(-62, 1, JUNGLE), (62, 1, JUNGLE), (0, 1.05, JUNGLE), (-30, 1, GREEN), (32, 1, GREEN)])
        for drop, colour, spread in ((12, INK, 15), (0, INK, 14), (9, "#c8560c", 6), (4, "#c8560c", 6), (0, "#fffbe0", 4)):
            lettering(p, drop, colour, spread)
        face = p.gradient("#fff38f", YELLOW.body, "#ff9d1f", axis='gradientUnits="userSpaceOnUse" x2="0" y1="-95" y2="16"')
        for x, y, tilt, stroke in LETTERS:
            with p.placed(x, y, turn=tilt):
                p.line(stroke, face, PEN)
        with p.placed(132, 132, turn=-8):
            p.fill("M32-86 56-94 62-76 36-68Z", "#7c9a2a")
            p.solid(BANANA, YELLOW, 0, rim=12)
            p.line("M30-76C-70-86-92 82 52 62", YELLOW.shade, 4, 0.7)
            p.fill("M54 70 62 52 50 54 44 74Z", DARK_WOOD.light)
            p.shine("M-67-12Q-63-58-22-80", 7, 0.85)
        p.shine("M200 146Q204 130 216 123M291 112V124M367 108l4 10M458 124Q464 108 476 104M562 66V88M618 63l-2 24"
                "M667 146Q672 130 684 125", 6, 0.9)
        with p.placed(738, 102, 0.62, 15):
            motifs.flower(p, RED)


def chest() -> None:
    with Picture("menu/chest", 160, 100, 1.2) as p:
        body = polygon([(10, 8), (150, 8), (142, 93), (18, 93)], 9)
        p.solid(body, WOOD, 4.5, rim=8)
        p.line("M14 42H146M17 66H143", WOOD.shade, 2.5)
        for x in (26, 116):
            p.solid(box(x, 8, 18, 85, 2), YELLOW, 3, rim=5)
            motifs.nail(p, x + 9, 74, 3.5)
        p.solid(box(6, 6, 148, 16, 6), YELLOW, 3.5, rim=4)
        p.solid("M63 8H97V34Q97 50 80 54 63 50 63 34Z", YELLOW, 3.5, rim=4)
        p.fill(circle(80, 26, 6) + "M78 28H82L85 41H75Z", INK)
    with Picture("menu/chest_lid", 160, 70, 1.2, pivot="0.5 0") as p:
        lid = "M10 64C8 22 22 7 48 7H112C138 7 152 22 150 64Z"
        p.solid(lid, WOOD, 4.5)
        with p.inside(lid):
            p.line("M10 26H150M10 45H150", WOOD.shade, 2.5)
            for x in (26, 116):
                p.solid(box(x, 0, 18, 70), YELLOW, 3, rim=0)
        p.shine("M54 15H106", 4, 0.45)
        p.solid(box(6, 53, 148, 13, 6), YELLOW, 3.5, rim=3)
    with Picture("menu/chest_coins", 140, 64, 1.2) as p:
        for x, y in ((70, 20), (48, 28), (92, 28), (24, 44), (116, 44), (46, 46), (94, 46), (70, 42)):
            with p.placed(x, y, 0.36, x - 70):
                motifs.coin(p, 7)


def mystery_box() -> None:
    with Picture("menu/box", 120, 100, 1.4) as p:
        p.solid(box(10, 6, 100, 88, 10), PURPLE, 4.5, rim=8)
        p.fill(star(26, 72, 8, 3, tips=4) + star(95, 36, 7, 2.5, tips=4), "#fff", 0.8)
        p.line("M46 40C46 22 75 22 75 40 75 50 60 50 60 61M60 78v0.1", YELLOW.body, 10, outline=3.5)
    with Picture("menu/box_lid", 130, 70, 1.4) as p, p.placed(65, 42):
        for mirror in (False, True):
            with p.placed(mirror=mirror):
                p.solid("M0-2C-12-48-56-38-42-12Q-34 0 0-2Z", YELLOW, 4, rim=4)
        p.solid(box(-59, -4, 118, 27, 8), PURPLE, 4.5)
        p.solid(box(-11, -9, 22, 32, 4), YELLOW, 3)


def draw() -> None:
    for family in (logo, chest, mystery_box):
        family()
