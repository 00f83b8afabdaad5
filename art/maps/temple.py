"""The Temple: overgrown ruins among blossoming trees."""

import terrain
from nature import *

PALETTE = terrain.Palette("#9dbb6a", "#d8c9a2", "#4a8fdc", "#e8f2ff", "#a39684", "#ead9ae", "#b5a892",
                          terrain.blades, terrain.flagstones, "#b5d27a", paved=True)
STONE, JADE, MOSS = "#dcc492", "#35b99a", "#6fae3a"


def wall(width: float, height: float, colour: str = STONE) -> str:
    """Two courses of masonry standing on the origin."""
    joints = f"M{-width / 2:g} {-height / 2:g}h{width:g}"
    for i in range(1, int(width // 16)):
        joints += f"M{i * 16 - width / 2:g} {-height / 2:g}v{(height / 2 - 2) * (1 if i % 2 else -1):g}"
    return box(-width / 2, -height, width, height, lit(colour)) + line(joints, dark(colour, 0.22), 2)


def column(height: int, whole: bool = True) -> str:
    top = f"V{-height}H15" if whole else f"V{-height}l10 8l8-12l12 16"
    body = shadow(32) + shape(f"M-15-10{top}V-10Z", lit(STONE)) + \
        line(f"M-6-16V{16 - height}M5-16V{16 - height}", dark(STONE, 0.22)) + box(-23, -13, 46, 16, lit(STONE))
    if whole:
        body += box(-23, -height - 12, 46, 15, lit(STONE)) + line(f"M-14-24Q20-36 13-52T-13 {18 - height}", "#3f8b2f", 4)
    return body


def brazier() -> str:
    return shadow(26) + box(-10, -34, 20, 36, lit(STONE)) + at(0, -42, flame(), 0.9) + \
        shape("M-24-46H24Q20-28 0-28T-24-46Z", lit("#e0a22f"))


def urn() -> str:
    pot = shape("M-10-44Q-8-36-17-30Q-28-14-11 2H11Q28-14 17-30Q8-36 10-44Z", lit("#d9753f")) + \
        oval(0, -44, 13, 5, "#6b3a22", 3) + line("M-18-18l6-6l6 6l6-6l6 6l6-6l6 6", PARCHMENT)
    return shadow(32) + at(-8, 0, pot) + at(21, 5, pot, 0.6)


def cypress() -> str:
    return shadow(28) + box(-5, -20, 10, 22, lit("#8a5429")) + \
        shape("M0-126Q28-76 25-40Q22-14 0-14T-25-40Q-28-76 0-126Z", lit("#2f8f5a")) + \
        line("M-12-70q5 6 10 0M2-48q5 6 10 0M-15-36q5 6 10 0", "#1f6a44")


def pyramid() -> str:
    body = shadow(140)
    for i, width in enumerate((256, 208, 160, 112)):
        body += at(0, -32 * i, wall(width, 34)) + box(3 - width / 2, -32 * i - 32, width - 6, 5, JADE, 2, 0)
    steps = "".join(f"M{-30 + i * 0.9:.0f} {-8 - i * 11}H{30 - i * 0.9:.0f}" for i in range(11))
    body += shape("M-33 4L-21-130H21L33 4Z", lit("#f0e2bc")) + line(steps, dark(STONE, 0.3))
    body += at(0, -130, wall(72, 46) + doorway(26, 36)) + box(-46, -188, 92, 15, lit(JADE)) + \
        at(0, -204, star(20, lit(BANANA), 3, 8, 0.7))
    return body + mirrored(at(56, 8, brazier(), 0.75)) + at(-112, 6, bush(MOSS), 0.7) + at(92, -62, bush(MOSS), 0.5)


def idol() -> str:
    grey = "#a9b0a2"
    head = mirrored(disc(66, -84, 24, lit(grey), OUTLINE) + disc(68, -84, 12, dark(grey))) + \
        box(-60, -148, 120, 130, lit(grey), 46) + \
        shape("M0-108C-30-134-58-100-36-74C-54-30 54-30 36-74C58-100 30-134 0-108Z", lit("#cfd3c2"), 3)
    face = mirrored(disc(20, -94, 10, lit(JADE), 3) + disc(5, -72, 2.5, INK)) + line("M-22-60Q0-46 22-60", INK, 3.5)
    crown = shape("M-40-138L-46-172L-22-158L0-184L22-158L46-172L40-138Q0-150-40-138Z", lit(BANANA)) + disc(0, -158, 6, BERRY, 2.5)
    return shadow(88) + head + face + crown + at(0, 2, wall(144, 28)) + at(-70, 8, bush(MOSS, WHITE), 0.7)


def gateway() -> str:
    gong = line("M-16-116V-96M16-116V-96", INK, 3) + disc(0, -68, 33, lit("#f0b429"), OUTLINE) + disc(0, -68, 13, lit(BANANA), 2.5)
    return gong + mirrored(at(62, 0, column(104))) + at(0, -114, wall(192, 28)) + \
        shape("M-84-142L0-182L84-142Z", lit(STONE)) + disc(0, -157, 8, JADE, 3) + at(70, -138, bush(MOSS), 0.5)


def fountain() -> str:
    basin = oval(0, -30, 104, 42, lit(dark(STONE, 0.15))) + oval(0, -44, 104, 42, lit(STONE)) + oval(0, -44, 86, 31, "#5cc3ee", 3)
    bowl = box(-10, -96, 20, 54, lit(STONE)) + shape("M-40-104Q0-66 40-104Z", lit(STONE)) + oval(0, -104, 40, 10, "#5cc3ee", 3)
    jets = mirrored(line("M0-106Q2-160 28-140Q52-116 56-52", "#dff7ff", 5))
    return basin + bowl + jets + at(-40, -32, lily()) + at(34, -28, lily(WHITE), 0.8)


PROPS = {
    **road_ends(JADE),
    "drift": centred(32, 32, petal("#ffb7d9")),
    "blossom_tree": standing(132, 168, tree("#f79ac0", "#7a4b3c", WHITE)),
    "cypress": standing(68, 148, cypress()),
    "column": standing(76, 128, column(92)),
    "broken_column": standing(76, 80, column(52, whole=False)),
    "brazier": standing(64, 104, brazier()),
    "urns": standing(80, 72, urn()),
    "ruin": standing(108, 78, shadow(46) + wall(80, 30) + at(-14, -28, wall(48, 26)) + at(28, 6, tuft(MOSS), 0.8)),
    "bush": standing(96, 78, bush("#4f9f55", "#c58bf5")),
    "flowers": standing(60, 48, flowers("#c58bf5", WHITE), 8),
    "tuft": standing(56, 46, tuft("#7fa84a"), 8),
    "pyramid": standing(312, 250, pyramid(), 22),
    "idol": standing(208, 210, idol(), 22),
    "gateway": standing(208, 204, gateway()),
    "fountain": standing(216, 168, fountain()),
    "sunken_column": standing(92, 80, at(0, 2, ripple(34)) + column(52, whole=False)),
    "lily": standing(44, 30, lily(), 12),
    "sailboat": standing(130, 134, sailboat(JADE)),
}
