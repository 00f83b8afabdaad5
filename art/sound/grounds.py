"""The pangolin's feet on each kind of ground: footsteps, landings and braking skids."""

from typing import NamedTuple

import numpy as np
from action import METAL, WOOD, thud
from dsp import Sound, in_room, mix, noise, ring, samples, shaped, struck, tone, wobble

ICE = [(1, 1), (2.76, 0.5), (5.4, 0.3)]  # A thin, glassy body.


class Ground(NamedTuple):
    """What a foot strikes and scuffs."""

    thump: float  # Hertz of the foot's blow.
    scuff: tuple[float, float]  # Centre hertz of the scrape as it starts and ends.
    scuff_level: float
    grains: int  # Little crunches of grit, snow or sand in a step.
    grain_hertz: float
    body: list[tuple[float, float]] | None = None  # Partials of a plank or a plate that rings.
    body_hertz: float = 0
    splash: bool = False


GROUNDS = {
    "grass": Ground(125, (1300, 900), 0.45, 2, 2600),
    "dirt": Ground(110, (900, 600), 0.35, 5, 1800),
    "stone": Ground(150, (2600, 1800), 0.3, 1, 4200),
    "wood": Ground(140, (1500, 1100), 0.2, 0, 0, WOOD, 330),
    "metal": Ground(170, (3500, 2500), 0.2, 0, 0, METAL, 620),
    "water": Ground(95, (1100, 500), 0.2, 0, 0, splash=True),
    "snow": Ground(90, (2200, 1500), 0.25, 9, 3000),
    "sand": Ground(85, (3200, 2000), 0.6, 6, 5200),
    "ice": Ground(190, (4200, 3000), 0.15, 0, 0, ICE, 1500),
}
STEPS = 5  # Four to choose among and the spare that the game never picks.


def grains(count: int, seconds: float, hertz: float, seed: int) -> Sound:
    """Grit that crunches at random moments over a stretch of time."""
    dice = np.random.default_rng([seed, count])
    starts = np.sort(dice.uniform(0, seconds, count))
    crunch = [(start, dice.uniform(0.4, 1) * struck(noise(hertz * dice.uniform(0.7, 1.3), 0.018, 0.5, int(seed + i))))
              for i, start in enumerate(starts)]  # fmt: skip
    return mix((0, np.zeros(samples(seconds))), *crunch)


def splash(seconds: float, seed: int, size: float = 1) -> Sound:
    """Water thrown up and falling back in drops."""
    dice = np.random.default_rng(seed)
    sheet = shaped(noise([700 / size, 2400, 1600], seconds, 0.9, seed), [0, 1, 0.6, 0.25, 0])
    drops = [(dice.uniform(0.02, seconds), 0.35 * struck(tone([h, h * 1.6], 0.05), 0.004))
             for h in dice.uniform(700, 1600, 5)]  # fmt: skip
    return mix((0, sheet), *drops)


def contact(ground: Ground, weight: float, seconds: float, seed: int) -> Sound:
    """One foot, or the whole hero when `weight` is large, meeting the ground."""
    dice = np.random.default_rng(seed)
    detune = dice.uniform(0.92, 1.08)
    scuff = struck(noise([hertz * detune for hertz in ground.scuff], seconds, 0.6, seed), 0.004)
    parts = [(0, ground.scuff_level * scuff), (0, 0.8 * thud(ground.thump * detune / weight**0.3, seconds * 0.8))]
    if ground.grains:
        grit = grains(round(ground.grains * weight), seconds, ground.grain_hertz, seed)
        parts.append((0.004, 0.5 * shaped(grit, [1, 0.6, 0.25, 0])))  # Settling with the foot.
    if ground.body:
        parts.append((0, 0.5 * ring(ground.body_hertz * detune / weight**0.2, seconds * 1.5, ground.body)))
    if ground.splash:
        parts.append((0, splash(seconds * 1.6, seed, weight**0.5)))
    return mix(*parts)


def footstep(name: str, take: int) -> Sound:
    """A light claw-and-pad step. Takes differ in pitch, grit and the scuff's noise."""
    ground = GROUNDS[name]
    toe = 0.35 * struck(noise(ground.scuff[0] * 1.6, 0.02, 0.4, take + 50))  # The claws' tick just before.
    return mix((0, toe), (0.012, contact(ground, 1, 0.11, take)))


def landing(name: str) -> Sound:
    """Both feet, then the weight settling, a little more heavily on the second."""
    ground = GROUNDS[name]
    return in_room(mix((0, contact(ground, 2.2, 0.2, 11)), (0.035, 0.7 * contact(ground, 1.6, 0.18, 12))), -22, 0.35)


def brake(name: str) -> Sound:
    """Claws dug in to skid to a stop: a scrape that fades as the speed goes."""
    ground = GROUNDS[name]
    seconds = 0.5
    scrape = shaped(noise([h * 1.2 for h in ground.scuff], seconds, 0.8, 21), [0, 1, 0.9, 0.6, 0.3, 0])
    parts = [(0, 0.8 * scrape), (0, 0.5 * contact(ground, 1.5, 0.12, 22))]
    if ground.grains:
        parts.append((0.02, 0.6 * shaped(grains(ground.grains * 5, seconds, ground.grain_hertz, 23), [1, 0.8, 0.4, 0])))
    if ground.body:
        squeal = shaped(tone(wobble(ground.body_hertz * 2, seconds, 9, 0.01), seconds, (1, 0.3)), [0, 0.6, 0.5, 0.2, 0])
        parts.append((0.03, 0.25 * squeal))
    if ground.splash:
        parts.append((0, 0.8 * splash(seconds, 24, 1.5)))
    return mix(*parts)
