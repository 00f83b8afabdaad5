"""Panels, buttons and ornaments (assets/images/ui) and the door of the loading curtain."""

import random

from drawing import (BLUE, DARK_WOOD, GREEN, GREY, INK, JUNGLE, ORANGE, PARCHMENT, RED, SKIN, WOOD, YELLOW, Paint,
                     Picture, box, circle, ellipse, polar, polygon, star)
from motifs import flower, leaf, leaves, nail

BUTTON_PAINTS = {"green": GREEN, "orange": ORANGE, "blue": BLUE, "red": RED, "grey": GREY}


def panel() -> None:
    with Picture("ui/panel", 256, 256, border="80 80 80 80") as p:
        p.fill(box(4, 14, 248, 241, 44), "#000", 0.25)
        p.solid(box(8, 8, 240, 234, 38), WOOD, 5, rim=8)
        p.shine("M52 14H204", 4, 0.35)
        p.line("M60 24H130M150 21H200M19 70V140M23 156V190M236 64V110M232 126V186M64 227H110M128 224H196",
               WOOD.shade, 2, 0.55)
        sheet = box(35, 35, 186, 177, 20)
        p.fill(sheet, p.gradient(PARCHMENT.light, PARCHMENT.body, "#f8e0ab"), outline=4)
        with p.inside(sheet):
            p.line(box(35, 38, 186, 176, 20), "#d9a85e", 14, 0.3)
        for x, y, turn in ((8, 8, 0), (248, 8, 90), (248, 242, 180), (8, 242, 270)):
            with p.placed(x, y, turn=turn):
                p.fill("M-1 58V36A37 37 0 0 1 36-1H58Q62-1 62 4V24Q62 29 57 29H46Q29 29 29 46V57Q29 62 24 62H4Q-1 62-1 58Z",
                       DARK_WOOD.light, outline=4)
                nail(p, 21, 21, 6)


def boards() -> None:
    with Picture("ui/inset", 96, 96, border="32 32 32 32") as p:
        p.fill(box(2, 5, 92, 89, 22), "#fffdf2")
        p.fill(box(2, 2, 92, 89, 22), "#cfa262")
        p.fill(box(4, 8, 88, 81, 20), "#eed29b")
    with Picture("ui/plank", 256, 96, border="48 36 48 36") as p:
        shape = polygon([(7, 7), (249, 7), (250, 26), (242, 30), (250, 34), (249, 87), (7, 87), (6, 70), (15, 66),
                         (6, 62)], 9)
        p.solid(shape, WOOD, 4.5, rim=8)
        p.line("M50 25Q90 21 140 26M160 24H208M48 68Q80 72 116 68M136 66Q170 62 210 68", WOOD.shade, 2.2, 0.45)
        p.shine("M22 13H234", 3.5, 0.35)
        for x in (26, 230):
            nail(p, x, 24, 4.5)
    with Picture("ui/ribbon", 384, 112, border="104 0 104 0") as p:
        for x, mirror in ((0, False), (384, True)):
            with p.placed(x, mirror=mirror):
                p.solid(polygon([(6, 34), (92, 34), (92, 105), (6, 105), (28, 70)], 5),
                        Paint(RED.body, "#d63a42", RED.shade), 4.5)
                p.fill("M56 86H92V105Z", "#7d1a2a", outline=3)
        p.solid(box(54, 6, 276, 82, 12), RED, 4.5, rim=7)
        p.line("M68 16H316M68 72H316", YELLOW.body, 2.5, 0.85)
    for name, edge, well in (("pill", WOOD, ("#3f2210", "#6b3c1c")), ("pill_goal", YELLOW, ("#123c78", "#1f6fb5"))):
        with Picture(f"ui/{name}", 128, 64, border="32 0 32 0") as p:
            p.solid(box(4, 4, 120, 56, 28), edge, 3.5, rim=3)
            p.fill(box(10, 10, 108, 43, 21.5), p.gradient(*well))
    with Picture("ui/bubble", 128, 128, border="44 44 44 44") as p:
        p.solid(box(5, 5, 118, 118, 32), Paint("#fff", "#fffaf0", PARCHMENT.shade), 4, rim=6)
    for name, paint in (("row", Paint("#fffdf3", "#fff3d3", "#e6bf7e")), ("row_on", Paint("#e9ffb8", "#c4f07a", "#7fc23a"))):
        with Picture(f"ui/{name}", 128, 96, border="32 32 32 32") as p:
            p.solid(box(4, 4, 120, 88, 22), paint, 3.5, rim=7)
    with Picture("ui/row_picture", 192, 96, border="144 32 32 32") as p:
        shape = box(4, 4, 184, 88, 22)
        p.solid(shape, Paint("#fff", "#fffaf0", "#e6bf7e"), 3.5, rim=7)
        with p.inside(shape):
            p.solid(box(0, -8, 128, 100), Paint("#c8f6ff", "#8fe0fa", BLUE.body), 3, rim=7)
    for name, paint in (("tab_on", Paint("#ffe27a", "#ffb833", ORANGE.body)), ("tab_off", DARK_WOOD)):
        with Picture(f"ui/{name}", 128, 96, border="36 36 36 24") as p:
            p.solid("M5 84V32Q5 5 32 5H96Q123 5 123 32V84Q123 91 116 91H12Q5 91 5 84Z", paint, 4, rim=6)
            p.shine("M15 30Q16 14 32 14H96", 4, 0.4)


def buttons() -> None:
    for name, paint in BUTTON_PAINTS.items():
        with Picture(f"ui/round_{name}", 150, 150) as p:
            p.fill(circle(75, 79, 70), "#000", 0.22)
            p.solid(circle(75, 73, 66), WOOD, 5, rim=5)
            face = circle(75, 71, 54)
            p.solid(face, paint, 3, rim=8)
            p.fill("M30 62A46 46 0 0 1 120 62Q75 46 30 62Z", p.gradient("#ffffff80", "#ffffff10"))
            p.shine("M38 46Q44 35 55 30", 5.5, 0.8)
        with Picture(f"ui/wide_{name}", 160, 100, border="48 40 48 44") as p:
            p.fill(box(2, 12, 156, 87, 36), "#000", 0.22)
            p.solid(box(6, 6, 148, 83, 31), paint, 4.5, rim=11)
            p.fill("M15 40Q15 12 42 12H118Q145 12 145 40Z", p.gradient("#ffffff70", "#ffffff14"))
            p.shine("M19 31Q22 20 33 17", 5, 0.85)


def gauges() -> None:
    with Picture("ui/bar_frame", 128, 56, border="28 0 28 0") as p:
        p.solid(box(4, 4, 120, 48, 16), WOOD, 3.5, rim=3)
        p.fill(box(10, 10, 108, 35, 9), p.gradient("#3f2210", "#6b3c1c"))
    with Picture("ui/bar_fill", 64, 32, border="10 0 10 0", pivot="0 0.5") as p:
        p.solid(box(0, 0, 64, 32, 7), GREEN, 0, rim=5)
        p.shine("M8 7H56", 5, 0.45)
    with Picture("ui/badge", 110, 110) as p:
        p.solid(star(55, 55, 53, 41, tips=12, rounding=5), RED, 4, rim=4)
        p.line(circle(55, 54, 35), "#fff", 2, 0.45)
    with Picture("ui/medallion", 130, 130) as p:
        p.solid(circle(65, 65, 59), YELLOW, 4.5, rim=4)
        p.fill(circle(65, 64, 49), p.radial("#c8f6ff", BLUE.light, BLUE.body), outline=2.5)


def controls() -> None:
    """The on-screen stick, which sits over the scenery, so its pad lets the course show through."""
    with Picture("ui/stick_pad", 256, 256) as p:
        p.fill(circle(128, 128, 120), p.radial("#1d2a3a30", "#1d2a3a48", "#1d2a3a70"), outline=5)
        p.line(circle(128, 128, 100), "#ffffff", 3, 0.35)
        for turn in (0, 90, 180, 270):
            with p.placed(128, 128, turn=turn):
                p.fill(polygon([(0, -112), (18, -88), (-18, -88)], 5), "#ffffff", 0.8, outline=3)
    with Picture("ui/stick_knob", 128, 128) as p:
        p.fill(circle(64, 70, 58), "#000", 0.25)
        p.solid(circle(64, 64, 56), YELLOW, 5, rim=8)
        p.line(circle(64, 62, 36), YELLOW.shade, 4, 0.6)
        p.shine("M32 42Q38 28 52 23", 6, 0.8)
    # Shown in part, and stretched to any length: a band with no ends of its own.
    with Picture("ui/gauge_fill", 16, 32) as p:
        p.fill(box(0, 0, 16, 32), p.gradient(GREEN.light, GREEN.body, GREEN.body, GREEN.shade))
        p.fill(box(0, 6, 16, 4), "#fff", 0.45)
    with Picture("ui/slider_knob", 96, 96) as p:
        p.fill(circle(48, 53, 40), "#000", 0.22)
        p.solid(circle(48, 48, 38), ORANGE, 4.5, rim=6)
        p.line("M38 36V58M48 34V60M58 36V58", ORANGE.shade, 4, 0.8)
        p.shine("M26 36Q30 24 42 20", 5, 0.75)


def ornaments() -> None:
    with Picture("ui/leaf", 72, 112) as p, p.placed(36, 107):
        leaf(p)
    with Picture("ui/leaves_corner", 200, 200) as p, p.placed(110, 110):
        leaves(p, [(-150, 0.82, JUNGLE), (60, 0.82, JUNGLE), (-45, 1.05, JUNGLE), (-98, 1, GREEN), (8, 1, GREEN)])
        with p.placed(-8, -8, 0.62, 12):
            flower(p, RED)
    with Picture("ui/leaves_fan", 280, 152) as p, p.placed(140, 104):
        leaves(p, [(-88, 1.25, JUNGLE), (88, 1.25, JUNGLE), (-58, 1.15, GREEN), (58, 1.15, GREEN), (-28, 1, JUNGLE),
                   (28, 1, JUNGLE), (0, 0.96, GREEN)])


def lights() -> None:
    """White shapes for a scene to tint."""
    with Picture("ui/rays", 256, 256) as p:
        beams = (polygon([(128, 128), polar(128, 128, 130, turn - 8), polar(128, 128, 130, turn + 8)])
                 for turn in range(0, 360, 30))
        p.fill("".join(beams), p.radial("#ffffff", "#ffffffa0", "#ffffff00"))
    with Picture("ui/glow", 96, 96) as p:
        p.fill(circle(48, 48, 48), p.radial("#ffffff", "#ffffffc0", "#ffffff40", "#ffffff00"))
    with Picture("ui/sparkle", 48, 48) as p:
        p.fill("M24 1Q27 21 47 24 27 27 24 47 21 27 1 24 21 21 24 1Z", "#fff")
    with Picture("ui/white", 8, 8, opaque="true") as p:
        p.fill(box(0, 0, 8, 8), "#fff")
    with Picture("ui/rounded", 64, 64, border="24 24 24 24") as p:
        p.fill(box(1, 1, 62, 62, 22), "#fff")


def door_emblem(p: Picture) -> None:
    """A golden sun with a carved monkey's face; it is symmetrical, so each leaf carries half."""
    leaves(p, [(-turn, 2.05, JUNGLE) for turn in range(18, 180, 36)], 4)
    leaves(p, [(-turn, 1.8, GREEN) for turn in range(0, 181, 36)], 4)
    p.solid(star(0, 0, 150, 122, tips=16, rounding=9), YELLOW, 5, rim=6)
    p.fill(circle(0, 0, 108), p.radial("#7fe3ff", BLUE.body, BLUE.shade), outline=4)
    p.solid(circle(-74, 0, 24), WOOD)
    p.fill(circle(-75, -1, 13), SKIN.shade)
    p.solid("M0-92Q-6-76-10-72L-24-82-22-68C-90-50-84 72 0 74H30V-92Z", WOOD)
    p.solid("M0-30C-16-60-66-40-47 6-68 34-44 66 0 66H30V-30Z", SKIN, 0, rim=4)
    p.fill(ellipse(-22, -10, 9, 13), INK)
    p.fill(circle(-24, -15, 3.5), "#fff")
    p.fill(ellipse(-7, 14, 3, 2.4), INK)
    p.fill("M-32 27Q0 36 32 27 26 54 0 54-26 54-32 27Z", INK)
    p.fill("M-15 49Q0 38 15 49 0 56-15 49Z", RED.body)


def door() -> None:
    """The left leaf; the right one is its mirror image."""
    side, plank = 800, 100
    dice = random.Random(4)
    with Picture("curtain/door_leaf", side, side, opaque="true", pivot="1 0.5") as p:
        p.fill(box(0, 0, side, side), INK)
        for x in range(-60, side, plank):
            tone = dice.choice(["#b9743a", "#c47f41", "#ae6a33"])
            p.fill(box(x + 2, 0, plank - 4, side), p.gradient("#d4934f", tone, tone, tone, "#9a5a2a", axis='x2="1"'))
            for _ in range(7):
                start = f"M{x + dice.randint(16, 84)} {dice.randint(-60, side)}"
                p.line(f"{start}q{dice.randint(-8, 8)} 50 0 {dice.randint(80, 190)}", WOOD.shade, 2.5, 0.4)
            p.line(ellipse(x + dice.randint(34, 66), dice.randint(230, 570), 8, 15), WOOD.shade, 3, 0.55)
        for y in (130, 606):
            p.fill(box(0, y + 60, side, 20), "#000", 0.2)
            p.solid(box(-10, y, side + 20, 64), DARK_WOOD, 4.5, rim=8)
            for x in range(90, side - 60, plank):
                nail(p, x, y + 29, 8)
        p.fill(box(side - 44, -10, 41, side + 20), p.gradient(*DARK_WOOD, axis='x2="1"'), outline=4)
        p.line("M-10 96Q110 190 230 110T470 104 700 40", JUNGLE.body, 9, outline=3.5)
        for i, (x, y) in enumerate(((40, 126), (110, 144), (180, 134), (262, 92), (340, 72), (420, 84), (500, 116),
                                    (580, 116), (650, 82))):
            with p.placed(x, y):
                leaves(p, [(165 + dice.randint(-25, 35), 0.62, GREEN), (dice.randint(10, 70), 0.5, (JUNGLE, GREEN)[i % 2])])
        for x, y, scale in ((40, 810, 1.5), (270, 790, 1.3), (480, 820, 1.15)):
            with p.placed(x, y, scale):
                leaves(p, [(-60, 1.2, JUNGLE), (62, 1.2, JUNGLE), (0, 1.45, JUNGLE), (-30, 1.15, GREEN), (32, 1.1, GREEN)], 3)
        for x, y in ((420, 86), (300, 706)):
            with p.placed(x, y, 0.55):
                flower(p, RED)
        with p.placed(side, side / 2):
            door_emblem(p)
        p.fill(box(side - 1, 0, 1, side), INK, 0.45)


def draw() -> None:
    for family in (panel, boards, buttons, gauges, controls, ornaments, lights, door):
        family()
