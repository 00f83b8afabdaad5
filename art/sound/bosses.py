"""What is heard of the villain's machines: his flying vehicle, his racer and the water boss's swirl."""

import numpy as np
from action import METAL, debris, thud
from dsp import Sound, in_room, mix, noise, ring, shaped, struck
from moves import pulsing, sparks, whoosh
from robots import PLATE


def craft_hit() -> Sound:
    """The villain's vehicle takes a blow: a clang and sparks."""
    clang = mix((0, ring(240, 0.8, METAL)), (0, 0.6 * ring(370, 0.6, METAL)), (0, 1.2 * thud(70, 0.3)))
    return in_room(mix((0, np.tanh(1.4 * clang)), (0.03, 0.6 * sparks(20, 0.5, 1))), -14, 0.9)


def rock_shock() -> Sound:
    """The villain's racer rams rock."""
    crunch = struck(noise([1400, 400], 0.5, 1.2, 2), 0.002)
    return in_room(mix((0, 1.2 * thud(60, 0.35)), (0, crunch), (0.08, 0.3 * debris(12, 0.5, (300, 800), PLATE))), -15)


def swirl_start() -> Sound:
    """The water boss churns up a whirlpool."""
    rise = shaped(noise([300, 1600], 1.2, 1.1, 3), [0, 0.4, 0.8, 1, 0.6])
    return mix((0, rise), (0, 0.5 * whoosh([500, 2000, 900], 1.2, 4)))


def swirl() -> Sound:
    """A whirlpool spinning the hero round."""
    seconds = 2.0
    churn = noise(700, seconds, 1.1, 5) * pulsing(seconds, 2, 0.5)
    rush = noise(2200, seconds, 0.6, 6) * pulsing(seconds, 4, 0.4)
    return mix((0, churn), (0, 0.4 * rush), (0, 0.4 * noise(180, seconds, 0.8, 7)))
