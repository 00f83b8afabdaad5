"""What is heard of the Kelvane stages' gimmicks: springs, dash rings and panels, cannons, reels, fans and vehicles."""

import notation as gm
from action import METAL, WOOD, thud
from chimes import BELL, cut_short, sparkle
from dsp import Sound, along, in_room, mix, noise, ring, samples, shaped, struck, tone, wobble
from grounds import grains
from moves import cycling, pulsing, sparks, whoosh
from notation import phrase

COIL = [(1, 1), (2.02, 0.4), (3.1, 0.2)]  # A steel spring's singing body.


def zap(hertz: list[float], seconds: float) -> Sound:
    """A buzzing electric sweep."""
    return shaped(tone(hertz, seconds, (1, 0.5, 0.35, 0.25, 0.18, 0.12)), [0, 1, 0.8, 0.4, 0])


def motor(hertz: float, seconds: float, rate: float, seed: int) -> Sound:
    """A small electric motor that hums and ticks; it loops."""
    hum = cycling(along(hertz, samples(seconds)), (1, 0.5, 0.3, 0.2))
    return mix((0, 0.2 * hum), (0, 0.5 * noise(hertz * 9, seconds, 0.5, seed) * pulsing(seconds, rate, 0.5)))


def spring() -> Sound:
    """A steel spring flings the hero up with a boing."""
    boing = struck(tone(wobble([260, 700, 620], 0.5, 16, [0.05, 0.02, 0]), 0.5, (1, 0.35, 0.15)), 0.004)
    return in_room(mix((0, 0.7 * thud(130, 0.08)), (0, 0.25 * ring(1200, 0.15, COIL)), (0.01, boing)), -20, 0.4)


def dash_ring() -> Sound:
    """Through a glowing ring: a rush and a rising shimmer."""
    shimmer = shaped(tone([700, 2100], 0.35, (1, 0.3, 0.1)), [0, 1, 0.6, 0])
    return in_room(mix((0, whoosh([600, 3400, 1800], 0.5)), (0, 0.5 * shimmer), (0.2, ring(1760, 0.4, BELL))), -18)


def dash_panel() -> Sound:
    """A panel on the floor shoots the hero ahead with a spark."""
    return mix((0, 0.45 * zap([300, 1500], 0.22)), (0, 0.8 * whoosh([1000, 3800, 1400], 0.45, 1)),
               (0, 0.4 * thud(160, 0.06)))  # fmt: skip


def grind_dash() -> Sound:
    """A booster on a rail kicks the hero along it."""
    clank = mix((0, ring(620, 0.25, METAL)), (0, 0.5 * thud(170, 0.08)))
    return mix((0, 0.6 * clank), (0.03, 0.5 * zap([500, 1900], 0.25)), (0.03, 0.7 * whoosh([1400, 4200], 0.4, 2)))


def jump_board() -> Sound:
    """A ramp of planks throws the hero high."""
    planks = mix((0, ring(180, 0.2, WOOD)), (0, 0.7 * thud(110, 0.12)))
    return in_room(mix((0, planks), (0.02, whoosh([500, 2600, 1600], 0.55, 3))))


def cannon_seat() -> Sound:
    """The hero drops into a cannon's barrel."""
    return in_room(mix((0, ring(160, 0.5, METAL)), (0, thud(90, 0.2)), (0.05, 0.3 * ring(410, 0.3, METAL))), -16, 0.6)


def cannon_aim() -> Sound:
    """The barrel's gears turning as it aims."""
    return motor(92, 1.5, 12, 4)


def cannon_aimed() -> Sound:
    """The barrel locks on its mark."""
    return mix((0, ring(700, 0.15, METAL)), (0.06, 0.8 * ring(520, 0.25, METAL)), (0.06, 0.6 * thud(140, 0.1)))


def cannon_shot() -> Sound:
    """The cannon fires the hero off with a boom."""
    boom = mix((0, 1.4 * thud(50, 0.7)), (0, struck(noise([2400, 600, 200], 0.8, 1.2, 5), 0.003)))
    return in_room(mix((0, boom), (0.05, 0.5 * whoosh([800, 2600, 1200], 0.6, 6))), -14, 1.0)


def select_hold() -> Sound:
    """A turning cannon waits for a way to be chosen: ticks over a hum."""
    tick = noise(4200, 1.0, 0.4, 7) * pulsing(1.0, 4, 0.97) ** 8
    return mix((0, 0.6 * motor(70, 1.0, 8, 8)), (0, 0.5 * tick))


def select_chosen() -> Sound:
    """A way is chosen."""
    notes = cut_short(phrase(gm.VIBRAPHONE, "C6 G6 _", 0.08), 0.6)
    return in_room(mix((0, 0.6 * cannon_aimed()), (0.1, notes)), -18, 0.4)


def select_success() -> Sound:
    """The chosen way opens."""
    notes = cut_short(phrase(gm.XYLOPHONE, "C5 E5 G5 C6 _", 0.06), 0.7)
    return in_room(mix((0, 0.5 * cannon_aimed()), (0.05, notes)), -18, 0.4)


def select_failure() -> Sound:
    """Too slow: the cannon grumbles and fires blind."""
    buzz = zap([240, 160], 0.4)
    return in_room(mix((0, 0.5 * buzz), (0.1, 0.8 * cut_short(phrase(gm.BASSOON, "E3 C3 _", 0.11), 0.5))), -20, 0.4)


def reel_grab() -> Sound:
    """The hero grabs a reel's handle and the catch clicks."""
    return mix((0, ring(880, 0.2, METAL)), (0, 0.6 * thud(200, 0.06)), (0.04, 0.5 * grains(6, 0.12, 3800, 9)))


def reel() -> Sound:
    """A winch's ratchet hauling the cable in."""
    clicks = noise(3600, 1.2, 0.5, 10) * pulsing(1.2, 16, 0.98) ** 10
    return mix((0, 0.7 * motor(120, 1.2, 16, 11)), (0, clicks))


def fan() -> Sound:
    """A great fan roaring upward, its blades beating the air."""
    seconds = 2.0
    air = noise(500, seconds, 1.2, 12) * pulsing(seconds, 14, 0.35)
    return mix((0, air), (0, 0.4 * noise(2400, seconds, 0.6, 13)), (0, 0.12 * motor(56, seconds, 14, 14)))


def balloon_pop() -> Sound:
    """A balloon bounces the hero and bursts."""
    stretch = struck(tone([300, 520], 0.12, (1, 0.4)), 0.01)
    pop = struck(noise([3000, 1200], 0.12, 1.4, 15), 0.001)
    return in_room(mix((0, 0.5 * stretch), (0.08, pop), (0.08, 0.6 * thud(220, 0.05))), -18, 0.35)


def rocket() -> Sound:
    """A rocket lights, roars away with the hero and fades."""
    seconds = 2.2
    roar = shaped(noise([400, 900, 600], seconds, 1.3, 16), [0, 1, 1, 0.8, 0.5, 0.2, 0])
    crackle = shaped(sparks(60, seconds, 17), [0, 1, 0.8, 0.4, 0])
    return in_room(mix((0, 0.8 * thud(60, 0.4)), (0, roar), (0, 0.4 * crackle)), -18, 0.8)


def plane() -> Sound:
    """A little propeller plane's engine. The game raises its pitch with speed."""
    seconds = 2.0
    engine = cycling(along(48, samples(seconds)), (1, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2))
    blades = noise(700, seconds, 0.9, 18) * pulsing(seconds, 36, 0.6)
    return mix((0, 0.3 * engine), (0, blades))


def board_get() -> Sound:
    """The snowboard picked up, ready to ride."""
    flip = mix((0, ring(240, 0.15, WOOD)), (0, 0.5 * whoosh([800, 2400], 0.2, 19)))
    notes = cut_short(phrase(gm.GLOCKENSPIEL, "G5 D6 G6 _", 0.06), 0.6)
    return in_room(mix((0, flip), (0.12, notes), (0.3, sparkle(0.4))), -18)


def trick_ramp() -> Sound:
    """The hero hits a trick ramp and is thrown into the air."""
    return mix((0, jump_board()), (0.05, 0.6 * shaped(tone([400, 1400], 0.35, (1, 0.3)), [0, 1, 0])))


def trick_success() -> Sound:
    """Every button hit: a flourish."""
    flourish = cut_short(phrase(gm.STEEL_DRUM, "C5 E5 G5 C6 E6 G6+C7 _ _", 0.06), 0.9)
    return in_room(mix((0, flourish), (0.3, sparkle(0.5))), -16)


def trick_failure() -> Sound:
    """A trick missed: a wobbly slump."""
    slump = struck(tone(wobble([500, 260], 0.5, 9, 0.04), 0.5, (1, 0.4)), 0.01)
    return in_room(mix((0, 0.5 * slump), (0, cut_short(phrase(gm.MARIMBA, "G4 Eb4 C4 _", 0.09), 0.6))), -20)
