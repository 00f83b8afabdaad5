"""What is heard of the Kelvane stages' enemies: the fighter, the crab and the wheeled robot, and the missiles."""

import numpy as np
from action import METAL, debris, thud
from dsp import Sound, along, eased_in, in_room, mix, noise, ring, samples, shaped, struck, tone, wobble
from gimmicks import motor, zap
from grounds import grains
from moves import cycling, pulsing, sparks, whoosh

PLATE = [(1, 1), (1.7, 0.6), (2.6, 0.4), (3.5, 0.2)]  # A robot's tin shell.


def beep(hertz: list[float], seconds: float) -> Sound:
    """A robot's square little beep."""
    return shaped(tone(hertz, seconds, (1, 0, 0.33, 0, 0.2)), [0, 1, 1, 1, 0.9, 0])


def beeps(pitches: list[list[float]], step: float, seconds: float) -> Sound:
    """Beeps one after another."""
    return mix(*[(i * step, beep(hertz, seconds)) for i, hertz in enumerate(pitches)])


def clank(hertz: float, weight: float, seed: int) -> Sound:
    """A metal foot meeting the ground."""
    return mix((0, thud(hertz / weight, 0.1 * weight)), (0, 0.4 * ring(hertz * 4, 0.12, PLATE)),
               (0, 0.3 * struck(noise(2600, 0.05, 0.6, seed))))  # fmt: skip


# The fighter robot.
def brawler_step() -> Sound:
    """The fighter robot's heavy tread."""
    return mix((0, 0.4 * noise(900, 0.04, 0.5, 1)), (0.02, clank(120, 1.4, 2)))


def brawler_land() -> Sound:
    """The fighter robot lands from a hop."""
    return in_room(mix((0, clank(100, 2, 3)), (0.03, 0.5 * debris(5, 0.25, (1800, 2600), PLATE))), -20, 0.5)


def brawler_punch() -> Sound:
    """The fighter robot swings its fist with a servo's whine."""
    servo = shaped(tone([400, 1200], 0.2, (1, 0.5, 0.3)), [0, 1, 0.5, 0])
    return mix((0, 0.3 * servo), (0, whoosh([700, 2600, 1200], 0.25, 4)), (0.18, 0.7 * clank(160, 1, 5)))


def brawler_seek() -> Sound:
    """The fighter robot notices something: a questioning beep."""
    return beeps([[700, 700], [900, 1250]], 0.12, 0.1)


def brawler_look() -> Sound:
    """The fighter robot spots the hero: an alarm."""
    return beeps([[1400, 1400], [1050, 1050]] * 2, 0.09, 0.07)


def brawler_down() -> Sound:
    """The fighter robot is struck and powers down."""
    wind_down = shaped(tone([900, 120], 0.6, (1, 0, 0.33, 0, 0.2)), [1, 0.8, 0.5, 0])
    return mix((0, 0.8 * clank(180, 1, 6)), (0.05, 0.4 * wind_down), (0.1, 0.5 * sparks(14, 0.4, 7)))


# The crab robot.
def crab_step() -> Sound:
    """The crab robot's pointed legs ticking sideways."""
    return eased_in(mix(*[(0.045 * i, (1 - 0.2 * i) * ring(2200 + 300 * i, 0.05, PLATE)) for i in range(3)]), 0.004)


def crab_excite() -> Sound:
    """The crab robot gets excited: a fast chatter."""
    dice = np.random.default_rng(8)
    return beeps([[h, h * 1.1] for h in dice.uniform(900, 1800, 7)], 0.055, 0.045)


def crab_dance(notes: list[float]) -> Sound:
    """The crab robot shows off: a clattering beep tune."""
    return mix((0, beeps([[h, h] for h in notes], 0.1, 0.08)), (0, 0.6 * grains(10, 0.7, 3000, 9)))


def crab_perform() -> Sound:
    """The crab robot's show-off tune."""
    return crab_dance([880, 1175, 1320, 1760, 1320])


def crab_perform_again() -> Sound:
    """The crab robot's other show-off tune."""
    return crab_dance([1320, 1175, 880, 990, 1760])


def crab_seek() -> Sound:
    """The crab robot scans about."""
    return shaped(tone(wobble([1000, 1400, 1000], 0.5, 6, 0.05), 0.5, (1, 0, 0.2)), [0, 1, 1, 1, 0])


def missile_launch() -> Sound:
    """A missile leaves its rail with a hiss."""
    return mix((0, 0.7 * thud(120, 0.1)), (0, struck(noise([1800, 3600, 2000], 0.5, 1, 10), 0.005)))


def missile_flight() -> Sound:
    """A missile's rocket hissing through the air."""
    seconds = 1.0
    return mix((0, noise(2200, seconds, 0.9, 11) * pulsing(seconds, 20, 0.2)), (0, 0.5 * noise(600, seconds, 0.8, 12)))


# The wheeled robot.
def wheel_brake() -> Sound:
    """The wheeled robot skids to a stop."""
    squeal = shaped(tone(wobble([1500, 1200], 0.45, 12, 0.01), 0.45, (1, 0.3)), [0, 1, 0.7, 0.3, 0])
    return mix((0, 0.4 * squeal), (0, shaped(noise([2400, 1400], 0.45, 0.8, 13), [0, 1, 0.6, 0])))


def wheel_excite() -> Sound:
    """The wheeled robot revs up at the sight of the hero."""
    rev = shaped(tone([110, 260, 180, 300], 0.5, (1, 0.7, 0.5, 0.3, 0.2)), [0, 1, 1, 0.8, 0])
    return mix((0, 0.5 * rev), (0.05, beeps([[1200, 1200], [1600, 1600]], 0.1, 0.07)))


def wheel_clash() -> Sound:
    """The wheeled robot crashes into something."""
    bits = debris(6, 0.3, (1500, 2800), PLATE)
    return in_room(mix((0, clank(150, 1.8, 14)), (0, 0.6 * ring(330, 0.4, METAL)), (0.04, 0.4 * bits)))


def wheel_idle() -> Sound:
    """The wheeled robot's engine idling."""
    return motor(75, 1.2, 9, 15)


def wheel_rush() -> Sound:
    """The wheeled robot rushes off."""
    return mix((0, 0.5 * zap([140, 400], 0.4)), (0, whoosh([600, 2400], 0.45, 16)), (0, 0.5 * thud(90, 0.12)))


def wheel_rushing() -> Sound:
    """The wheeled robot's engine at full tilt."""
    seconds = 1.0
    engine = cycling(along(150, samples(seconds)), (1, 0.7, 0.5, 0.4, 0.3))
    return mix((0, 0.25 * engine), (0, noise(1400, seconds, 0.7, 17) * pulsing(seconds, 25, 0.4)))


def wheel_seek() -> Sound:
    """The wheeled robot looks about."""
    return beeps([[800, 800], [1000, 1000], [800, 1200]], 0.1, 0.08)


def wheel_store() -> Sound:
    """The wheeled robot winds up for a charge."""
    return shaped(tone([120, 700], 0.6, (1, 0.6, 0.4, 0.3)), [0, 0.5, 0.8, 1, 1])


def wheel_stored() -> Sound:
    """The wheeled robot strains, charged."""
    seconds = 1.0
    strain = cycling(along(700, samples(seconds)) * 2 ** (0.02 * tone(8, seconds)), (1, 0.6, 0.4, 0.3))
    return mix((0, 0.3 * strain), (0, 0.4 * noise(3000, seconds, 0.5, 18) * pulsing(seconds, 8, 0.5)))


def wheel_damage(take: int) -> Sound:
    """The wheeled robot is hit: a clonk and a dazed beep."""
    dice = np.random.default_rng(take + 19)
    hertz = dice.uniform(700, 1100)
    return mix((0, clank(dice.uniform(140, 200), 1.2, take + 20)), (0.06, 0.6 * beep([hertz * 1.3, hertz * 0.6], 0.3)))
