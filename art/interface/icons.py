"""Button glyphs, currencies, power-ups and mission icons (assets/images/icons), each 100 units square."""

from collections.abc import Iterator
from contextlib import contextmanager

import motifs
from drawing import (BLUE, GREEN, INK, ORANGE, PURPLE, RED, SKIN, STEEL, WHITE, WOOD, YELLOW, Paint, Picture, box,
                     circle, ellipse, polar, polygon, star)

PIXELS_PER_UNIT = 0.96
BABOON_FUR = Paint("#b3a6c9", "#8d7fa8", "#665a82")
GORILLA_FUR = Paint("#6b6d7a", "#484a56", "#30313b")
GORILLA_SKIN = Paint("#b9b2b4", "#9a9298", "#787078")

GEAR = polygon([polar(0, 0, radius, tooth + offset) for tooth in range(0, 360, 45)
                for radius, offset in ((29, -15), (41, -9), (41, 9), (29, 15))], 3)

# White glyphs: name -> (filled shape, stroked shape, stroke width, details in ink).
GLYPHS = {
    "play": (polygon([(-26, -42), (44, 0), (-26, 42)], 13), "", 0, ""),
    "pause": (box(-30, -34, 22, 68, 7) + box(8, -34, 22, 68, 7), "", 0, ""),
    "restart": (polygon([(38, -42), (40, -2), (1, -9)], 5), "M27 17A30 30 0 1 1 20-21", 15, ""),
    "home": (polygon([(0, -42), (46, 2), (30, 2), (30, 37), (9, 37), (9, 11), (-9, 11), (-9, 37), (-30, 37), (-30, 2),
                      (-46, 2)], 5), "", 0, ""),
    "map": (polygon([(-40, -26), (-14, -35), (14, -26), (40, -35), (40, 26), (14, 35), (-14, 26), (-40, 35)], 3), "", 0,
            "M-29 17l4-6M-19 5l7-1M-4 7l6 1M9 4l3-4M17-17l12 12M29-17l-12 12"),
    "next": (polygon([(-38, -36), (6, 0), (-38, 36)], 8) + polygon([(-2, -36), (46, 0), (-2, 36)], 8), "", 0, ""),
    "back": (polygon([(-44, 0), (0, -41), (0, -16), (37, -16), (37, 16), (0, 16), (0, 41)], 7), "", 0, ""),
    "close": ("", "M-24-24 24 24M24-24-24 24", 20, ""),
    "confirm": ("", "M-30 2-9 24 31-22", 19, ""),
    "plus": ("", "M-28 0H28M0-28V28", 21, ""),
    "gear": (GEAR + "M-12 0a12 12 0 1 0 24 0a12 12 0 1 0-24 0Z", "", 0, ""),
    "music": (ellipse(-23, 26, 15, 12) + ellipse(19, 18, 15, 12) + "M-14-30 30-39V-21L-14-12Z", "M-12 24V-28L30-37V16",
              8, ""),
    "sound": (polygon([(-41, -15), (-23, -15), (4, -39), (4, 39), (-23, 15), (-41, 15)], 6),
              "M18-12Q25 0 18 12M30-26Q46 0 30 26", 7, ""),
    "voice": (box(-42, -34, 84, 56, 24) + polygon([(-24, 14), (-32, 42), (4, 18)], 4), "", 0,
              "M-20-14V2M-7-20V8M7-16V4M20-11V-1"),
    "globe": (circle(0, 0, 38), "", 0, ellipse(0, 0, 17, 38) + "M-35-13H35M-35 13H35"),
    "exit": ("", "M-20-22A31 31 0 1 0 20-22M0-36V-2", 13, ""),
    "hanger": ("", "M-10-24A10 10 0 1 1 4-15Q0-13 0-7L37 19Q43 28 32 28H-32Q-43 28-37 19L0-7", 8, ""),
    "mail": (box(-40, -28, 80, 56, 8), "", 0, "M-36-23 0 6 36-23"),
    "jump": (polygon([(0, -44), (42, 0), (16, 0), (16, 40), (-16, 40), (-16, 0), (-42, 0)], 6), "", 0, ""),
    "crouch": ("", "M-30-32 0-6 30-32M-30 6 0 32 30 6", 15, ""),
    "strike": (polygon([(12, -46), (-32, 6), (-5, 6), (-14, 46), (32, -8), (5, -8)], 4), "", 0, ""),
    "drift": (polygon([(16, 2), (46, 2), (31, 28)], 4), "M-30 28A32 30 0 1 1 31 4", 13, ""),
    "book": ("M0-24Q18-36 41-29V28Q18 22 0 33-18 22-41 28V-29Q-18-36 0-24Z", "", 0,
             "M0-24V32M-31-13Q-20-15-10-10M-31 3Q-20 1-10 6M31-13Q20-15 10-10M31 3Q20 1 10 6"),
}


@contextmanager
def icon(name: str) -> Iterator[Picture]:
    """A picture whose origin is its centre."""
    with Picture(f"icons/{name}", 100, 100, PIXELS_PER_UNIT) as p, p.placed(50, 50):
        yield p


def glyphs() -> None:
    for name, (shape, strokes, width, details) in GLYPHS.items():
        with icon(name) as p:
            face = p.gradient("#ffffff", "#ffffff", "#ffe9bd", axis='gradientUnits="userSpaceOnUse" x2="0" y1="-40" y2="40"')
            for drop, colour, outline in ((3, INK, 5), (0, INK, 5), (0, face, 0)):
                with p.placed(0, drop - 1):
                    if shape:
                        p.fill(shape, colour, outline=outline)
                    if strokes:
                        p.line(strokes, colour, width + 2 * outline)
            if details:
                p.line(details, INK, 4.5)


def signs() -> None:
    with icon("tick") as p:
        p.solid(polygon([(-44, 4), (-27, -13), (-11, 5), (28, -38), (45, -21), (-11, 40)], 7), GREEN, 4.5)
    with icon("cross_out") as p:
        p.line("M-33 33 33-33", RED.body, 12, outline=4.5)
        p.shine("M-32 29 29-32", 3, 0.45)
    with icon("padlock") as p:
        p.line("M-19-4V-19A19 19 0 0 1 19-19V-4", STEEL.body, 10, outline=4)
        p.solid(box(-33, -9, 66, 52, 12), YELLOW, 4.5, rim=7)
        p.fill(circle(0, 9, 8) + "M-3 12H3L6 28H-6Z", INK)
        p.shine("M-25 10V3Q-25-1-20-1")
    with icon("exclamation") as p:
        p.solid(circle(0, 0, 42), RED, 5, rim=6)
        p.fill(polygon([(-10, -30), (10, -30), (5, 9), (-5, 9)], 6) + circle(0, 22, 7.5), "#fff")
    with icon("arrow") as p:
        p.solid(polygon([(47, 0), (2, -44), (2, -18), (-42, -18), (-42, 18), (2, 18), (2, 44)], 7), YELLOW, 4.5, rim=6)
        p.shine("M-33-10H6")
    with icon("hand") as p:
        p.solid("M-17 6V-35A8.5 8.5 0 0 1 0-35V-14Q10-20 14-9 24-14 27-3 38-6 38 8 38 24 28 33H-10Q-22 24-35 6-39-4-30-5"
                "-24-4-17 6Z", WHITE, 4)
        p.line("M0-14V2M14-9V4M27-3V7", INK, 3)
        p.solid(box(-14, 31, 46, 13, 5), BLUE, 3.5, rim=3)
    with icon("clock") as p:
        p.solid(circle(0, 0, 41), ORANGE, 4.5)
        p.fill(circle(0, -1, 30), "#fffaf0", outline=2.5)
        p.line("M0-20V0L13 9", INK, 6)


def goods() -> None:
    with icon("shop") as p:
        p.solid(box(-34, -12, 68, 52, 5), WOOD)
        p.fill(box(-25, -6, 50, 26, 3), "#5a3217")
        with p.placed(0, 13, 0.3):
            motifs.coin(p, 8)
        p.solid(box(-39, 21, 78, 9, 4), SKIN, 3, rim=2)
        awning = "M-32-38H32L44-12" + "a8.8 10 0 0 1-17.6 0" * 5 + "Z"
        p.solid(awning, RED, rim=3)
        with p.inside(awning):
            p.fill("M-19-38H-6L-9-12V0H-26V-12ZM19-38H6L9-12V0H26V-12Z", "#fff6e0")
    with icon("shirt") as p:
        shape = polygon([(-14, -36), (0, -26), (14, -36), (29, -32), (47, -8), (31, 4), (25, -4), (26, 38), (-26, 38),
                         (-25, -4), (-31, 4), (-47, -8), (-29, -32)], 5)
        p.solid(shape, BLUE)
        with p.inside(shape):
            p.line("M-24 4H24M-24 20H24", "#fff", 7, 0.9)
    with icon("hat") as p:
        p.solid(ellipse(0, 16, 45, 16), YELLOW)
        crown = "M-27 10C-30-42 30-42 27 10Q0 22-27 10Z"
        p.solid(crown, YELLOW, 3.5, rim=0)
        with p.inside(crown):
            p.line("M-30 2Q0 16 30 2", RED.body, 12)
        p.shine("M-17-12Q-14-21-6-23")
    with icon("backpack") as p:
        p.line("M-11-30Q-11-42 0-42T11-30", WOOD.body, 5, outline=3)
        p.solid(box(-41, 4, 82, 30, 9), ORANGE)
        p.solid("M-31-8Q-31-33 0-33T31-8V31Q31 42 20 42H-20Q-31 42-31 31Z", RED)
        p.solid(box(-19, 12, 38, 22, 6), ORANGE, 3, rim=3)
        p.line("M-31-8Q0 8 31-8", INK, 3)
        p.fill(box(-6, -7, 12, 13, 3), YELLOW.body, outline=2.5)
    with icon("video") as p:
        p.line("M-16-42 0-26 18-42", INK, 5)
        p.solid(box(-42, -26, 84, 66, 14), PURPLE)
        p.fill(box(-32, -17, 64, 44, 9), p.gradient("#d8f8ff", BLUE.light), outline=2.5)
        p.fill(polygon([(-9, -10), (16, 5), (-9, 20)], 4), RED.body, outline=2.5)
    with icon("gift") as p:
        for mirror in (False, True):
            with p.placed(mirror=mirror):
                p.solid("M0-21C-8-48-36-44-28-27Q-24-19 0-21Z", YELLOW, 3.5, rim=3)
        p.solid(box(-32, -6, 64, 48, 6), PURPLE)
        p.solid(box(-39, -21, 78, 20, 5), PURPLE, rim=4)
        p.solid(box(-8, -22, 16, 64, 2), YELLOW, 2.5)


def currencies() -> None:
    with icon("coin") as p:
        motifs.coin(p)
    with icon("coin_pile") as p:
        for x, foot, count in ((4, 14, 5), (-24, 30, 4)):
            for y in range(foot, foot - 11 * count, -11):
                p.fill(f"M{x - 21} {y - 3}v7a21 9 0 0 0 42 0v-7Z", YELLOW.shade, outline=2.8)
                p.fill(ellipse(x, y - 4, 21, 8), p.gradient(YELLOW.light, YELLOW.body), outline=1.6)
        with p.placed(20, 19, 0.58):
            motifs.coin(p, 6)
    with icon("double_coins") as p:
        for x, y in ((14, -14), (-14, 12)):
            with p.placed(x, y, 0.72):
                motifs.coin(p, 5.5)
        p.line("M6 27l11 12M17 27L6 39M25 21C28 11 43 14 39 24L26 39H41", "#fff", 5.5, outline=3.8)
    with icon("banana") as p, p.placed(0, 3):
        motifs.banana(p)
    with icon("points") as p:
        p.line("M-24-28H-39Q-41-2-18 1M24-28H39Q41-2 18 1", YELLOW.shade, 6, outline=3.5)
        p.solid("M-27-39H27C29-4 18 8 6 13L9 29H-9L-6 13C-18 8-29-4-27-39Z", YELLOW)
        p.solid(box(-23, 28, 46, 14, 4), WOOD, rim=3)
        p.fill(star(0, -16, 15, 7, rounding=2), ORANGE.shade)
    shape = star(0, 4, 50, 26, rounding=8)
    with icon("star_full") as p:
        p.solid(shape, YELLOW, 4, rim=6)
        p.fill(star(0, 1, 30, 15.5, rounding=5), "#fff8c0", 0.6)
        p.shine("M-30-7-14-10-5-27", 3.5, 0.9)
    with icon("star_empty") as p:
        p.solid(shape, Paint("#8a6646", "#a07c58", "#63442b"), 4, rim=-6)
    with icon("magnet") as p, p.placed(-2, 4, 0.92, 35):
        shape = "M-37-36H-13V4A13 13 0 0 0 13 4V-36H37V4A37 37 0 0 1-37 4Z"
        p.solid(shape, RED, 4.5)
        p.solid(box(-37, -37, 24, 18) + box(13, -37, 24, 18), STEEL, 3, rim=3)
        p.shine("M-30-8V4Q-29 17-20 25", 4, 0.6)
    with icon("shield") as p:
        shape = "M0-43Q18-31 37-31C39 8 28 31 0 44-28 31-39 8-37-31Q-18-31 0-43Z"
        p.solid(shape, STEEL, 4.5, rim=4)
        with p.placed(0, -1, 0.76):
            p.solid(shape, BLUE, 3)
        p.fill(star(0, -1, 20, 9.5, rounding=3), YELLOW.body, outline=2.2)


def angry_eyes(p: Picture, y: float) -> None:
    for mirror in (False, True):
        with p.placed(0, y, mirror=mirror):
            p.fill(ellipse(-11, 0, 6.5, 6.5), "#fff", outline=1.6)
            p.fill(circle(-9.5, 1, 3.2), INK)
            p.line("M-21-10-3-3", INK, 5.5)


def baboon(p: Picture) -> None:
    p.solid(star(0, -1, 46, 37, tips=11, rounding=4), BABOON_FUR)
    p.fill("M0-20C-16-32-34-18-24 4H24C34-18 16-32 0-20Z", "#e2d8ea")
    p.solid("M-9-3H9C22 4 24 20 20 29 14 43-14 43-20 29-24 20-22 4-9-3Z", BLUE, 2.8, rim=3)
    p.solid("M-4-6H4L6 12Q14 16 11 23H-11Q-14 16-6 12Z", RED, 1.8, rim=2)
    p.fill(circle(-4.5, 19, 1.8) + circle(4.5, 19, 1.8), INK)
    p.fill("M-11 30l3 7 3-8ZM11 30l-3 7-3-8Z", "#fff", outline=1.2)
    p.line("M-13 31Q0 26 13 31", INK, 2.6)
    angry_eyes(p, -10)


def gorilla(p: Picture) -> None:
    p.solid(circle(-36, 2, 8) + circle(36, 2, 8), GORILLA_SKIN, 3.5, rim=2)
    p.solid("M0-44C22-44 30-26 34-8 44 30 26 43 0 43S-44 30-34-8C-30-26-22-44 0-44Z", GORILLA_FUR)
    p.fill(box(-26, -19, 52, 28, 13), GORILLA_SKIN.body)
    p.solid(ellipse(0, 20, 27, 19), GORILLA_SKIN, 2, rim=3)
    p.fill(ellipse(-6, 9, 3.8, 2.8) + ellipse(6, 9, 3.8, 2.8), INK)
    p.fill("M-16 27Q-14 17 0 18 14 17 16 27 0 30-16 27Z", "#fff", outline=2.2)
    p.line("M-6 19V28M5 19V28", INK, 1.5)
    angry_eyes(p, -6)


def rocket_barrel(p: Picture) -> None:
    with p.placed(0, 24, turn=-8):
        p.solid("M-24-13Q-40-15-47-8L-40-4-48 1-39 4-44 11Q-36 15-24 12Z", ORANGE, 2.8, rim=3)
        p.solid("M24-16Q40-12 46 0 40 12 24 16Z", RED, 3, rim=4)
        with p.placed(0, 0, 0.6, 90):
            with p.group('transform="scale(0.85 1.08)"'):
                motifs.barrel(p, 6)


def missions() -> None:
    for name, head in (("baboon", baboon), ("gorilla", gorilla)):
        with icon(f"mission_{name}") as p:
            head(p)
        with icon(f"mission_{name}_flying") as p:
            rocket_barrel(p)
            with p.placed(0, -16, 0.68):
                head(p)
    with icon("mission_baboon_boomerang") as p:
        with p.placed(-9, -9, 0.8):
            baboon(p)
        p.solid("M-14 38Q14 26 22 16 30 2 33-22 40-30 44-20 48 10 39 30 20 46-10 46-20 44-14 38Z", YELLOW, 3.5, rim=3)
        p.line("M10 32l3 8M33 2l8 2", RED.body, 4)
    with icon("mission_gorilla_spear") as p:
        with p.placed(-10, 5, 0.8):
            gorilla(p)
        with p.placed(31, 0, turn=7):
            p.line("M0-14V42", WOOD.light, 6, outline=3)
            p.solid("M0-45Q14-26 9-14H-9Q-14-26 0-45Z", STEEL, 3, rim=3)
            p.line("M-6-10H6", RED.body, 5, outline=2.5)
    for name, paint in (("red", RED), ("blue", BLUE), ("green", GREEN)):
        with icon(f"mission_diamond_{name}") as p, p.placed(0, -2):
            motifs.gem(p, paint)
    with icon("mission_diamonds") as p:
        for x, y, turn, paint in ((-21, -16, -18, GREEN), (21, -16, 18, BLUE), (0, 16, 0, RED)):
            with p.placed(x, y, 0.58 if turn else 0.68, turn):
                motifs.gem(p, paint, 6)
    with icon("mission_barrel") as p:
        motifs.barrel(p)
    with icon("mission_distance") as p:
        p.solid(ellipse(-20, 37, 22, 7), GREEN, 3.5, rim=3)
        cloth = "M-24-36Q-8-44 8-36T42-36V8Q24 16 8 8T-24 8Z"
        p.fill(cloth, "#fff", outline=4)
        with p.inside(cloth):
            p.fill("".join(box(-24 + 16.5 * x, -43 + 14 * y + (0, 0, 4, 4)[x], 16.5, 14)
                           for x in range(4) for y in range(4) if (x + y) % 2), "#4a3a44")
        p.line("M-26-39V35", WOOD.light, 7, outline=3.5)


def draw() -> None:
    for family in (glyphs, signs, goods, currencies, missions):
        family()
