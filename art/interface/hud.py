"""The fast hero's head-up display: its digits (assets/images/digits), thick white strokes shaded in sky blue with an
ink outline and a drop, each 64 by 84 units with its origin at the centre; and its ring, life and clock pictures
(assets/images/hud)."""

from drawing import INK, ORANGE, RED, YELLOW, Picture, circle

PIXELS_PER_UNIT = 1.25
WIDTH, HEIGHT = 64, 84
STROKE, OUTLINE, DROP = 11, 4.5, 3
SHADE = "#6fcff5"

# Each digit as the centre line of its stroke, in a box 34 wide and 56 high.
STROKES = {
    "0": "M0-26C-22-26-22 26 0 26 22 26 22-26 0-26Z",
    "1": "M-9-15 3-26V26",
    "2": "M-15-14C-13-30 16-29 15-12 14-2 0 8-16 26H16",
    "3": "M-15-26H14L-2-5C16-6 20 10 12 19 4 29-11 27-16 20",
    "4": "M7 26V-26L-16 11H17",
    "5": "M14-26H-11L-13-3C2-11 18-4 16 11 14 26-8 30-16 19",
    "6": "M11-26C-10-21-16-4-16 9 -16 20-9 26 0 26 10 26 16 19 16 10 16 0 9-5 0-5-8-5-14-1-16 5",
    "7": "M-16-26H16L-4 26",
    "8": circle(0, -14, 11) + circle(0, 12, 14),
    "9": "M-11 26C10 21 16 4 16-9 16-20 9-26 0-26-10-26-16-19-16-10-16 0-9 5 0 5 8 5 14 1 16-5",
}


def pictures() -> None:
    with Picture("hud/ring", 100, 100, 0.96) as p, p.placed(50, 50):
        p.line(circle(0, 0, 30), INK, 26, outline=0)
        p.line(circle(0, 0, 30), YELLOW.shade, 18)
        with p.placed(0, -2):
            p.line(circle(0, 0, 30), YELLOW.body, 13)
        p.shine("M-24-16A29 29 0 0 1-2-29", 5, 0.9)
    with Picture("hud/life", 100, 100, 0.96) as p, p.placed(50, 50):
        p.solid("M0 38C-20 22-42 8-40-14-38-34-12-38 0-18 12-38 38-34 40-14 42 8 20 22 0 38Z", RED, 4.5, rim=6)
        p.shine("M-28-14Q-28-26-16-27")
    with Picture("hud/clock_face", 100, 100, 0.96) as p, p.placed(50, 50):
        p.solid(circle(0, 0, 41), ORANGE, 4.5)
        p.fill(circle(0, -1, 30), "#fffaf0", outline=2.5)
        for hour in range(0, 360, 90):
            with p.placed(0, -1, turn=hour):
                p.line("M0-25V-20", INK, 4)
    # The hand points straight up from the face's middle, which is the picture's origin.
    with Picture("hud/clock_hand", 100, 100, 0.96) as p, p.placed(50, 50):
        p.line("M0 4V-22", INK, 6)
        p.fill(circle(0, 0, 5), INK)


def draw() -> None:
    pictures()
    for digit, stroke in STROKES.items():
        with Picture(f"digits/{digit}", WIDTH, HEIGHT, PIXELS_PER_UNIT) as p, p.placed(WIDTH / 2, HEIGHT / 2):
            with p.placed(0, DROP):
                p.line(stroke, INK, STROKE + 2 * OUTLINE)
            p.line(stroke, INK, STROKE + 2 * OUTLINE)
            # Sky-blue shade along the underside, under a white face lifted a little.
            p.line(stroke, SHADE, STROKE)
            with p.placed(0, -2):
                p.line(stroke, "#ffffff", STROKE - 3)
