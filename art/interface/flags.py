"""The language flags (assets/images/Zastave), numbered as the main menu numbers its languages."""

from collections.abc import Callable

from drawing import Picture, box, circle, polygon, star

WIDTH, HEIGHT = 108, 76
RED, NAVY, WHITE, GOLD = "#e2323c", "#234a9e", "#ffffff", "#ffd43b"


def bands(p: Picture, *colours: str, upright: bool = False) -> None:
    for i, colour in enumerate(colours):
        share = i / len(colours)
        p.fill(box(WIDTH * share, 0, WIDTH, HEIGHT) if upright else box(0, HEIGHT * share, WIDTH, HEIGHT), colour)


def arms(p: Picture, x: float, y: float, field: str, charge: str) -> None:
    with p.placed(x, y):
        p.fill("M-10-11H10V3Q10 13 0 14-10 13-10 3Z", field)
        p.fill("M-5-6H5V3Q5 8 0 9-5 8-5 3Z", charge)


def world(p: Picture) -> None:
    bands(p, "#1d6fb8")
    globe = circle(54, 38, 29)
    p.fill(globe, "#7fe3ff", outline=2.5)
    with p.inside(globe):
        p.fill("M28 20Q44 8 52 18L44 28 46 36Q58 38 54 48L46 64Q38 54 39 42 26 36 28 20ZM62 14Q80 14 86 34L76 36"
               "Q78 50 70 54 66 44 62 38 56 30 66 26Z", "#5fbd26")


def britain(p: Picture) -> None:
    bands(p, NAVY)
    for shape, width in (("M0 0 108 76M108 0 0 76", 14), ("M54 0V76M0 38H108", 24)):
        p.line(shape, WHITE, width)
        p.line(shape, RED, width - 9.5)


def america(p: Picture) -> None:
    bands(p, *[RED, WHITE] * 6, RED)
    p.fill(box(0, 0, 50, 41), NAVY)
    p.fill("".join(star(9 + 11 * x, 9 + 12 * y, 4, 1.7) for x in range(4) for y in range(3)), WHITE)


def spain(p: Picture) -> None:
    bands(p, RED, GOLD, GOLD, RED)
    arms(p, 32, 38, RED, WHITE)


def portugal(p: Picture) -> None:
    bands(p, *["#1f8a44"] * 2, *[RED] * 3, upright=True)
    p.fill(circle(43, 38, 19), GOLD)
    arms(p, 43, 37, RED, WHITE)


def brazil(p: Picture) -> None:
    bands(p, "#25a244")
    p.fill(polygon([(54, 8), (99, 38), (54, 68), (9, 38)]), GOLD)
    p.fill(circle(54, 38, 17), NAVY)
    p.line("M39 34Q55 31 69 43", WHITE, 3.5)


def china(p: Picture) -> None:
    bands(p, RED)
    p.fill(star(22, 24, 14, 5.5) + "".join(star(x, y, 5, 2, turn=20) for x, y in ((42, 10), (50, 20), (50, 32), (42, 42))),
           GOLD)


def taiwan(p: Picture) -> None:
    bands(p, RED)
    p.fill(box(0, 0, 54, 40), NAVY)
    p.fill(star(27, 21, 16, 8, tips=12), WHITE)
    p.line(circle(27, 21, 8), NAVY, 1.5)


def serbia(p: Picture) -> None:
    bands(p, RED, NAVY, WHITE)
    p.fill("M29 23 26 12 33 16 38 9 43 16 50 12 47 23Z", GOLD)
    with p.placed(38, 39, 1.25):
        arms(p, 0, 0, RED, WHITE)


def turkey(p: Picture) -> None:
    bands(p, RED)
    p.fill(circle(42, 38, 20), WHITE)
    p.fill(circle(47, 38, 16), RED)
    p.fill(star(68, 38, 10, 4, turn=-90), WHITE)


def korea(p: Picture) -> None:
    bands(p, WHITE)
    with p.placed(54, 38, turn=34):
        p.fill(circle(0, 0, 18), NAVY)
        p.fill("M-18 0A18 18 0 0 1 18 0 9 9 0 0 0 0 0 9 9 0 0 1-18 0Z", RED)
    for turn, broken in ((214, "000"), (326, "101"), (34, "111"), (146, "010")):
        with p.placed(54, 38, turn=turn):
            p.fill("".join(box(27 + 5 * i, -9, 3.4, 8) + box(27 + 5 * i, 1, 3.4, 8) if gap == "1" else
                           box(27 + 5 * i, -9, 3.4, 18) for i, gap in enumerate(broken)), "#222")


def sweden(p: Picture) -> None:
    bands(p, "#1d6fb8")
    p.line("M38 0V76M0 38H108", GOLD, 14)


def argentina(p: Picture) -> None:
    bands(p, "#74b9ee", WHITE, "#74b9ee")
    p.fill(star(54, 38, 11, 6.5, tips=12), "#f0a018")


def croatia(p: Picture) -> None:
    bands(p, RED, WHITE, NAVY)
    shield = "M39 20H69V44Q69 58 54 59 39 58 39 44Z"
    p.fill(shield, WHITE)
    with p.inside(shield):
        p.fill("".join(box(39 + 6 * x, 20 + 8 * y, 6, 8) for x in range(5) for y in range(5) if (x + y) % 2 == 0), RED)


def japan(p: Picture) -> None:
    bands(p, WHITE)
    p.fill(circle(54, 38, 21), RED)


FLAGS: list[Callable[[Picture], None]] = [
    world, britain, america, spain,
    lambda p: bands(p, WHITE, "#2458c4", RED),
    portugal, brazil,
    lambda p: bands(p, NAVY, WHITE, RED, upright=True),
    lambda p: bands(p, RED, WHITE, "#2d2a6a", "#2d2a6a", WHITE, RED),
    china, taiwan,
    lambda p: bands(p, "#26221f", RED, GOLD),
    lambda p: bands(p, "#1f9a4c", WHITE, RED, upright=True),
    serbia, turkey, korea,
]


def draw() -> None:
    cloth = box(0, 0, WIDTH, HEIGHT, 12)
    corner_menu_flags = [(design.__name__, design) for design in (sweden, argentina, croatia, japan)]
    for name, design in [*enumerate(FLAGS), *corner_menu_flags]:
        with Picture(f"Zastave/{name}", WIDTH + 12, HEIGHT + 12) as p, p.placed(6, 6):
            p.fill(cloth, WHITE, outline=4.5)
            with p.inside(cloth):
                design(p)
                p.fill(cloth, p.gradient("#ffffff48", "#ffffff00", "#00000000", "#00000030"))
