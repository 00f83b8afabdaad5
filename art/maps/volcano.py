"""The Volcano: ash and basalt in a sea of lava."""

import terrain
from nature import *

PALETTE = terrain.Palette("#6f5a68", "#4b3b4e", "#f4621f", "#ffd84a", "#4a3848", "#c9a58f", "#7a6a72",
                          terrain.cracks, terrain.embers, "#8c7280", paved=True, molten=True)
BASALT, LAVA, BONE, SMOKE = "#857a92", "#ff7a1f", "#f3e7d0", "#b7aab8"


def dead_tree() -> str:
    return shadow(36) + limb("M0-40Q-4-70 6-112M-1-52Q-30-60-36-92M-28-68L-46-70M2-70Q28-74 34-102M26-82L44-80",
                             "#54382f", 6) + shape("M-16 3Q-6-14-6-54H6Q6-14 17 3Q0 7-16 3Z", lit("#54382f")) + \
        line("M0-8V-26", LAVA)


def basalt() -> str:
    body = shadow(44)
    for x, y, height in ((2, -8, 78), (-24, -2, 50), (26, 0, 38), (0, 6, 24)):
        body += at(x, y, shape(f"M-15 {-height}V-4L0 2L15-4V{-height}Z", lit(dark(BASALT, 0.2)), 3) +
                   line(f"M0 0V{-height}", dark(BASALT, 0.5), 2) +
                   shape(f"M-15 {-height}l15-7l15 7l-15 7Z", light(BASALT, 0.2), 3))
    return body


def vent() -> str:
    smoke = faded(0.8, puffs([(0, -46, 9), (8, -62, 12), (-3, -80, 14)], SMOKE, 0))
    return shadow(38) + smoke + shape("M-34 2L-15-30H15L34 2Q0 12-34 2Z", lit(BASALT)) + oval(0, -30, 15, 6, BANANA, 3) + \
        line("M-4-24L-8-10M7-24L10-16", LAVA, 4)


def fire_flower() -> str:
    return shadow(22) + limb("M0 0V-22", "#7a8a3a", 3) + at(0, -2, fronds(24, 8, "#7a8a3a", (-24,))) + at(0, -20, flame(), 0.7)


def mountain() -> str:
    cone = shape("M-150 0Q-78-60-46-160H46Q78-60 150 0Q80 20 0 14Q-80 20-150 0Z", lit("#7a5a5c")) + \
        shape("M30-156H44Q76-58 144-1Q104 10 62 12Q52-70 30-156Z", dark("#7a5a5c"), 0) + \
        line("M-58-78L-84-24M-30-56L-40-12M70-56L92-20", dark("#7a5a5c", 0.4), 3)
    flow = shape("M-46-160L-54-128Q-46-108-36-130Q-28-136-26-100Q-18-80-10-104Q-4-122 2-70Q-6-30 8 12H28Q14-34 20-76"
                 "Q22-130 34-124Q48-104 54-130L46-160Z", lit(LAVA), 3) + line("M8-130Q12-90 10-60T16 2", BANANA, 4)
    smoke = puffs([(-4, -188, 18), (20, -206, 24), (-20, -216, 22), (46, -224, 17), (6, -232, 20)], SMOKE, 3)
    return shadow(150) + cone + flow + oval(0, -160, 46, 13, lit(BANANA)) + smoke + \
        disc(-60, -186, 6, LAVA, 2.5) + disc(70, -176, 5, LAVA, 2.5)


def cave() -> str:
    hill = shape("M-108 2L-96-78L-56-140L10-158L70-130L100-70L110 2Q0 16-108 2Z", lit(BASALT))
    eyes = mirrored(shape("M14-92L58-114Q62-80 36-80Z", lit(LAVA), 3) + disc(38, -92, 5, BANANA))
    mouth = shape("M-56 8Q-58-62 0-62T56 8Z", "#2c1a24") + faded(0.7, oval(0, -2, 36, 10, LAVA, 0)) + \
        mirrored(shape("M4-61L14-38L24-58ZM28-56L38-26L46-44Z", BONE, 2.5))
    return shadow(118) + hill + eyes + mouth + mirrored(at(86, 8, fire_flower()))


def skeleton() -> str:
    ribs = "".join(limb(f"M{x} {-h}q-26 {h * .3:g} -14 {h}M{x} {-h}q20 {h * .25:g} 14 {h * .75:g}", BONE, 6)
                   for x, h in ((-76, 52), (-44, 78), (-10, 90), (24, 80)))
    skull = shape("M48-50Q52-82 84-72L124-44Q130-22 112-20H66Q46-24 48-50Z", lit(BONE)) + disc(78, -52, 9, INK) + \
        shape("M78-20l5 12l6-12l6 12l6-12l6 11l5-11Z", WHITE, 2.5) + disc(114, -38, 2.5, INK)
    return shadow(116) + ribs + limb("M-120-6Q-80-70-30-88Q20-98 54-62", BONE, 8) + at(0, 12, skull)


def bubble() -> str:
    return ripple(20, BANANA) + shape("M-15 0A15 17 0 0 1 15 0Q0 6-15 0Z", lit(MANGO), 2.5) + oval(-5, -9, 4, 2.5, WHITE, 0)


def lava_pool() -> str:
    return at(-78, -76, basalt(), 0.9) + pool(LAVA, "#4a3848") + at(-24, -34, bubble()) + at(44, -56, bubble(), 0.7) + \
        at(96, -4, crystals("#c060f0"), 0.8)


PROPS = {
    **road_ends(LAVA),
    "drift": centred(32, 32, faded(0.35, disc(0, 0, 15, LAVA)) + disc(0, 0, 8, LAVA) + disc(0, 0, 5, BANANA)),
    "dead_tree": standing(108, 140, dead_tree()),
    "basalt": standing(104, 116, basalt()),
    "vent": standing(88, 116, vent()),
    "amethyst": standing(88, 88, crystals("#c060f0")),
    "ruby": standing(88, 88, crystals("#ff5a4a")),
    "rock": standing(100, 70, rock(BASALT)),
    "fire_flower": standing(56, 68, fire_flower(), 12),
    "pebbles": standing(48, 26, pebbles(BASALT), 10),
    "tuft": standing(56, 46, tuft("#b0705a"), 8),
    "mountain": standing(336, 280, mountain(), 22),
    "cave": standing(264, 184, cave(), 22),
    "skeleton": standing(268, 120, skeleton()),
    "lava_pool": standing(272, 184, lava_pool()),
    "bubble": standing(64, 40, bubble()),
    "sea_rock": standing(128, 72, sea_rock("#5a4a5e", BANANA), 20),
}
