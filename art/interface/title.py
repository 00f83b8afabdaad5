"""The title logo and the reward props of the main menu (assets/images/menu)."""

import motifs
from drawing import (DARK_WOOD, GREEN, INK, JUNGLE, PURPLE, RED, WOOD, YELLOW, Paint, Picture, box, circle, ellipse,
                     polar, polygon, star)

# The letters after the banana that stands for the C: (x, y of the baseline, tilt, pen stroke).
LETTERS = [
    (232, 190, -7, ellipse(0, -36, 30, 35)),
    (302, 182, -4, "M0 0V-70M0-36Q8-72 38-69"),
    (402, 178, -1, "M-27-70 0-2 27-70"),
    (494, 178, 2, "M-29-29 29-41C24-88-32-82-32-35-32 0 2 10 27-1"),
    (566, 182, 3, "M0-116V-16Q0 0 8 0"),
    (616, 187, 5, "M0-124V-16Q0 0 8 0"),
    (694, 196, 8, ellipse(-2, -36, 30, 35) + "M28-68V-14Q28 0 37 0"),
]
PEN = 26
BANANA = "M34-88C-30-112-82-62-80 0-78 64-18 102 54 70L62 52C6 62-28 40-30-2-31-40-6-66 38-66Z"


def lettering(p: Picture, drop: float, colour: str, spread: float) -> None:
    """One coat of paint over the whole word, `spread` pixels beyond the letters' edges."""
    with p.placed(118, 132 + drop, turn=-8):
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
        for drop, colour, spread in ((11, INK, 13), (0, INK, 12), (8, "#c8560c", 3), (4, "#c8560c", 3), (0, "#fffbe0", 3)):
            lettering(p, drop, colour, spread)
        face = p.gradient("#fff38f", YELLOW.body, "#ff9d1f", axis='gradientUnits="userSpaceOnUse" x2="0" y1="-95" y2="16"')
        for x, y, tilt, stroke in LETTERS:
            with p.placed(x, y, turn=tilt):
                p.line(stroke, face, PEN)
        with p.placed(118, 132, turn=-8):
            p.fill("M32-86 56-94 62-76 36-68Z", "#7c9a2a")
            p.solid(BANANA, YELLOW, 0, rim=12)
            p.line("M30-76C-70-86-92 82 52 62", YELLOW.shade, 4, 0.7)
            p.fill("M54 70 62 52 50 54 44 74Z", DARK_WOOD.light)
            p.shine("M-67-12Q-63-58-22-80", 7, 0.85)
        p.shine("M196 146Q200 128 213 119M294 111l1 12M372 108l4 10M464 122Q470 106 483 101M569 65l-1 22M624 62l-2 24"
                "M668 146Q673 128 686 122", 5, 0.9)
        with p.placed(748, 92, 0.56, 15):
            motifs.flower(p, RED)


def play_button() -> None:
    with Picture("menu/play", 300, 260) as p, p.placed(150, 126):
        motifs.leaves(p, [(turn * side, scale, paint) for side in (-1, 1)
                          for turn, scale, paint in ((72, 1.36, JUNGLE), (132, 1.4, JUNGLE), (102, 1.42, GREEN))])
        p.solid(circle(0, 0, 104), WOOD, 5.5, rim=8)
        for turn in range(0, 360, 45):
            motifs.nail(p, *polar(0, -2, 94, turn + 22.5), 3.5)
        p.solid(circle(0, -2, 83), GREEN, 4, rim=12)
        p.fill("M-71-16A72 72 0 0 1 71-16Q0-40-71-16Z", p.gradient("#ffffff80", "#ffffff10"))
        p.shine("M-58-40Q-49-58-32-66", 8, 0.8)
        p.solid(polygon([(-32, -58), (60, -5), (-32, 48)], 17), Paint("#fff", "#fff", "#ffe2a8"), 5.5, rim=7)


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
    for family in (logo, play_button, chest, mystery_box):
        family()
