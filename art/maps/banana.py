"""Banana Island: palms, plantations and beaches."""

import terrain
from nature import *

PALETTE = terrain.Palette("#86d145", "#f6df9a", "#27b7e6", "#e9fcff", "#c98f52", "#f3cf85", WOOD,
                          terrain.blades, terrain.grains, "#a2e055")


def banana_tree() -> str:
    stem = shape("M-11 2Q-8-40-6-76H6Q8-40 11 2Q0 7-11 2Z", lit("#a9b548")) + line("M-8-16L7-30M-6-42L6-54", "#76862c")
    return shadow(38) + stem + at(0, -78, fronds(60, 23, "#43ad35", (-72, 8, -34))) + at(8, -76, bunch())


def crate() -> str:
    fruit = "".join(at(x, y, banana(), turn=turn) for x, y, turn in ((-10, -42, 10), (12, -44, -30), (0, -38, -10)))
    return shadow(36) + fruit + box(-27, -34, 54, 36, lit(WOOD)) + line("M-27-22H27M-27-10H27M-18-34V2M18-34V2")


def parasol() -> str:
    towel = shape("M-6-8H44L54 10H2Z", lit(LAGOON), 3) + line("M12-5L19 7M28-5L36 7", WHITE, 4)
    canopy = shape("M-46 0Q0-62 46 0Q30-8 16 2Q0-8-16 2Q-30-8-46 0Z", lit(BERRY)) + \
        shape("M0-31Q14-20 16 2Q0-8-16 2Q-14-20 0-31Z", WHITE, 2.5)
    return shadow(40) + towel + limb("M-14 0L-4-62", PARCHMENT, 3) + at(-4, -60, canopy, turn=9)


def village() -> str:
    hut = limb("M-34 0V-30M34 0V-30", WOOD, 7) + box(-42, -84, 84, 52, lit("#e0a55c")) + \
        line("M-28-80V-36M28-80V-36", dark("#e0a55c")) + at(0, -34, doorway(28, 38)) + \
        box(-52, -36, 104, 10, lit(WOOD)) + limb("M-11-26V6M11-26V6M-11-15H11M-11-3H11", "#e0a55c", 3) + \
        at(0, -86, thatch(64, 62))
    return at(92, -48, palm()) + shadow(56, -66, -34) + at(-66, -34, hut, 0.82) + shadow(64, 30) + at(30, 0, hut) + \
        at(-56, 6, crate(), 0.85) + at(104, 4, bush(LEAF, BERRY), 0.7)


def lighthouse() -> str:
    tower = shape("M-40-18L-25-160H25L40-18Q0-4-40-18Z", lit("#fff6e6"))
    tower += shape("M-37-48L-33-80Q0-70 33-80L37-48Q0-36-37-48ZM-30-110L-27-140H27L30-110Q0-100-30-110Z", lit(BERRY), 3)
    lamp = faded(0.35, disc(0, -184, 44, "#fff6a8")) + box(-19, -200, 38, 38, lit(BANANA)) + line("M-6-198V-164M7-198V-164")
    top = box(-35, -168, 70, 12, lit("#4f6f9a")) + shape("M-28-198Q0-240 28-198Z", lit(BERRY)) + disc(0, -223, 5, BANANA, 3)
    return shadow(74) + oval(0, -12, 62, 22, lit("#b4aea6")) + tower + at(0, -11, doorway(22, 30)) + lamp + top + \
        at(-58, 4, rock("#b4aea6"), 0.65) + at(56, 4, bush(LEAF), 0.7)


def monument() -> str:
    base = box(-74, -26, 148, 30, lit("#cfc6b4"), 8) + box(-52, -54, 104, 32, lit("#ddd5c4"), 8) + \
        at(0, -38, star(10, BANANA, 2.5))
    fruit = shape("M-20-104Q-24-166 14-196Q32-200 30-180Q16-146 22-104Z", lit("#fff3c4"))
    peel = shape("M-24-118Q-32-60 6-50Q30-70 25-118Z", lit(BANANA)) + \
        mirrored(shape("M0-108Q-40-160-66-88Q-40-112-18-94Z", lit(BANANA))) + \
        shape("M-17-120Q0-134 18-120Q20-92 0-76Q-18-92-17-120Z", lit("#ffe36e"))
    sparks = at(-44, -170, star(11, WHITE, 0, 4, 0.3)) + at(54, -156, star(8, WHITE, 0, 4, 0.3))
    return shadow(88) + base + fruit + peel + sparks + mirrored(at(78, 6, bush(LEAF, "#ff9ecb"), 0.65))


def lagoon() -> str:
    return at(-84, -74, palm(), 0.85) + pool("#45cdf0", "#f6df9a") + at(46, -52, lily()) + at(-30, -28, lily(WHITE)) + \
        at(96, -4, rock("#b4aea6"), 0.6) + at(-100, -6, tuft("#4fb63a"))


PROPS = {
    **road_ends(BERRY),
    "drift": centred(32, 32, petal("#fff7d6")),
    "palm": standing(164, 190, palm()),
    "banana_tree": standing(136, 166, banana_tree()),
    "mango_tree": standing(132, 168, tree("#4fb63a", fruit=MANGO)),
    "bush": standing(96, 78, bush("#4fb63a", BERRY)),
    "rock": standing(100, 70, rock("#b4aea6")),
    "crate": standing(84, 82, crate()),
    "parasol": standing(116, 116, parasol()),
    "flowers": standing(60, 48, flowers(WHITE, "#ff9ecb"), 8),
    "tuft": standing(56, 46, tuft("#5fba35"), 8),
    "village": standing(344, 240, village(), 22),
    "lighthouse": standing(190, 256, lighthouse(), 22),
    "monument": standing(224, 224, monument(), 22),
    "lagoon": standing(280, 240, lagoon()),
    "sailboat": standing(130, 134, sailboat(BERRY)),
    "whale": standing(152, 98, whale("#4f86d6")),
    "sea_rock": standing(128, 72, sea_rock("#b4aea6"), 20),
}
