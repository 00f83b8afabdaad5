"""What is heard of the rolling heroes, Bandi and Rufi: their feet, rolls, dashes, bounces and hurts, their stages'
springs, pads and rings, and their screens."""

import numpy as np
import notation as gm
from action import METAL, WOOD, thud
from chimes import BELL, button, coin, cut_short, sparkle
from dsp import Sound, eased_in, in_room, mix, noise, ring, shaped, struck, tone, wobble
from gimmicks import COIL, zap
from grounds import grains
from moves import whir, whoosh
from notation import phrase

BANDS = [(1, 1), (2.4, 0.5), (3.8, 0.25)]  # The armadillo's hollow shell.

# What each hero's feet are like: the blow's hertz, the scuff's, and whether claws tick or pads pat first.
FEET = {"bandi": (150, 2400, True), "rufi": (210, 1500, False)}
STEPS = 5  # Four to choose among and the spare.


def footstep(name: str, take: int) -> Sound:
    """A step on a stage's grass and stone. Takes differ in pitch and grit."""
    thump, scuff, claws = FEET[name]
    dice = np.random.default_rng([take, len(name)])
    detune = dice.uniform(0.9, 1.1)
    tick = 0.3 * struck(noise(scuff * 2 * detune, 0.015, 0.4, take + 70)) if claws else np.zeros(1)
    step = mix((0, 0.8 * thud(thump * detune, 0.08)), (0, 0.4 * struck(noise(scuff * detune, 0.09, 0.6, take), 0.004)),
               (0.005, 0.3 * grains(3, 0.07, 3600, take + 80)))  # fmt: skip
    return mix((0, tick), (0.01 if claws else 0, step))


def landing() -> Sound:
    """Both feet back on the ground."""
    return in_room(mix((0, thud(110, 0.14)), (0, 0.5 * struck(noise([1800, 900], 0.18, 0.8, 1))),
                       (0.03, 0.4 * grains(6, 0.15, 3000, 2))), -22, 0.35)  # fmt: skip


def jump() -> Sound:
    """A bouncy spring off the ground."""
    blip = struck(tone([280, 640, 720], 0.2, (1, 0.4, 0.15)), 0.008)
    return mix((0, 0.5 * thud(130, 0.06)), (0, 0.7 * blip), (0.02, 0.35 * whoosh([800, 2800], 0.22, 3)))


def spin() -> Sound:
    """Curling into a ball and rolling off."""
    roll = shaped(whir(0.45, [18, 55], 1800, 4), [0, 1, 1, 0.5, 0])
    return mix((0, 0.5 * ring(520, 0.12, BANDS)), (0.02, roll), (0.02, 0.3 * shaped(tone([160, 420], 0.45), [0, 1, 0])))


def air_dash() -> Sound:
    """A burst forwards through the air."""
    return mix((0, 0.6 * thud(100, 0.12)), (0, whoosh([900, 3600, 1800], 0.45, 5)),
               (0, 0.3 * shaped(tone([500, 1000], 0.25, (1, 0.3)), [0, 1, 0])))  # fmt: skip


def homing() -> Sound:
    """A locked-on strike flies at its target."""
    zing = shaped(tone([600, 2400], 0.16, (1, 0.3)), [0, 1, 0.7, 0])
    return mix((0, 0.6 * zing), (0.04, 0.7 * whoosh([1800, 4400, 2600], 0.35, 6)), (0.1, 0.4 * ring(2093, 0.3, BELL)))


def skid() -> Sound:
    """Heels dug in, skidding to turn about."""
    scrape = shaped(noise([2600, 1600], 0.55, 0.9, 7), [0, 1, 0.8, 0.5, 0])
    return mix((0, scrape), (0, 0.6 * grains(20, 0.5, 2800, 8)), (0, 0.4 * thud(130, 0.08)))


def charge() -> Sound:
    """Spinning on the spot, faster and faster."""
    spinning = shaped(whir(1.0, [8, 50], 1600, 9), [0, 0.6, 0.8, 1, 1])
    hum = shaped(tone([120, 520], 1.0, (1, 0.5, 0.2)), [0, 0.4, 0.7, 1, 0.8])
    return mix((0, spinning), (0, 0.3 * hum))


def charge_release() -> Sound:
    """Let go: the ball shoots off."""
    zing = shaped(tone([500, 1700], 0.3, (1, 0.3)), [0, 1, 0])
    return mix((0, 0.9 * thud(80, 0.22)), (0, whoosh([3800, 800], 0.5, 10)), (0, 0.4 * zing))


def bounce_start() -> Sound:
    """The ball drops hard towards the ground."""
    whistle = shaped(tone([1500, 500], 0.3, (1, 0.2)), [0, 1, 0.6, 0.2])
    return mix((0, 0.5 * whistle), (0, 0.7 * whoosh([2800, 900], 0.3, 11)))


def bounce_impact() -> Sound:
    """The ball bounces off the ground like a rubber ball."""
    boing = struck(tone(wobble([220, 520], 0.4, 14, [0.04, 0]), 0.4, (1, 0.4, 0.2)), 0.004)
    return mix((0, 0.8 * thud(90, 0.15)), (0.01, 0.8 * boing))


def stomp_impact() -> Sound:
    """The ball slams down and stays."""
    blow = mix((0, 1.4 * thud(55, 0.5)), (0, struck(noise([1400, 300], 0.5, 1, 12))))
    return in_room(np.tanh(1.6 * blow), -18, 0.7)


def ring_loss() -> Sound:
    """A knock, and the rings fly out in a jangle."""
    dice = np.random.default_rng(13)
    bells = [(i * 0.045 + dice.uniform(0, 0.015), (1 - i / 12) * ring(h, 0.3, BELL[:3]))
             for i, h in enumerate(np.sort(dice.uniform(1500, 3000, 10))[::-1])]  # fmt: skip
    return in_room(mix((0, 0.6 * thud(160, 0.1)), (0, 0.4 * struck(noise(2400, 0.06, 0.7, 14))), *bells), -18, 0.5)


def die() -> Sound:
    """Knocked out: a twanging fall."""
    twang = tone(wobble([700, 480, 220, 120], 1.0, 7, [0, 0.04, 0.08]), 1.0, (1, 0.5, 0.2))
    return in_room(mix((0, 0.5 * thud(150, 0.1)), (0.05, shaped(twang, [0, 1, 1, 0.8, 0]))))


def spiked() -> Sound:
    """The shield bursts and takes the blow."""
    burst = struck(noise([4000, 1800], 0.35, 1, 15), 0.001)
    glass = struck(tone([1800, 1200], 0.35, (1, 0.5, 0.3)), 0.001)
    return in_room(eased_in(mix((0, burst), (0, 0.4 * glass), (0, 0.5 * thud(180, 0.08))), 0.005), -16)


# Stage objects.
def spring() -> Sound:
    """A spring pad flings the ball high."""
    boing = struck(tone(wobble([300, 820, 760], 0.45, 18, [0.05, 0.02, 0]), 0.45, (1, 0.35, 0.15)), 0.004)
    return in_room(mix((0, 0.6 * thud(140, 0.07)), (0, 0.2 * ring(1400, 0.12, COIL)), (0.01, boing)), -20, 0.4)


def bumper() -> Sound:
    """A round bumper knocks the ball away with a ding."""
    return in_room(mix((0, 0.6 * thud(200, 0.05)), (0, ring(660, 0.5, METAL)), (0, 0.5 * ring(1320, 0.3, BELL))), -18)


def speed_pad() -> Sound:
    """A pad on the floor hurls the ball onwards."""
    return mix((0, 0.4 * zap([350, 1700], 0.25)), (0, 0.8 * whoosh([1100, 4000, 1600], 0.5, 16)))


def ring_get() -> Sound:
    """A ring picked up."""
    return mix((0, 0.7 * coin("D7")), (0.06, coin("A7")))


def ring_giver() -> Sound:
    """A box pours out its rings."""
    notes = cut_short(phrase(gm.CELESTA, "D6 F#6 A6 D7 F#7 A7 _", 0.05), 0.8)
    return in_room(mix((0, 0.5 * ring(320, 0.12, WOOD)), (0.05, notes), (0.25, sparkle(0.5))), -16)


def shield_giver() -> Sound:
    """A shield wraps the ball with a hum."""
    hum = shaped(tone(wobble([220, 440], 0.6, 7, 0.02), 0.6, (1, 0.6, 0.4, 0.2)), [0, 1, 0.8, 0])
    return in_room(mix((0, 0.4 * hum), (0.1, cut_short(phrase(gm.VIBRAPHONE, "D5 A5 D6 _", 0.08), 0.8))), -16)


def checkpoint() -> Sound:
    """A checkpoint's lamp lights."""
    return in_room(cut_short(phrase(gm.GLOCKENSPIEL, "A5 D6 A6 _", 0.07), 0.9), -18, 0.5)


def goal() -> Sound:
    """The goal ring touched."""
    whirl = shaped(tone([500, 2000], 0.5, (1, 0.3)), [0, 0.6, 1, 0])
    run = cut_short(phrase(gm.STEEL_DRUM, "D5 F#5 A5 D6 F#6 A6+D7 _ _", 0.06), 1.2)
    return in_room(mix((0, 0.3 * whirl), (0.1, run), (0.4, sparkle(0.7))), -14)


def switch() -> Sound:
    """A switch thrown, once for good."""
    return mix((0, 0.6 * thud(170, 0.05)), (0, ring(1200, 0.08, METAL)), (0.05, 0.5 * ring(1800, 0.2, BELL)))


# Screens.
def press_start() -> Sound:
    """The title screen's start pressed."""
    notes = cut_short(phrase(gm.STEEL_DRUM, "D5 A5 D6+F#6 _", 0.07), 0.9)
    return in_room(mix((0, 0.5 * whoosh([500, 3000], 0.4, 17)), (0, notes), (0.2, sparkle(0.5))), -16)


def select_move() -> Sound:
    """Moving between stages on the select screen."""
    return button(gm.MARIMBA, "A5")


def select_click() -> Sound:
    """A stage chosen."""
    return button(gm.MARIMBA, "D5 F#5 A5 D6")
