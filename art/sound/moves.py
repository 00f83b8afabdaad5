"""What is heard of the pangolin hero's moves: springs, spins, rails, boosts, skids, hits and the board."""

import numpy as np
from action import METAL, WOOD, debris, thud
from chimes import BELL, cut_short, sparkle
from dsp import RATE, Sound, along, in_room, looped, mix, noise, ring, samples, shaped, struck, tone, wobble
from grounds import grains
from notation import CELESTA, GLOCKENSPIEL, phrase

SCALES = [(1, 1), (2.7, 0.6), (4.1, 0.3)]  # The hard, hollow plates of the hero's armour.


def cycling(hertz: Sound, harmonics: tuple[float, ...] = (1,)) -> Sound:
    """A tone of so many frequencies, one a sample, nudged to whole cycles so that it loops."""
    hertz = hertz * np.round(hertz.sum() / RATE) / (hertz.sum() / RATE)
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def pulsing(seconds: float, rate: float, depth: float) -> Sound:
    """A level that beats a whole number of times in a loop."""
    beats = round(rate * seconds) / seconds
    return 1 - depth * (0.5 + 0.5 * tone(beats, seconds))


def whir(seconds: float, rates: list[float], hertz: float, seed: int = 0) -> Sound:
    """Armour plates clattering round ever faster: noise chopped at a gliding rate."""
    chop = np.maximum(tone(rates, seconds), 0) ** 3
    return noise(hertz, seconds, 0.7, seed) * chop


def sparks(count: int, seconds: float, seed: int) -> Sound:
    """Crackles spread evenly at random over a loop, those past its end laid over its start."""
    room = np.zeros(samples(seconds + 0.05))  # For the last crackle, which runs past the end.
    return looped(mix((0, room), (0, grains(count, seconds, 5200, seed))), seconds)


def whoosh(hertz: list[float], seconds: float, seed: int = 0) -> Sound:
    """Air rushing past, swelling and falling away."""
    return shaped(noise(hertz, seconds, 0.6, seed), [0, 0.7, 1, 0.5, 0])


# One-shots.
def jump() -> Sound:
    """A quick springy hop off the ground."""
    blip = struck(tone([330, 780, 880], 0.16, (1, 0.35, 0.1)), 0.01)
    return mix((0, 0.5 * thud(140, 0.06)), (0, 0.7 * blip), (0.02, 0.35 * whoosh([900, 3000], 0.2)))


def ball() -> Sound:
    """Curling up into a spinning ball."""
    spin = shaped(whir(0.4, [20, 60], 2200), [0, 1, 1, 0.6, 0])
    return mix((0, 0.5 * ring(700, 0.1, SCALES)), (0.02, spin), (0.02, 0.35 * shaped(tone([200, 520], 0.4), [0, 1, 0])))


def homing() -> Sound:
    """A zip that locks onto a target."""
    zip_ = shaped(tone([520, 2100], 0.14, (1, 0.25)), [0, 1, 0.8, 0])
    return mix((0, 0.6 * zip_), (0.05, 0.6 * whoosh([1400, 4200, 2400], 0.35)), (0.12, 0.4 * ring(1760, 0.3, BELL)))


def boost_ignition() -> Sound:
    """The burst of a boost; on its own it is the airboost."""
    burst = mix((0, 1.3 * thud(70, 0.4)), (0, struck(noise([3200, 900, 500], 0.5, 1.1, 3), 0.004)))
    return in_room(np.tanh(1.5 * burst), -20, 0.5)


def boost_rush() -> Sound:
    """The air that the boost rips through, rising."""
    return shaped(noise([300, 2600, 1800], 0.8, 0.8, 4), [0, 1, 0.9, 0.6, 0.3, 0])


def boost_shine() -> Sound:
    """The glitter that trails the boost."""
    zing = shaped(tone(wobble([880, 1760], 0.5, 14, 0.02), 0.5, (1, 0.3)), [0, 1, 0.5, 0])
    return mix((0, 0.4 * zing), (0.05, sparkle(0.5) / 0.16 * 0.5))


def grind_start() -> Sound:
    """Claws catch a rail with a clank."""
    clank = mix((0, ring(520, 0.35, METAL)), (0.01, 0.6 * ring(780, 0.2, METAL)), (0, 0.6 * thud(150, 0.1)))
    return mix((0, clank), (0.02, 0.3 * struck(noise(4200, 0.25, 0.6, 5))))


def slide_start() -> Sound:
    """Dropping onto the belly plates."""
    return mix((0, thud(100, 0.14)), (0, 0.5 * ring(600, 0.1, SCALES)), (0.03, 0.5 * whoosh([2200, 900], 0.25, 6)))


def stomp_start() -> Sound:
    """Diving straight down."""
    whistle = shaped(tone([1800, 700, 300], 0.4, (1, 0.2)), [0, 1, 0.8, 0.3])
    return mix((0, 0.5 * whistle), (0, 0.8 * whoosh([3000, 800], 0.4, 7)))


def stomp_land() -> Sound:
    """The dive hits the ground, and stones fly."""
    blow = mix((0, 1.4 * thud(60, 0.5)), (0, struck(noise([1600, 350, 160], 0.55, 1, 8))))
    return in_room(mix((0, np.tanh(1.7 * blow)), (0.1, 0.15 * debris(8, 0.4, (600, 1500), WOOD))))


def hurt() -> Sound:
    """A smack, and a dizzy boing."""
    smack = mix((0, struck(noise(2600, 0.05, 0.7, 9))), (0, thud(170, 0.12)), (0, 0.4 * ring(640, 0.12, SCALES)))
    boing = struck(tone(wobble([720, 330], 0.45, 13, [0.02, 0.08]), 0.45, (1, 0.4, 0.15)), 0.01)
    return in_room(mix((0, smack), (0.05, 0.5 * boing)))


def lost_ring() -> Sound:
    """The rings spill out and bounce away, each bell a little lower and softer."""
    dice = np.random.default_rng(10)
    bells = [(i * 0.055 + dice.uniform(0, 0.02), (1 - i / 14) * ring(h, 0.35, BELL[:3]))
             for i, h in enumerate(np.sort(dice.uniform(1300, 2700, 12))[::-1])]  # fmt: skip
    return in_room(mix((0, 0.4 * thud(150, 0.08)), *bells), -18, 0.5)


def die() -> Sound:
    """A sad falling slide and a bump."""
    slide = tone(wobble([900, 620, 300, 150], 0.9, 6, [0, 0.03, 0.06]), 0.9, (1, 0.4, 0.15))
    return in_room(mix((0, shaped(slide, [0, 1, 1, 0.8, 0])), (0.85, 0.8 * thud(110, 0.25))))


def fall_dead() -> Sound:
    """A long whistle down into a pit."""
    whistle = shaped(tone(wobble([1400, 900, 400, 200], 1.6, 5, 0.01), 1.6, (1, 0.15)), [0, 1, 0.8, 0.4, 0.15, 0])
    return mix((0, 0.6 * whistle), (0, 0.4 * shaped(noise([600, 300], 1.6, 1, 11), [0, 1, 0.6, 0])))


def bubble_breath() -> Sound:
    """A gulp of air from a bubble."""
    bloop = struck(tone([260, 900], 0.09, (1, 0.3)), 0.005)
    gasp = shaped(noise([1500, 3500], 0.3, 0.7, 12), [0, 0.6, 1, 0])
    second = struck(tone([340, 1100], 0.08), 0.005)
    return mix((0, bloop), (0.08, 0.7 * second), (0.12, 0.6 * gasp))


def quick_step() -> Sound:
    """A dart to the side."""
    return mix((0, 0.6 * thud(160, 0.05)), (0, whoosh([2500, 900], 0.16, 13)))


def power_brake() -> Sound:
    """A long, hard skid from top speed."""
    scrape = shaped(noise([3000, 1800], 0.9, 0.9, 14), [0, 1, 0.9, 0.7, 0.4, 0])
    squeal = shaped(tone(wobble([1900, 1600], 0.9, 11, 0.01), 0.9, (1, 0.3)), [0, 0.7, 0.6, 0.3, 0])
    return mix((0, scrape), (0.02, 0.25 * squeal), (0, 0.6 * grains(30, 0.8, 2600, 15)), (0, 0.5 * thud(120, 0.1)))


def charge_dash() -> Sound:
    """Spinning on the spot, winding up."""
    spin = shaped(whir(0.9, [9, 46], 1800, 16), [0, 0.6, 0.8, 1, 1])
    hum = shaped(tone([140, 480], 0.9, (1, 0.5, 0.2)), [0, 0.4, 0.7, 1, 0.8])
    return mix((0, spin), (0, 0.3 * hum))


def charge_dash_release() -> Sound:
    """Let go: a burst forwards."""
    zing = shaped(tone([600, 1500], 0.3, (1, 0.3)), [0, 1, 0])
    return mix((0, 0.8 * thud(90, 0.2)), (0, whoosh([3500, 700], 0.45, 17)), (0, 0.4 * zing))


def roll_start() -> Sound:
    """Tucking in to roll."""
    return mix((0, 0.6 * thud(120, 0.08)), (0, shaped(whir(0.22, [30, 30], 2000, 18), [1, 0.7, 0])))


def wall_stick() -> Sound:
    """Claws bite into a wall."""
    scratch = struck(noise([4200, 2600], 0.1, 0.5, 19), 0.002)
    return mix((0, scratch), (0, 0.6 * ring(700, 0.12, WOOD)), (0, 0.7 * thud(180, 0.08)))


def change_start() -> Sound:
    """The power of the gems wells up and bursts into the super form."""
    rise = shaped(tone([220, 880], 1.2, (1, 0.5, 0.3, 0.2)), [0, 0.3, 0.6, 1, 0])
    chord = phrase(CELESTA, "C5 E5 G5 C6 E6 G6 C7+E7 _ _", 0.09)
    return in_room(mix((0, 0.3 * rise), (0.3, chord), (0.9, sparkle(0.7) / 0.16 * 0.4)), -14, 1)


def golden_form() -> Sound:
    """The golden form appears: a warm shimmering chord that rings on under a veil of glitter."""
    swell = shaped(tone([440, 660], 0.9, (1, 0.6, 0.4, 0.25)), [0, 1, 0.6, 0])
    chord = phrase(GLOCKENSPIEL, "G5+D6+G6 _ _ _", 0.12)
    return in_room(mix((0, 0.25 * swell), (0.05, chord), (0.1, sparkle(0.6) / 0.16 * 0.35)), -16, 0.8)


def board_jump() -> Sound:
    """The board's tail snaps and the hero takes off."""
    return mix((0, ring(260, 0.12, WOOD)), (0, 0.7 * thud(130, 0.08)), (0.02, 0.5 * whoosh([900, 2600], 0.25, 20)))


def board_land() -> Sound:
    """The board slaps down onto snow."""
    return mix((0, thud(90, 0.15)), (0, 0.6 * ring(220, 0.1, WOOD)), (0, 0.5 * grains(14, 0.25, 3000, 21)),
               (0, 0.6 * struck(noise(2400, 0.35, 0.8, 22), 0.005)))  # fmt: skip


def board_trick() -> Sound:
    """A spin in the air, and a twinkle for the style."""
    spin = shaped(noise([700, 3000, 1000], 0.45, 0.7, 23), [0, 1, 0.3, 1, 0])
    return mix((0, 0.8 * spin), (0.2, 0.7 * cut_short(phrase(GLOCKENSPIEL, "G6 D7 _", 0.07), 0.5)))


# Loops: their lengths hold whole cycles of every tone and beat, and their noise repeats.
def grind() -> Sound:
    """Claws scraping along a steel rail. The game raises its pitch with speed."""
    seconds = 2.0
    hiss = noise(3200, seconds, 0.5, 24) * pulsing(seconds, 7, 0.3)
    body = sum(strength * cycling(along(520 * ratio, samples(seconds))) for ratio, strength in METAL)
    return mix((0, hiss), (0, 0.5 * noise(900, seconds, 0.6, 25)), (0, 0.08 * body), (0, 0.8 * sparks(40, seconds, 26)))


def drift() -> Sound:
    """Sliding sideways on claws and scales."""
    seconds = 1.6
    squeak = cycling(along(880, samples(seconds)) * 2 ** (0.01 * tone(5 / seconds, seconds)), (1, 0.3))
    return mix((0, noise(1500, seconds, 0.6, 27) * pulsing(seconds, 5, 0.2)), (0, 0.06 * squeak),
               (0, 0.6 * sparks(25, seconds, 28)))  # fmt: skip


def sliding() -> Sound:
    """Belly plates rattling over the ground."""
    seconds = 1.5
    rattle = noise(2400, seconds, 0.6, 29) * pulsing(seconds, 28, 0.6)
    return mix((0, noise(700, seconds, 0.7, 30)), (0, 0.6 * rattle))


def boost() -> Sound:
    """The roar of a running boost."""
    seconds = 2.0
    hum = cycling(along(110, samples(seconds)), (1, 0.6, 0.4, 0.25, 0.15))
    return mix((0, noise(450, seconds, 1.1, 31)), (0, 0.5 * noise(1900, seconds, 0.5, 32) * pulsing(seconds, 9, 0.3)),
               (0, 0.15 * hum))  # fmt: skip


def board() -> Sound:
    """A board running over snow."""
    seconds = 2.0
    return mix((0, noise(2600, seconds, 1.0, 33) * pulsing(seconds, 3, 0.25)), (0, 0.6 * noise(160, seconds, 0.8, 34)))


def board_drift() -> Sound:
    """The board carving, throwing up snow."""
    seconds = 1.5
    carve = noise(3600, seconds, 0.5, 35) * pulsing(seconds, 4, 0.3)
    return mix((0, carve), (0, 0.5 * noise(1200, seconds, 0.8, 36)), (0, 0.5 * sparks(50, seconds, 37)))
