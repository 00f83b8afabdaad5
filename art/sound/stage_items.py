"""What is heard of the Kelvane stages' rings, goal, gates, switches, flames, bombs, props and water."""

import numpy as np
import notation as gm
from action import METAL, WOOD, debris, thud
from chimes import BELL, coin, cut_short, sparkle
from dsp import Sound, eased_in, in_room, mix, noise, ring, shaped, struck, tone, wobble
from grounds import splash
from moves import pulsing, sparks, whoosh
from notation import hertz_of, phrase


def ring_get() -> Sound:
    """A ring caught: a bright double ding."""
    return mix((0, 0.7 * coin("E7")), (0.05, coin("B7")))


def super_ring() -> Sound:
    """Ten rings at once: the ding in a shower of bells."""
    return in_room(mix((0, ring_get()), (0.08, cut_short(phrase(gm.CELESTA, "E6 G6 B6 E7+B7 _", 0.05), 0.8)),
                       (0.2, sparkle(0.6))), -16)  # fmt: skip


def red_medal() -> Sound:
    """A red medal, one of a stage's few: a proud little motif."""
    motif = cut_short(phrase(gm.VIBRAPHONE, "E6 B6 . E7+G#7 _ _", 0.08), 1.0)
    return in_room(mix((0, 0.5 * ring(hertz_of("E5"), 0.6, BELL)), (0.02, motif), (0.3, sparkle(0.6))), -14)


def goal() -> Sound:
    """The goal ring spun and the stage won."""
    spin = shaped(tone([400, 1600], 0.6, (1, 0.3)), [0, 0.6, 1, 0])
    run = cut_short(phrase(gm.GLOCKENSPIEL, "C6 D6 E6 G6 A6 C7 E7+G7 _ _ _", 0.05), 1.3)
    air = whoosh([800, 3200], 0.6, 40)
    return in_room(mix((0, 0.3 * spin), (0.1, run), (0.2, 0.5 * air), (0.45, sparkle(0.8))), -14)


def checkpoint() -> Sound:
    """A checkpoint's laser breaks and its posts light up."""
    beam = shaped(tone(wobble([1800, 900], 0.2, 40, 0.02), 0.2, (1, 0.4, 0.2)), [1, 0.6, 0])
    bells = cut_short(phrase(gm.VIBRAPHONE, "G5 C6 G6 _", 0.07), 0.8)
    return in_room(mix((0, 0.35 * beam), (0.04, bells)), -18, 0.5)


def switch(rising: bool) -> Sound:
    """A floor switch clicks down and its light changes."""
    blip = struck(tone([700, 1100] if rising else [1100, 700], 0.12, (1, 0.5, 0.2)), 0.003)
    return eased_in(mix((0, 0.6 * thud(180, 0.05)), (0, 0.5 * ring(1500, 0.06, METAL)), (0.04, 0.5 * blip)), 0.005)


def switch_on() -> Sound:
    """A floor switch pressed: it lights."""
    return switch(True)


def switch_off() -> Sound:
    """A floor switch let go: its light dims."""
    return switch(False)


def flame_burst() -> Sound:
    """A jet of flame bursts up."""
    whump = mix((0, thud(70, 0.2)), (0, struck(noise([600, 1800, 900], 0.6, 1.2, 41), 0.02)))
    return mix((0, whump), (0.05, 0.4 * shaped(sparks(30, 0.5, 42), [1, 0.6, 0])))


def flame() -> Sound:
    """A flame roaring on."""
    seconds = 1.5
    roar = noise(420, seconds, 1.2, 43) * pulsing(seconds, 6, 0.25)
    return mix((0, roar), (0, 0.35 * noise(1700, seconds, 0.7, 44)), (0, 0.5 * sparks(24, seconds, 45)))


def explosion() -> Sound:
    """A bomb or a robot blows up, and bits rain down."""
    blast = mix((0, 1.5 * thud(45, 0.8)), (0, struck(noise([3000, 700, 150], 1.0, 1.3, 46), 0.002)))
    return in_room(mix((0, np.tanh(1.6 * blast)), (0.15, 0.25 * debris(10, 0.6, (900, 2200), METAL))), -14, 1.1)


def shot_burst() -> Sound:
    """An enemy's shot bursts where it hits."""
    return mix((0, struck(noise([2600, 800], 0.3, 1, 47), 0.001)), (0, 0.8 * thud(110, 0.15)))


def prop_break() -> Sound:
    """A wooden crate smashed into planks."""
    crack = struck(noise([2200, 900], 0.15, 1, 48), 0.001)
    return in_room(mix((0, crack), (0, 0.7 * thud(120, 0.12)), (0.04, 0.5 * debris(9, 0.5, (180, 420), WOOD))))


def waterfall() -> Sound:
    """A waterfall's roar, heard from a distance."""
    seconds = 4.0
    return mix((0, noise(900, seconds, 1.6, 49)), (0, 0.4 * noise(220, seconds, 1, 50)),
               (0, 0.3 * noise(3400, seconds, 0.6, 51) * pulsing(seconds, 3, 0.3)))  # fmt: skip


def splash_down() -> Sound:
    """The hero or a bomb splashes into water."""
    return in_room(mix((0, 0.6 * thud(90, 0.15)), (0, splash(0.7, 52, 2))), -20, 0.5)


def bubble_rise() -> Sound:
    """A big breathable bubble wells up from the bed."""
    glugs = [(0.07 * i, struck(tone([180 + 40 * i, 520 + 90 * i], 0.1, (1, 0.3)), 0.01)) for i in range(4)]
    return mix(*glugs)


def bubble_pop() -> Sound:
    """A bubble bursts at its end."""
    return mix((0, struck(tone([700, 1800], 0.06, (1, 0.2)), 0.002)), (0.01, 0.3 * struck(noise(3200, 0.05, 0.6, 53))))


def alarm(notes: str, step: float) -> Sound:
    """The air warning: a bell's call under water."""
    bells = mix((0, phrase(gm.VIBRAPHONE, notes, step)), (0, 0.4 * phrase(gm.GLOCKENSPIEL, notes, step)))
    return in_room(cut_short(bells, step * len(notes.split()) + 0.4), -16, 0.8)


def air_warning() -> Sound:
    """The first warnings of air running low."""
    return alarm("E6 . E6 . _ _", 0.14)


def air_warning_urgent() -> Sound:
    """The last warning before the count: quicker and higher."""
    return alarm("A6 E6 A6 E6 A6 . _", 0.1)
