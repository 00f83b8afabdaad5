"""The Jungle: deep green, vines and falling water."""

import terrain
from nature import *

PALETTE = terrain.Palette("#3fa24a", "#2a7d48", "#18a5a0", "#d6fbee", "#7d6a55", "#d2a468", "#9a6234",
                          terrain.blades, terrain.blades, "#5fbe4c")
DEEP, MOSS, STONE = "#1f8f4e", "#7ccb3e", "#8d9598"


def vine_tree() -> str:
    vines = line("M-42-56q-6 14 0 24t-2 18M38-54q6 10 0 22", "#1b5e33", 3.5)
    leaves = "".join(oval(x, y, 5, 3.5, MOSS, 2) for x, y in ((-48, -40), (-37, -26), (-46, -14), (43, -36)))
    return vines + leaves + tree(DEEP, "#7a4b2c")


def fern() -> str:
    return shadow(36) + at(0, -4, fronds(46, 14, MOSS, (-78, -46, -14)))


def mushrooms() -> str:
    one = box(-7, -26, 14, 28, lit(PARCHMENT), 6, 3) + shape("M-25-22Q-22-52 0-52T25-22Q0-14-25-22Z", lit(BERRY), 3) + \
        disc(-10, -36, 4.5, WHITE) + disc(7, -42, 3.5, WHITE) + disc(12, -29, 4, WHITE)
    return shadow(32) + at(-8, 0, one) + at(22, 4, one, 0.58, 10)


def bamboo() -> str:
    body = shadow(30)
    for x, height, turn in ((-12, 4, -7), (12, 3, 9), (0, 5, 0)):
        cane = "".join(box(-6, -24 * (i + 1), 12, 24, lit("#b2d648"), 4, 3) for i in range(height))
        body += at(x, 2, cane + at(3, 12 - 24 * height, leaf(32, 9, MOSS), turn=-30), flip=x < 0, turn=abs(turn))
    return body


def giant_flower() -> str:
    petals = "".join(oval(x, y, 16, 11, lit("#e8488a"), 3) for x, y in ((-12, -30), (12, -30), (-21, -17), (21, -17), (0, -8)))
    return shadow(40) + at(0, -10, fronds(46, 14, DEEP, (-4,))) + petals + oval(0, -21, 10, 7, lit(BANANA), 3)


def waterfall() -> str:
    crag = shape("M-112-56L-102-150L-64-196L-20-186H24L66-204L104-146L114-56Q0-36-112-56Z", lit(STONE)) + \
        line("M-98-110L-60-118L-44-96M48-150L92-136M56-96L100-104M-84-156L-50-150", dark(STONE), 3)
    fall = shape("M-26-188Q0-196 28-188L36-62H-34Z", lit("#6fe0ee"), 3) + \
        line("M-14-178L-17-128M2-160V-92M17-180L20-140M-20-110L-22-80M21-116L23-84", WHITE, 3.5)
    spray = puffs([(-30, -60, 12), (30, -60, 12), (-10, -62, 15), (12, -60, 14)], "#f2fdff", 0)
    green = at(-68, -180, bush(MOSS), 0.9) + at(68, -186, bush(DEEP, BERRY), 0.9)
    return crag + pool("#35c4cf", STONE) + fall + spray + green + at(-100, -4, fern()) + at(52, -30, lily())


def tree_house() -> str:
    trunk = shape("M-56 4Q-22-14-24-150H24Q22-14 58 4Q30 10 14 2Q-10 14-56 4Z", lit("#8a5429"))
    crown = puffs([(0, -208, 42), (-56, -190, 38), (58, -188, 38), (-86, -156, 28), (88, -154, 28), (0, -164, 44)], DEEP)
    house = box(-42, -136, 84, 52, lit("#e0a55c")) + at(-14, -86, doorway(24, 36)) + disc(22, -110, 9, BANANA, 3) + \
        at(0, -138, thatch(60, 48)) + box(-64, -88, 128, 11, lit(WOOD))
    ladder = limb("M34-78V0M54-78V0M34-60H54M34-42H54M34-24H54M34-8H54", "#e9cf95", 2.5)
    return shadow(90) + trunk + crown + house + ladder + line("M-94-130q-8 20 0 36t-2 30", "#1b5e33", 4) + at(-60, 6, fern())


def totem() -> str:
    body = shadow(70) + at(0, -142, mirrored(shape("M20-14L76-30Q74-8 58-6Q56 8 40 6Q34 18 20 14Z", lit(BANANA))))
    for i, colour in enumerate((WOOD, "#2fb0a5", "#e0603f")):
        face = box(-32, -56, 64, 56, lit(colour), 12) + mirrored(disc(14, -37, 9, WHITE, 3) + disc(13, -36, 4, INK))
        mouth = shape("M-10-28H10L0-6Z", lit(BANANA), 3) if i == 2 else \
            box(-19, -21, 38, 13, WHITE, 5, 3) + line("M-7-20V-9M7-20V-9", INK, 2)
        body += at(0, -55 * i, face + mouth)
    return body + mirrored(at(52, 6, fern(), 0.8))


def crocodile() -> str:
    skin = "#6fae3a"
    back = shape("M-62 0l10-14l8 7l9-14l9 9l9-11l10 12L0 2Z", lit(dark(skin, 0.1)), 3)
    head = shape("M-10 2Q-12-26 8-26Q20-26 22-15H50Q56-24 62-14Q68 2 54 3Z", lit(skin))
    return ripple(66) + back + head + disc(7, -19, 6, BANANA, 2) + disc(8, -19, 2.5, INK) + line("M16-5H60") + \
        shape("M26-5l3 6l3-6zM40-5l3 6l3-6z", WHITE, 0)


def swamp() -> str:
    return at(84, -72, bamboo(), 0.9) + pool("#35b9a8", "#6b5138") + at(-6, -42, crocodile(), 0.9) + \
        at(-66, -68, lily()) + at(48, -22, lily(WHITE)) + at(-96, -4, fern(), 0.9)


PROPS = {
    **road_ends(MANGO),
    "drift": centred(32, 32, petal("#b8f05a")),
    "vine_tree": standing(132, 168, vine_tree()),
    "lime_tree": standing(132, 168, tree("#62bd3c", "#7a4b2c", "#b05be0")),
    "palm": standing(164, 190, palm("#2aa85a")),
    "bamboo": standing(104, 160, bamboo()),
    "fern": standing(104, 76, fern()),
    "mushrooms": standing(84, 74, mushrooms()),
    "giant_flower": standing(100, 64, giant_flower()),
    "rock": standing(100, 70, rock(STONE, MOSS)),
    "flowers": standing(60, 48, flowers(MANGO, "#c58bf5", "#1b5e33"), 8),
    "tuft": standing(56, 46, tuft("#62bd3c"), 8),
    "waterfall": standing(300, 256, waterfall()),
    "tree_house": standing(244, 278, tree_house(), 22),
    "totem": standing(190, 198, totem(), 20),
    "swamp": standing(284, 220, swamp()),
    "crocodile": standing(156, 50, crocodile()),
    "lily": standing(44, 30, lily(), 12),
    "sea_rock": standing(128, 72, sea_rock(STONE, cap=MOSS), 20),
}
