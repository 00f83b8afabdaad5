"""Plants, stones and small things that several worlds draw in their own colours."""

from drawing import *


def leaf(length: float, width: float, colour: str) -> str:
    """A leaf that grows along +x and droops at its tip."""
    a, w = length, width
    blade = f"M0 0C{a * .2:g} {-w * 1.5:g} {a * .85:g} {-w * 1.1:g} {a:g} {w * .6:g}" \
            f"Q{a * .8:g} {w * .5:g} {a * .7:g} {w * .05:g}L{a * .64:g} {w * .5:g}Q{a * .3:g} {w * .5:g} 0 0Z"
    return shape(blade, lit(colour), 3) + line(f"M6 -2Q{a * .5:g} {-w * .75:g} {a * .86:g} 0", dark(colour), 2)


def fronds(length: float, width: float, colour: str, turns: tuple[int, ...] = (-62, 28, -20)) -> str:
    return "".join(mirrored(at(0, 0, leaf(length, width, dark(colour, 0.15) if turn > 0 else colour), turn=turn))
                   for turn in turns)


def banana(colour: str = BANANA, outline: float = 2.5) -> str:
    return shape("M-17-12Q-14 12 16 6L18 1Q-4 3-11-13Z", lit(colour), outline)


def bunch() -> str:
    return "".join(at(0, 0, at(14, 12, banana()), turn=turn) for turn in (0, 28, 56))


def palm(colour: str = LEAF) -> str:
    trunk = shape("M-13 2Q-16-52 4-100L17-96Q4-50 12 2Q0 8-13 2Z", lit("#c98a4b"))
    rings = line("M-12-18Q0-12 9-18M-11-40Q0-34 8-39M-7-61Q2-55 9-59M-2-80Q5-75 12-78", "#8a5429")
    nuts = disc(1, -92, 8, lit("#8a5429"), 3) + disc(18, -90, 8, lit("#8a5429"), 3)
    return shadow(40) + trunk + rings + at(10, -102, fronds(64, 18, colour)) + nuts


def tree(colour: str, bark: str = "#9a6234", fruit: str = "") -> str:
    trunk = shape("M-20 3Q-8-12-10-60H10Q8-12 21 3Q10 5 4 1Q-6 8-20 3Z", lit(bark))
    crown = puffs([(0, -112, 31), (-32, -94, 26), (33, -93, 26), (-38, -68, 21), (39, -67, 21), (0, -72, 30)], colour)
    fruits = "".join(disc(x, y, 5.5, fruit, 2) for x, y in ((-30, -84), (8, -104), (34, -74), (-4, -66)) if fruit)
    return shadow(48) + trunk + crown + fruits


def blossom(colour: str, heart: str = BANANA) -> str:
    petals = ((0, -6), (6, -2), (4, 5), (-4, 5), (-6, -2))
    return "".join(disc(x, y, 6.5, INK) for x, y in petals) + \
        "".join(disc(x, y, 4.6, colour) for x, y in petals) + disc(0, 0, 3.2, heart)


def bush(colour: str, flower: str = "") -> str:
    body = shadow(42) + puffs([(0, -30, 22), (-23, -14, 16), (24, -14, 16), (0, -12, 17)], colour)
    return body + "".join(at(x, y, blossom(flower), 0.75) for x, y in ((-19, -18), (5, -35), (20, -12)) if flower)


def flowers(first: str, second: str, green: str = "#3f9b2f") -> str:
    stems = line("M-14 0V-16M2 3V-26M17 1V-11M2 2L-6-7M2 2L10-8", green, 3.5)
    return stems + at(-14, -17, blossom(first), 0.8) + at(2, -27, blossom(second, MANGO), 0.9) + \
        at(17, -12, blossom(first), 0.7)


def tuft(colour: str) -> str:
    blades = "M-14 0Q-16-12-24-20Q-12-18-7-9Q-8-24-2-34Q5-22 4-10Q10-22 21-25Q15-14 14 0Q0 4-14 0Z"
    return f'<path d="{blades}" fill="{lit(colour)}" stroke="{dark(colour, 0.45)}" stroke-width="2.5"/>\n'


def rock(colour: str, cap: str = "") -> str:
    body = shadow(42) + shape("M-36-2L-31-28L-12-46L15-43L31-22L33 0Q0 10-36-2Z", lit(colour))
    body += shape("M15-41L29-22L31-1L8 3L12-22Z", dark(colour, 0.22), 0)
    if cap:
        body += shape("M-32-27L-12-47L15-44L27-28Q20-20 12-28Q4-18-6-27Q-20-17-32-27Z", cap, 3)
    else:
        body += line("M-24-26L-10-39L6-38", light(colour, 0.55), 3)
    return body + shape("M20 6L24-10L38-13L46 4Q34 10 20 6Z", lit(colour), 3)


def pebbles(colour: str) -> str:
    return oval(-9, -5, 11, 8, lit(colour), 2.5) + oval(11, 0, 8, 6, lit(colour), 2.5)


def crystals(colour: str) -> str:
    shard = shape("M-9 0L-13-44L0-62L13-44L9 0Z", lit(colour), 3) + \
        shape("M0-58L-10-43L-7-3H0Z", light(colour, 0.5), 0)
    return shadow(34) + at(-12, 0, shard, 0.68, -30) + at(0, 0, shard, 1.05, 3) + at(12, 3, shard, 0.55, 38)


def flame() -> str:
    return shape("M0 0C-22-2-17-22-8-30Q-7-22-3-22Q-5-36 4-44Q6-30 13-23C20-12 14 0 0 0Z", lit("#ff6a1f"), 3) + \
        shape("M0-3C-11-5-6-15 1-23C8-14 11-4 0-3Z", BANANA, 0)


def pool(water: str, bank: str) -> str:
    """A pond about 250 pixels wide, centred 45 pixels above the origin."""
    edge = "M-116-40C-122-84-50-102 6-94C70-104 124-76 116-40C110-4 50 6 0 0C-56 8-112-6-116-40Z"
    ripples = line("M-70-44q10 6 20 0t20 0M24-26q10 6 20 0t20 0M10-66q10 6 20 0", light(water, 0.6), 3)
    return shape(edge, lit(bank)) + at(0, -8, shape(edge, dark(water, 0.2)), 0.86) + \
        at(0, -11, shape(edge, water, 0), 0.77) + ripples


def lily(flower: str = "#ff9ecb") -> str:
    return oval(0, 0, 16, 8, lit("#4fb63a"), 2.5) + at(0, -5, blossom(flower), 0.7)


def thatch(width: float, height: float, colour: str = "#eebc55") -> str:
    """A pointed straw roof whose eaves are centred on the origin."""
    step = width / 3
    fringe = f"q{-step / 2:.1f} 16 {-step:.1f} 4" * 3 + f"q{-step / 2:.1f} 12 {-step:.1f} -4" * 3
    straws = "".join(f"M{width * t * .25:.0f} {-height * .66:.0f}L{width * t * .78:.0f} -4" for t in (-1, -.4, .3, 1))
    return shape(f"M{-width} 0Q{-width * .35:g} {-height * .5:g} 0 {-height}Q{width * .35:g} {-height * .5:g} "
                 f"{width} 0{fringe}Z", lit(colour)) + line(straws, dark(colour)) + oval(0, -height, 8, 6, WOOD, 3)


def doorway(width: float, height: float, fill: str = "#4a2a1c") -> str:
    half = width / 2
    return shape(f"M{-half:g} 0V{half - height:g}a{half:g} {half:g} 0 0 1 {width:g} 0V0Z", fill, 3)


def ripple(radius: float, colour: str = WHITE) -> str:
    """The ring of foam around something that stands in water."""
    return faded(0.3, oval(0, 0, radius + 10, 15, colour, 0)) + faded(0.85, oval(0, 0, radius, 10, colour, 0))


def sea_rock(colour: str, foam: str = WHITE, cap: str = "") -> str:
    return at(4, 2, ripple(48, foam)) + rock(colour, cap)


def whale(colour: str) -> str:
    body = shape("M-56 0C-60-58 20-62 30-14Q44-12 46-32Q32-38 34-52Q46-50 51-42Q58-52 70-48Q68-34 58-31Q58 0 34 2Z",
                 lit(colour))
    spout = line("M-16-48V-66M-16-62Q-22-78-32-70M-16-62Q-10-78 0-70", "#e8fbff", 5)
    return ripple(64) + spout + body + eye(-30, -22) + line("M-53-10Q-38-4-24-10") + disc(-19, -16, 4, "#ff9ecb")


def sailboat(sail: str) -> str:
    mast = limb("M0-16V-108", WOOD, 4) + shape("M6-102Q50-70 46-34H6Z", lit(PARCHMENT), 3) + \
        shape("M-6-90Q-30-62-38-34H-6Z", lit(sail), 3)
    return ripple(52) + mast + shape("M-52-26H54Q46 2 26 3H-28Q-46 0-52-26Z", lit(WOOD)) + \
        line("M-44-14H46", dark(WOOD))


def petal(colour: str) -> str:
    return shape("M-14 0Q-2-13 14 0Q-2 13-14 0Z", dark(colour, 0.25), 0) + shape("M-11 0Q-2-9 11 0Q-2 9-11 0Z", colour, 0)


def road_ends(cloth: str) -> dict[str, Picture]:
    """The signpost where a world's road begins and the flag where it ends."""
    board = shape("M-40-84H22L46-63L22-42H-40Z", lit("#e0a55c")) + at(-4, -61, banana(), 0.95)
    signpost = shadow(28) + box(-7, -96, 14, 98, lit(WOOD)) + at(0, 0, board, turn=-4)
    banner = shape("M-26-168Q0-182 22-168T70-168L56-138L70-108Q46-94 22-108T-26-108Z", lit(cloth)) + \
        at(14, -141, star(19, lit(BANANA), 3))
    flag = shadow(44, -28) + oval(-28, -6, 32, 13, lit("#cfc6b4")) + banner + limb("M-28-10V-176", PARCHMENT, 5) + \
        disc(-28, -182, 9, lit(BANANA), 3)
    return {"signpost": standing(104, 122, signpost), "flag": standing(152, 214, flag)}
