"""The small framed landscapes that popups show the hero in (assets/images/vignettes)."""

import random
from collections.abc import Iterator
from contextlib import contextmanager

import motifs
from beach import far_palm
from drawing import GREEN, INK, JUNGLE, ORANGE, RED, WOOD, Paint, Picture, box, circle, ellipse, polar, polygon, star

CLOUD = box(-50, 0, 100, 20, 10) + circle(-20, 2, 16) + circle(8, -4, 22)


@contextmanager
def framed(name: str, width: int, height: int) -> Iterator[Picture]:
    """A picture with round corners and a line of ink around it."""
    with Picture(f"vignettes/{name}", width, height, 1.2) as p:
        edge = box(3, 3, width - 6, height - 6, 20)
        with p.inside(edge):
            yield p
        p.line(edge, INK, 5)


def sunburst(p: Picture, x: float, y: float, opacity: float) -> None:
    beams = (polygon([(x, y), polar(x, y, 700, turn), polar(x, y, 700, turn + 12)]) for turn in range(0, 360, 24))
    p.fill("".join(beams), "#fff", opacity)


def seaside(p: Picture, width: int, horizon: int, islands: list[tuple[int, float]], clouds: list[tuple[int, int, float]]) -> None:
    """Sky and sea, with islands given as (x, scale) and clouds as (x, y, scale)."""
    p.fill(box(0, 0, width, horizon), p.gradient("#2ba6ee", "#7fd8f8", "#e4f9f4"))
    sunburst(p, width / 2, horizon, 0.13)
    for x, y, scale in clouds:
        with p.placed(x, y, scale):
            p.solid(CLOUD, Paint("#fff", "#fff", "#cdeefc"), 0, rim=5)
    p.fill(box(0, horizon, width, 90), p.gradient("#27b7e6", "#8ff0dc"))
    dice = random.Random(1)
    for x in range(0, width, 26):
        p.shine(f"M{x} {horizon + dice.randint(8, 44)}h{dice.randint(10, 24)}", 2.5, 0.5)
    for x, scale in islands:
        with p.placed(x, horizon + 3, scale):
            p.fill("M-50 0Q-40-62-14-64T16-28Q28-46 42-38T62 0Z", p.gradient("#8fd6c0", "#62b7b4"))
            p.fill("M-80 0Q-56-28-20-16 10-32 40-16 66-24 84 0Z", p.gradient("#6fd092", "#3fae8f"))
            far_palm(p, 58, -14, 0.8, "#35a283")
            p.fill(ellipse(0, 0, 88, 3.5), "#fdeec8")


def turf(p: Picture, width: int, top: int, grass: Paint = GREEN, soil: Paint = WOOD) -> None:
    p.fill(box(0, top, width, 120), p.gradient(soil.body, soil.shade))
    dice = random.Random(2)
    for x in range(14, width, 44):
        p.fill(ellipse(x + dice.randint(0, 16), top + dice.randint(32, 60), dice.randint(5, 9), 4), soil.light, 0.7)
    p.solid(f"M-40 {top}H{width + 40}v16" + "q-14 18-28 2q-10 10-20-2" * (width // 48 + 2) + "Z", grass, 3, rim=4)


def shrub(p: Picture, x: float, y: float, scale: float, bloom: Paint | None, leaf: Paint = GREEN) -> None:
    with p.placed(x, y, scale):
        motifs.leaves(p, [(-62, 1, JUNGLE), (62, 1, JUNGLE), (0, 1.2, JUNGLE), (-30, 0.95, leaf), (32, 0.9, leaf)], 3 / scale)
        if bloom:
            with p.placed(4, -30, 0.5):
                motifs.flower(p, bloom)


def lesson() -> None:
    """The lessons' stage. Its ground lies 1.1 units below its middle."""
    with framed("lesson", 740, 310) as p:
        seaside(p, 740, 212, [(120, 1), (440, 0.7)], [(80, 52, 0.9), (400, 40, 0.6)])
        shrub(p, 16, 272, 0.62, RED)
        shrub(p, 530, 272, 0.45, ORANGE)
        turf(p, 740, 265)
        p.fill(box(560, 0, 180, 310), p.gradient("#1f6fb5", "#154a86"), outline=4)
        p.fill(ellipse(650, 140, 110, 170), p.radial("#7fe3ff70", "#7fe3ff00"))


def day() -> None:
    with framed("day", 260, 400) as p:
        seaside(p, 260, 268, [(210, 0.8)], [(50, 50, 0.8), (214, 96, 0.55)])
        shrub(p, 14, 350, 0.72, RED)
        shrub(p, 248, 350, 0.55, ORANGE)
        turf(p, 260, 342)
        p.fill(ellipse(122, 352, 62, 8), JUNGLE.shade, 0.45)


def night() -> None:
    with framed("night", 280, 380) as p:
        p.fill(box(0, 0, 280, 330), p.gradient("#2c2a7a", "#6a4bb8", "#e58fc0"))
        sunburst(p, 140, 190, 0.07)
        dice = random.Random(6)
        p.fill("".join(star(dice.randint(14, 266), dice.randint(14, 190), dice.randint(3, 7), 1.6, tips=4)
                       for _ in range(16)), "#fff8e0")
        p.fill("M0 330V270Q40 226 84 268T180 262 280 250V330Z", "#6a4bb0")
        for x, y, scale in ((22, 270, 1.3), (256, 262, -1.2)):
            far_palm(p, x, y, scale, "#453a94")
        for x in (6, 274):
            shrub(p, x, 330, 0.6, None, JUNGLE)
        turf(p, 280, 318, JUNGLE, Paint("#a8683a", "#7d4522", "#562d14"))
        p.fill(ellipse(140, 329, 74, 9), INK, 0.35)


def draw() -> None:
    for family in (lesson, day, night):
        family()
