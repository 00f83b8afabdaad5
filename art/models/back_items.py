"""The eight back items, in the shop's order. The origin is between the shoulder blades, and -z is away from them."""
from functools import partial
from math import cos, pi, sin

from palette import BANANA, BERRY, DARK_WOOD, GOLD, INK, LAGOON, LEAF, MANGO, PARCHMENT, STEEL, WHITE, WOOD
from props import banana, flame
from toolkit.decals import Canvas
from toolkit.mesh import Mesh, join
from toolkit.shapes import ball, bands, box, hoop, lathe, loft, oval, slab, spline, star, stroke, symmetric, tube

# How a wing is turned and scaled. Swept wings read from the side, spread ones from the front.
SWEPT = ((0, 58, 4), 1)
SPREAD = ((0, 16, -4), 1.08)
FOLDED = ((0, 30, -14), (0.74, 0.9, 1))
RAISED = ((0, 20, 14), (0.85, 1.15, 1))  # Fills a square icon.


def straps(colour: str) -> Mesh:
    path = [(0.3, 0.35, -0.05), (0.34, 0.53, 0.45), (0.36, 0.25, 0.9), (0.5, -0.2, 0.9), (0.66, -0.38, 0.45),
            (0.38, -0.35, -0.1)]
    return tube([(*point, 0.06) for point in path], colour, 4).paired()


def facing_back(item: Mesh, depth: float, roll: float = 0) -> Mesh:
    """Turns something modelled from its front to face away from the wearer."""
    return item.placed((0, 0, -depth), (0, 180, roll))


def pair_of(wing: Mesh, attitude: tuple) -> Mesh:
    return wing.placed((0.15, 0.1, -0.08), *attitude).paired()


def angel_wings(attitude: tuple = SWEPT) -> Mesh:
    vane = spline([(0, 0), (0.55, -0.13), (0.92, -0.1), (1, 0.03), (0.6, 0.15)], 2, closed=True)
    quill = slab(vane, 0.04, WHITE, 0.22)
    feathers = join(quill.placed((x, y, 0), (8, 0, roll), (length, 1.4, 1.3)) for x, y, roll, length in (
        (0.7, 0.62, 22, 1.5), (0.6, 0.45, 2, 1.4), (0.45, 0.3, -18, 1.2), (0.25, 0.15, -40, 0.95)))
    arm = tube([(0, 0, 0, 0.14), (0.35, 0.35, 0, 0.3), (0.8, 0.68, 0, 0.25), (1.3, 0.92, 0, 0.08)], "#ffeaa6", 6)
    return pair_of(feathers + arm.placed(scale=(1, 1, 0.5)), attitude)


def bat_wings(attitude: tuple = SWEPT) -> Mesh:
    wrist, tips = (0.85, 0.95), [(2.2, 0.8), (1.7, -0.1), (0.9, -0.5)]
    outline = [(0, 0), (0.35, 0.55), wrist, (1.55, 1.02), tips[0], (1.8, 0.6), (1.65, 0.3), tips[1], (1.3, 0.08),
               (1.0, -0.1), tips[2], (0.6, -0.2), (0.3, -0.15)]
    bone = "#3f2a63"
    fingers = join(tube([(*wrist, 0, 0.075), ((wrist[0] + x) / 2 + 0.06, (wrist[1] + y) / 2 + 0.12, 0, 0.07),
                         (x, y, 0, 0.03)], bone, 4, 1) for x, y in tips)
    arm = tube([(0, 0, 0, 0.1), (0.35, 0.55, 0, 0.09), (*wrist, 0, 0.1), (0.85, 1.3, 0, 0)], bone, 5, 1)
    return pair_of(slab(outline, 0.03, "#9a55d6") + fingers + arm, attitude)


def school_bag() -> Mesh:
    bag = box((0, -0.02, 0), (0.6, 0.62, 0.36), "#2f7fe0") + box((0, 0.33, 0.04), (0.63, 0.32, 0.38), BERRY, 10)
    pocket = box((0, -0.3, 0.33), (0.4, 0.24, 0.16), BANANA, 8) + box((0, 0.12, 0.42), (0.11, 0.13, 0.05), GOLD, 6)
    pencil = tube([(0.68, -0.3, 0, 0.08), (0.76, 0.55, 0, 0.08), (0.78, 0.82, 0, 0)],
                  bands(LEAF, LEAF, PARCHMENT), 5, 1)
    return facing_back(bag + pocket + pencil, 0.4) + straps(BERRY)


def banana_basket() -> Mesh:
    profile = [(0, -0.62), (0.38, -0.6), (0.48, -0.38), (0.55, -0.15), (0.6, 0.08), (0.62, 0.25), (0, 0.2)]
    basket = lathe(profile, lambda band, side: (WOOD, "#e0a860")[(band + side) % 2], 12)
    fruit = join(banana(5, 1).placed((x, 0.48, z), (lean, yaw, 0)) for x, z, lean, yaw in (
        (0.45, 0, 22, 90), (-0.45, 0, 22, -90), (0.2, 0.2, 18, 35), (-0.2, 0.2, 18, -35)))
    rim = hoop(0.62, 0.08, DARK_WOOD, 12).placed((0, 0.25, 0))
    return facing_back((basket + rim + fruit).placed(scale=(1.05, 1, 0.8)), 0.5) + straps(DARK_WOOD)


def turtle_shell() -> Mesh:
    def dome(sides: int) -> Mesh:
        profile = [(0, -0.1)] + [(cos(pi * i / 10), sin(pi * i / 10)) for i in range(6)]
        return lathe(profile, "#2e7d3a", sides).placed(turn=(90, 0, 0), scale=(0.8, 0.66, 0.84))

    shell = Canvas(dome(36), 0.16)
    centres = [(0, 0)] + [(0.49 * sin(pi * i / 3), 0.52 * cos(pi * i / 3)) for i in range(6)]
    plates = join(shell.draw(oval(centre, (0.25, 0.25), 6), LEAF, 2) for centre in centres)
    rim = hoop(0.82, 0.11, "#f2dc8a", 16).placed(turn=(90, 0, 0), scale=(1, 1, 1.05))
    return facing_back((dome(16) + plates + rim).placed((0, -0.08, 0)), 0.1) + straps("#f2dc8a")


def ukulele() -> Mesh:
    waist = symmetric([(0, -0.85), (0.42, -0.72), (0.55, -0.38), (0.35, 0), (0.41, 0.27), (0.27, 0.5), (0, 0.55)])
    edge = spline(waist, 2, closed=True)
    rings = [[(x * k, y * k, z) for x, y in edge] for k, z in ((1, -0.14), (1, 0.1), (0.93, 0.15))]
    sound_box = loft([[(0, 0, -0.15)], *rings, [(0, 0, 0.15)]], bands(WOOD, "#e07b1a", PARCHMENT, MANGO))
    top = Canvas(box((0, 0.4, 0), (2, 4, 0.16), MANGO), 2)
    details = (top.draw(oval((0, 0.05), (0.17, 0.17)), INK) + top.draw(stroke([(-0.2, -0.5), (0.2, -0.5)], 0.2), INK)
               + join(top.draw(stroke([(x, -0.5), (x, 1.4)], 0.035, 1), PARCHMENT, 2) for x in (-0.06, 0, 0.06)))
    neck = box((0, 0.95, 0.07), (0.12, 0.6, 0.08), DARK_WOOD, 8) + box((0, 1.6, 0.06), (0.19, 0.24, 0.09), MANGO, 8)
    pegs = join(ball((0.24, y, 0.06), 0.06, WHITE, 4) for y in (1.52, 1.7)).paired()
    sling = hoop(0.7, 0.055, BERRY, 14).placed((0, 0, 0.48), (0, 0, -42), (1, 1, 0.88))
    return facing_back((sound_box + details + neck + pegs).placed(turn=(24, 0, 0), scale=1.1), 0.48, -52) + sling


def hero_cape() -> Mesh:
    def section(width: float, y: float, z: float, ripple: float) -> list[tuple]:
        across = [i / 5 - 1 for i in range(11)]
        outside = [(u * width, y - ripple * cos(3 * pi * u) * 0.6, z + 0.5 * u * u - ripple * cos(3 * pi * u))
                   for u in across]
        return outside + [(x * 0.96, height - 0.03, depth + 0.07) for x, height, depth in outside[::-1]]

    rings = [section(0.4, 0.55, 0, 0), section(0.7, 0.2, -0.3, 0.02), section(0.95, -0.3, -0.6, 0.05),
             section(1.15, -0.75, -0.95, 0.09), section(1.28, -1.0, -1.35, 0.12)]
    rings.append([(x, y - 0.05, z - 0.01) for x, y, z in rings[-1][:11] + rings[-1][10::-1]])  # Closes the hem.
    cloth = loft(rings, lambda band, side: GOLD if band >= 3 and side < 10 else BERRY)
    emblem = Canvas(cloth.placed(turn=(0, 180, 0)), 0.12).draw(star((0, -0.05), 0.36), GOLD, 2.5)
    collar = hoop(0.42, 0.09, BERRY, 12).placed((0, 0.47, 0.48), (14, 0, 0)) + ball((0, 0.33, 0.95), 0.12, GOLD, 6)
    return cloth + facing_back(emblem, 0) + collar


def jetpack() -> Mesh:
    profile = [(0, -0.6), (0.26, -0.66), (0.17, -0.45), (0.32, -0.38), (0.33, -0.1), (0.33, 0.08), (0.32, 0.35),
               (0.22, 0.62), (0, 0.8)]
    tank = lathe(profile, bands("#566070", "#566070", STEEL, STEEL, LAGOON, STEEL, BERRY), 9)
    fin = slab([(0.28, 0.1), (0.62, -0.25), (0.66, -0.62), (0.28, -0.36)], 0.05, BERRY, 0.2)
    rocket = (tank + fin + flame(0.75, 0.24).placed((0, -0.64, 0))).placed((0.42, 0, 0), (0, 0, 5))
    return facing_back(rocket.paired() + box((0, 0, -0.1), (0.3, 0.34, 0.2), "#566070", 6), 0.42) + straps("#566070")


BACK_ITEMS = {
    "AngelWings": angel_wings, "SchoolBag": school_bag, "BananaBasket": banana_basket, "TurtleShell": turtle_shell,
    "Ukulele": ukulele, "BatWings": bat_wings, "HeroCape": hero_cape, "Jetpack": jetpack,
}
WING_POSES = {
    "AngelWingsSpread": partial(angel_wings, SPREAD), "AngelWingsFolded": partial(angel_wings, FOLDED),
    "BatWingsSpread": partial(bat_wings, SPREAD), "BatWingsFolded": partial(bat_wings, FOLDED),
}
