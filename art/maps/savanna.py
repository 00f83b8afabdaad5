"""The Savanna: golden grass, flat-topped trees and big animals."""

import terrain
from nature import *

PALETTE = terrain.Palette("#e9c354", "#dc9a52", "#2fb5c4", "#e6fbf4", "#c0683c", "#fbe7b4", "#a9683a",
                          terrain.blades, terrain.cracks, "#cfcb55")
OLIVE, CLAY = "#8fb537", "#cf7a45"


def acacia() -> str:
    crown = shape("M-52 0Q-60-16-36-20Q-26-36 0-30Q26-38 38-20Q62-16 52 0Q0 12-52 0Z", lit(OLIVE)) + \
        line("M-32-13Q-22-26-4-22", light(OLIVE, 0.45), 4)
    return shadow(54) + limb("M0 0Q6-30-4-48L-34-78M-2-44Q20-60 24-98", "#8a5429", 9) + at(-36, -76, crown, 0.7) + \
        at(20, -98, crown)


def baobab() -> str:
    trunk = limb("M-12-80L-38-108M0-80V-120M12-80L40-104", "#b98558", 10) + \
        shape("M-30 2Q-38-40-19-88Q0-80 19-88Q38-40 30 2Q0 10-30 2Z", lit("#b98558"))
    tops = "".join(puffs([(x - 12, y, 12), (x + 12, y, 12), (x, y - 7, 14)], OLIVE)
                   for x, y in ((0, -126), (-40, -110), (41, -107)))
    return shadow(46) + trunk + line("M-14-12Q-18-36-11-60M10-20Q14-40 10-52", "#8a5c38") + tops


def mound() -> str:
    return shadow(34) + shape("M-30 2Q-24-20-22-38Q-15-48-10-34Q-8-74 2-72Q10-70 12-28Q20-40 24-24L30 2Q0 9-30 2Z",
                              lit(CLAY)) + oval(1, -44, 3, 4, INK, 0) + oval(-12, -14, 3, 4, INK, 0)


def aloe() -> str:
    blade = shape("M-6 0Q-9-24 0-44Q9-24 6 0Z", lit("#5fae7a"), 3)
    return shadow(28) + "".join(at(0, 0, blade, 1 - abs(turn) / 300, turn) for turn in (-64, 64, -32, 32, 0))


def giraffe() -> str:
    coat = "#f7c04a"
    body = limb("M-26-56V0M-12-56V-4M14-56V-4M26-56V0", coat, 7) + line("M-36-72Q-48-62-46-44", INK, 3.5) + \
        shape("M-38-66Q-38-90 4-90L24-168H42L34-72Q32-48 0-48Q-36-46-38-66Z", lit(coat))
    spots = "".join(oval(x, y, r, r * 0.85, "#b9682c", 0) for x, y, r in
                    ((-22, -72, 7), (-3, -62, 6), (4, -79, 5), (20, -68, 7), (23, -98, 6), (27, -120, 5), (30, -142, 5)))
    head = limb("M30-182L27-196M41-184V-198", "#b9682c", 3) + oval(18, -180, 9, 5, coat, 3) + \
        oval(40, -172, 20, 14, lit(coat)) + oval(55, -167, 11, 10, PARCHMENT, 3) + eye(39, -176) + disc(58, -169, 1.6, INK)
    return shadow(48) + body + spots + head


def elephant() -> str:
    hide = "#a5a9c0"
    legs = "".join(box(x, -40, 24, 42, lit(dark(hide, shade)), 8) for x, shade in ((-38, .15), (22, .15), (-54, 0), (4, 0)))
    return shadow(70) + line("M-62-66Q-76-56-72-38", INK, 3.5) + legs + oval(-8, -62, 56, 42, lit(hide)) + \
        limb("M62-70Q84-40 94-58Q98-66 96-78", hide, 13) + disc(44, -80, 31, lit(hide), OUTLINE) + \
        shape("M30-104C-14-122-12-50 22-52Q38-70 30-104Z", lit("#c3b3c8")) + eye(54, -86) + \
        shape("M50-60Q58-40 72-42Q62-50 60-62Z", WHITE, 2.5)


def village() -> str:
    hut = shadow(56) + shape("M-44-56V-4Q0 12 44-4V-56Z", lit(CLAY)) + \
        line("M-42-22l9-9l9 9l9-9M15-31l9 9l9-9l9 9", PARCHMENT, 3) + at(0, 3, doorway(24, 40)) + at(0, -56, thatch(58, 60))
    return at(4, -62, hut, 0.8) + at(-72, -6, hut) + at(76, -12, hut, 0.9) + \
        limb("M-6 6L22 0M-6 0L22 6", WOOD, 4) + at(8, 0, flame(), 0.75)


def arch() -> str:
    stone = shape("M-108 0L-96-70L-76-128L-20-152L56-144L92-104L110 0Q76 10 48 0Q50-84 0-88Q-50-84-46 0Q-76 10-108 0Z",
                  lit("#d9753f"))
    strata = line("M-98-40H-52M-88-76H-44M-72-112L-10-122L70-112M50-70H92M56-32H98", dark("#d9753f"), 3)
    return shadow(116) + stone + strata + at(-10, -146, tuft(OLIVE)) + at(-96, 6, aloe(), 0.8) + at(78, 8, rock(CLAY), 0.6)


def waterhole() -> str:
    skin = "#a98fc0"
    hippo = ripple(34) + mirrored(disc(19, -40, 7, skin, 3)) + oval(0, -22, 25, 22, lit(skin)) + \
        oval(0, -8, 30, 14, lit("#c5a9d6")) + mirrored(eye(10, -30, 3.5) + oval(11, -11, 3, 4, INK, 0))
    return at(62, -84, acacia(), 0.85) + pool("#45c3d6", "#c98a4b") + at(-14, -36, hippo) + \
        at(-104, -14, tuft(OLIVE), 1.2) + at(92, -4, tuft(OLIVE), 1.2)


PROPS = {
    **road_ends(LAGOON),
    "drift": centred(32, 32, petal("#fff0b8")),
    "acacia": standing(168, 156, acacia()),
    "baobab": standing(144, 170, baobab()),
    "mound": standing(80, 96, mound()),
    "bush": standing(96, 78, bush("#a9b548")),
    "aloe": standing(80, 68, aloe()),
    "rock": standing(100, 70, rock(CLAY)),
    "tuft": standing(56, 46, tuft("#d6a52f"), 8),
    "pebbles": standing(48, 26, pebbles("#d9a877"), 10),
    "giraffes": standing(230, 226, at(-34, -2, giraffe()) + at(68, 4, giraffe(), 0.6, flip=True)),
    "elephants": standing(290, 136, at(32, 0, elephant()) + at(-96, 4, elephant(), 0.52)),
    "village": standing(276, 184, village(), 20),
    "arch": standing(260, 204, arch(), 20),
    "waterhole": standing(264, 220, waterhole()),
    "sailboat": standing(130, 134, sailboat(MANGO)),
    "sea_rock": standing(128, 72, sea_rock(CLAY), 20),
}
