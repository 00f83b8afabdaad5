"""The head-up display's digits (assets/images/digits): thick white strokes shaded in sky blue with an ink outline and a drop,
each 64 by 84 units with its origin at the centre."""

from drawing import INK, Picture, circle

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


def draw() -> None:
    for digit, stroke in STROKES.items():
        with Picture(f"digits/{digit}", WIDTH, HEIGHT, PIXELS_PER_UNIT) as p, p.placed(WIDTH / 2, HEIGHT / 2):
            with p.placed(0, DROP):
                p.line(stroke, INK, STROKE + 2 * OUTLINE)
            p.line(stroke, INK, STROKE + 2 * OUTLINE)
            # Sky-blue shade along the underside, under a white face lifted a little.
            p.line(stroke, SHADE, STROKE)
            with p.placed(0, -2):
                p.line(stroke, "#ffffff", STROKE - 3)
