"""The Ice: snowfields, pines and penguins."""

import terrain
from nature import *

PALETTE = terrain.Palette("#e6f3fc", "#a9e0f7", "#2a78c4", "#dff6ff", "#7cc6ee", "#b4c4e6", "#a9805a",
                          terrain.drifts, terrain.glints, "#fbfeff")
SNOW, ICE, SLATE = "#fbfeff", "#8fdcfa", "#8b9bb8"


def pine(colour: str) -> str:
    tier = shape("M0-52Q18-20 44-2Q0 12-44-2Q-18-20 0-52Z", lit(colour)) + \
        shape("M0-52Q12-32 27-17Q18-10 11-18Q2-6-8-17Q-18-9-27-17Q-12-32 0-52Z", SNOW, 2.5)
    return shadow(42) + box(-7, -22, 14, 24, lit("#8a5429")) + at(0, -20, tier) + at(0, -52, tier, 0.82) + \
        at(0, -82, tier, 0.64)


def snowman() -> str:
    body = line("M-16-36L-36-52M16-36L36-50M-30-47L-38-44", "#6b4226", 3.5) + disc(0, -20, 23, lit("#f0f8ff"), 3) + \
        disc(0, -52, 16, lit("#f0f8ff"), 3) + limb("M-13-39Q0-33 13-39L16-24", BERRY, 4)
    return shadow(30) + body + mirrored(disc(6, -56, 2.2, INK)) + shape("M0-53L16-48L0-46Z", MANGO, 1.5) + \
        box(-11, -84, 22, 19, "#44405e", 3, 3) + limb("M-16-65H16", "#44405e", 1.5) + disc(0, -22, 2.5, INK)


def penguin() -> str:
    coat = "#39456b"
    return shadow(22) + mirrored(oval(8, 0, 8, 4, MANGO, 2.5) + at(16, -32, oval(0, 10, 5, 13, coat, 2.5), turn=-25)) + \
        oval(0, -26, 18, 26, lit(coat), 3) + shape("M0-38C-16-52-16-30-11-26C-18 2 18 2 11-26C16-30 16-52 0-38Z", WHITE, 0) + \
        mirrored(eye(6, -36, 2.6)) + shape("M-5-31H5L0-24Z", MANGO, 1.5)


def igloo() -> str:
    dome = shape("M-84-8C-84-132 84-132 84-8Q0 18-84-8Z", lit("#eef8ff")) + \
        line("M-79-38Q0-16 79-38M-60-72Q0-54 60-72M-50-30L-54-4M50-30L54-4M-30-64L-36-30M30-64L36-30M0-62V-98", "#8fb8dc")
    porch = at(0, 12, doorway(68, 62, lit("#eef8ff")) + doorway(40, 46, "#2c4a7a") + faded(0.8, oval(0, -10, 11, 8, BANANA, 0)))
    flag = limb("M40-88V-140", WOOD, 3) + shape("M43-140L76-128L43-116Z", lit(BERRY), 3)
    return shadow(96) + flag + dome + porch + at(100, 8, penguin())


def castle() -> str:
    def tower(width: float, height: float) -> str:
        half = width / 2
        return box(-half, -height, width, height, lit(ICE)) + line(f"M{7 - half:g} -10V{10 - height:g}", SNOW, 3) + \
            shape(f"M{-half - 7:g} {-height:g}L0 {-height - width * 1.2:g}L{half + 7:g} {-height:g}Z", lit("#6f8ff0")) + \
            at(0, 36 - height, doorway(13, 22, BANANA))

    battlements = "".join(box(x, -82, 16, 18, lit(ICE), 2, 3) for x in (-58, -33, -8, 17, 42))
    return shadow(120) + mirrored(at(44, -30, tower(34, 104))) + at(0, -30, tower(48, 138)) + battlements + \
        box(-76, -68, 152, 68, lit("#b4e9fc")) + mirrored(at(86, 4, tower(40, 96))) + doorway(44, 54, "#2c4a7a") + \
        mirrored(at(46, 10, crystals(ICE), 0.5))


def peaks() -> str:
    peak = shape("M-92 0L-14-156Q0-174 14-156L92 0Q0 18-92 0Z", lit(SLATE)) + \
        shape("M8-150L88-2L30 6L38-60Z", dark(SLATE, 0.2), 0) + \
        shape("M-14-156Q0-174 14-156L46-92L26-104L12-80L-6-102L-26-82L-32-102L-46-92Z", lit(SNOW), 3)
    return at(-72, -12, peak, 0.72) + at(80, -8, peak, 0.62) + at(0, 0, peak, 1.1) + at(-84, 8, pine("#2f8f7a"), 0.55) + \
        at(70, 12, pine("#2f8f7a"), 0.5)


def rink() -> str:
    hole = oval(34, -44, 24, 11, "#2a78c4", 3) + line("M-6-70L30-96V-46", INK, 2.5)
    return at(-84, -72, pine("#2f8f7a"), 0.8) + pool("#a9e6fa", SNOW) + hole + at(-18, -42, penguin()) + \
        at(-62, -28, penguin(), 0.65)


def iceberg() -> str:
    return ripple(54) + shape("M-48 0L-36-40L-20-34L-2-78L22-46L34-50L50 0Q0 10-48 0Z", lit("#d6f3ff")) + \
        shape("M-1-73L21-43L33-46L47-2L10 3L12-34Z", ICE, 0)


def snowflake() -> str:
    arms = "M0-12V12M-10.4-6L10.4 6M-10.4 6L10.4-6"
    return line(arms, "#8fc4ee", 6.5) + line(arms, WHITE, 3.5)


def floe() -> str:
    slab = "M-44-12L-24-26H22L46-12L30 0H-28Z"
    return ripple(50) + at(0, 6, shape(slab, ICE, 3)) + at(0, -2, shape(slab, SNOW, 3)) + at(0, -14, penguin(), 0.8)


PROPS = {
    **road_ends(BERRY),
    "drift": centred(32, 32, snowflake()),
    "pine": standing(100, 138, pine("#2f8f7a")),
    "spruce": standing(100, 138, pine("#3f7fb0")),
    "crystals": standing(88, 88, crystals(ICE)),
    "rock": standing(100, 70, rock(SLATE, SNOW)),
    "bush": standing(96, 78, bush("#d3e9fa") + "".join(disc(x, y, 4, BERRY, 2) for x, y in ((-18, -16), (4, -32), (20, -12)))),
    "snowman": standing(84, 106, snowman()),
    "penguin": standing(64, 68, penguin(), 12),
    "pebbles": standing(48, 26, pebbles("#c4d4ea"), 10),
    "tuft": standing(56, 46, tuft("#b4d6ea"), 8),
    "igloo": standing(264, 166, igloo(), 22),
    "castle": standing(268, 252, castle(), 22),
    "peaks": standing(284, 208, peaks(), 22),
    "rink": standing(252, 188, rink()),
    "iceberg": standing(132, 100, iceberg()),
    "floe": standing(124, 80, floe()),
    "whale": standing(152, 98, whale("#54628f")),
}
