"""The rolling hero's title logo, "Roll Rush" (assets/images/roller/logo.svg), lettered as the main menu's is."""

import motifs
from drawing import BLUE, GREEN, INK, JUNGLE, RED, Picture, circle, ellipse

# Each letter: (x, y of the baseline, tilt, pen stroke). The word rises and falls like a rolling road.
LETTERS = [
    (70, 196, -8, "M0 0V-112H26C62-112 62-56 24-56H0M24-56 50 0"),
    (166, 190, -5, ellipse(0, -36, 30, 35)),
    (232, 186, -2, "M0-118V-16Q0 0 8 0"),
    (276, 184, 1, "M0-118V-16Q0 0 8 0"),
    (388, 180, 3, "M0 0V-112H26C62-112 62-56 24-56H0M24-56 50 0"),
    (494, 184, 5, "M-28-70V-30C-28 6 28 6 28-30M28-70V0"),
    (574, 190, 7, "M24-62C12-76-26-72-26-52-26-30 26-42 26-18-26 8-28 2-28-8"),
    (660, 198, 9, "M-26-118V0M-26-42C-22-70 26-76 26-40V0"),
]
PEN = 24
SPEED_LINES = ["M-104 22H-62", "M-92 -6H-58", "M-110 -34H-66"]  # Behind the ball, which rolls in from the left.


def lettering(p: Picture, drop: float, colour: str, spread: float) -> None:
    """One coat of paint over the whole word, `spread` pixels beyond the letters' edges."""
    for x, y, tilt, stroke in LETTERS:
        with p.placed(x, y + drop, turn=tilt):
            p.line(stroke, colour, PEN + 2 * spread)


def ball(p: Picture) -> None:
    """The hero curled into a ball, with its speed lines."""
    with p.placed(814, 150):
        for line in SPEED_LINES:
            p.line(line, INK, 14)
            p.line(line, "#ffffff", 6)
        p.solid(circle(0, 0, 46), BLUE, 5, rim=8)
        p.line("M-20 30C6 40 30 24 36 4", BLUE.shade, 6, 0.7)
        p.shine("M-28-22Q-18-38 0-40", 7, 0.85)


def logo() -> None:
    with Picture("roller/logo", 940, 300) as p, p.placed(60, 14):
        for x, y, turn, scale in ((50, 160, -70, 0.95), (640, 170, 70, 1.0), (330, 120, 0, 1.15)):
            with p.placed(x, y, scale, turn):
                motifs.leaves(p, [(-62, 1, JUNGLE), (62, 1, JUNGLE), (0, 1.05, JUNGLE), (-30, 1, GREEN), (32, 1, GREEN)])
        for drop, colour, spread in ((11, INK, 13), (0, INK, 12), (8, "#0f6fa8", 3), (4, "#0f6fa8", 3), (0, "#f2fbff", 3)):
            lettering(p, drop, colour, spread)
        face = p.gradient("#bff3ff", "#5fd0f5", "#1d8fd0", axis='gradientUnits="userSpaceOnUse" x2="0" y1="-118" y2="10"')
        for x, y, tilt, stroke in LETTERS:
            with p.placed(x, y, turn=tilt):
                p.line(stroke, face, PEN)
        p.shine("M62 88Q64 78 76 74M158 126Q164 112 176 110M226 70l1 18M270 70l1 16M380 72Q384 62 396 60"
                "M466 120l1 14M552 120Q560 110 572 110M634 70l1 20", 5, 0.9)
        ball(p)
        with p.placed(36, 60, 0.5, -15):
            motifs.flower(p, RED)


def draw() -> None:
    logo()
