"""What every map has: level cards, the padlock, chests and their gates, and televisions."""

from nature import *

GOLD = "#ffc62e"


def card(colour: str, stars: int | None) -> Picture:
    """A round stepping stone; an open one has three star sockets along its front."""
    body = faded(0.25, oval(2, 18, 55, 38, "#10142c", 0)) + oval(0, 8, 52, 42, dark(colour, 0.4), 4) + \
        oval(0, -4, 52, 42, lit(PARCHMENT if stars is not None else light(colour, 0.3)), 4) + \
        oval(0, -4, 42, 33, lit(colour), 2.5) + faded(0.55, line("M-31-14Q-24-29-6-31", WHITE, 4))
    if stars is not None:
        for i, (x, y, turn) in ((0, (-35, 34, 16)), (2, (35, 34, -16)), (1, (0, 43, 0))):
            body += at(x, y, star(19, lit(BANANA) if i < stars else "#8a6a4a", 3), turn=turn)
    return centred(120, 128, body)


def padlock() -> str:
    return limb("M-12-4V-14a12 13 0 0 1 24 0V-4", "#dfe5ec", 5) + box(-21, -7, 42, 33, lit(GOLD), 8) + \
        disc(0, 6, 5, INK) + line("M0 8V17", INK, 4)


def _coffer() -> str:
    return box(-44, -40, 88, 42, lit("#b5552f"), 6) + line("M-42-20H42", dark("#b5552f")) + \
        mirrored(box(24, -40, 12, 42, lit(GOLD), 2, 3))


def closed_chest() -> str:
    lid = shape("M-46-38Q-48-76-24-76H24Q48-76 46-38Z", lit("#cf6a38")) + \
        mirrored(shape("M24-38Q26-62 20-76H30Q38-66 36-38Z", lit(GOLD), 3))
    return shadow(54) + _coffer() + lid + box(-11, -48, 22, 25, lit(GOLD), 6, 3) + disc(0, -37, 3.5, INK)


def open_chest() -> str:
    lid = shape("M-42-44L-48-86Q0-104 48-86L42-44Z", lit("#cf6a38")) + shape("M-34-46L-38-80Q0-93 38-80L34-46Z", "#5c2a1c", 0)
    coins = "".join(oval(x, y, 11, 8, lit(BANANA), 2.5) for x, y in ((-10, -54), (12, -53), (-27, -43), (27, -43), (0, -43)))
    return shadow(54) + lid + coins + _coffer() + box(-11, -40, 22, 17, lit(GOLD), 5, 3)


def _gate(leaves: str) -> str:
    post = box(42, -58, 15, 62, lit("#9a6234"), 5) + disc(49.5, -62, 9, lit(GOLD), 3)
    return mirrored(shadow(14, 48, 2)) + leaves + mirrored(post)


def closed_gate() -> str:
    pales = "".join(shape(f"M{x} 0V-40l7-9l7 9V0Z", lit("#e0a55c"), 3) for x in range(-42, 42, 14))
    return _gate(pales + box(-44, -27, 88, 9, lit(WOOD), 2, 3) + disc(0, -23, 17, lit(PARCHMENT), 3) + at(1, -21, banana(), 0.7))


def open_gate() -> str:
    return _gate(mirrored(shape("M44-44L28-30V14L44 0Z", lit("#e0a55c"), 3) + line("M36-35V6", WOOD)))


def television() -> str:
    aerial = line("M0-78L-20-104M0-78L22-100", INK, 3) + disc(-20, -104, 4.5, BERRY, 2.5) + disc(22, -100, 4.5, BERRY, 2.5)
    screen = box(-35, -70, 56, 46, lit("#7fe3f5"), 12, 3) + shape("M-14-59L5-47L-14-35Z", WHITE, 2.5)
    return shadow(44) + aerial + limb("M-24-16L-30 0M24-16L30 0", WOOD, 5) + box(-44, -79, 88, 64, lit("#f0763a"), 13) + \
        screen + disc(32, -60, 5, BANANA, 2.5) + line("M28-44H36M28-36H36M28-28H36")


def rays() -> str:
    fading = ('<radialGradient id="fading" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="79">'
              '<stop offset=".45" stop-color="#fff3a0"/><stop offset="1" stop-color="#ffd43b" stop-opacity="0"/>'
              '</radialGradient>\n')
    return fading + "".join(at(0, 0, shape("M0 0L-14-78H14Z", "url(#fading)", 0), turn=36 * i) for i in range(10))


PICTURES = {
    "card_locked": card("#9a9aa8", None),
    "card_0": card(MANGO, 0),
    **{f"card_{stars}": card("#2fa8e8", stars) for stars in (1, 2, 3)},
    "padlock": centred(52, 68, padlock()),
    "chest_closed": resized(standing(124, 120, closed_chest()), 1.5),
    "chest_open": standing(124, 120, open_chest()),
    "gate_closed": standing(132, 94, closed_gate()),
    "gate_open": standing(132, 94, open_gate()),
    "television": resized(standing(104, 132, television()), 1.5),
    "rays": centred(160, 160, rays()),
    "sparkle": centred(40, 40, star(18, "#fff6b8", 0, 4, 0.32)),
    "shadow": centred(64, 32, faded(0.3, oval(0, 0, 31, 15, "#10142c", 0))),
    "arrow": centred(84, 100, shape("M-16-44H16V0H36L0 44L-36 0H-16Z", lit(BERRY), 4.5)),
}
