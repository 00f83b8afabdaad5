"""What is heard of the hero, his enemies and the track."""

import numpy as np
from dsp import Sound, eased_in, in_room, looped, mix, noise, ring, shaped, struck, tone, wobble
from notation import XYLOPHONE, phrase
from voices import call

WOOD = [(1, 1), (2.3, 0.5), (3.9, 0.25)]
METAL = [(1, 1), (1.48, 0.7), (2.14, 0.6), (2.9, 0.4)]


def thud(hertz: float, seconds: float) -> Sound:
    """A blow, with enough overtones to be heard on a small speaker."""
    return struck(tone([hertz * 2, hertz, hertz * 0.8, hertz * 0.7], seconds, (1, 0.45, 0.2)))


def debris(count: int, seconds: float, hertz: tuple[float, float], partials: list[tuple[float, float]]) -> Sound:
    """Small pieces that land ever more softly."""
    dice = np.random.default_rng(count)
    shares = np.linspace(0, 1, count) ** 1.4 + dice.uniform(0, 0.5 / count, count)
    return mix(*[(share * seconds, (1 - 0.8 * share) * ring(dice.uniform(*hertz), 0.09, partials)) for share in shares])


def run() -> Sound:
    """Bare feet on grass. The game plays it at 0.9 to 1.8 times this speed."""
    stride, count = 0.27, 8
    steps = []
    for step in range(count):
        foot = thud(135 if step % 2 else 115, 0.07)
        grass = struck(noise(1100 + 130 * (step % 3), 0.1, seed=step), 0.008)
        steps.append(((step + 0.1) * stride, mix((0, foot), (0, 0.45 * grass))))
    return looped(mix(*steps), stride * count)


def gliding() -> Sound:
    """Soft wind that swells twice a loop."""
    seconds = 3
    swell = tone(2 / seconds, seconds)
    flutter = 1 + 0.15 * tone(39 / seconds, seconds)
    whistle = 0.3 * noise(1500, seconds, 0.3, 1) * (1 - 0.5 * swell)
    return noise(520, seconds, 0.6) * (1 + 0.2 * swell) * flutter + whistle


def jump(hertz: float) -> Sound:
    """A spring upwards."""
    spring = struck(tone(wobble([hertz, hertz * 1.9, hertz * 2.4], 0.24, 30, 0.04), 0.24, (1, 0.3, 0.1)), 0.02)
    return mix((0, spring), (0, 0.2 * shaped(noise([700, 2600], 0.18), [0, 1, 0.4, 0])))


def landing(hertz: float) -> Sound:
    """Both feet, one just after the other."""
    leaves = struck(noise([hertz * 14, hertz * 7], 0.15, seed=int(hertz)), 0.004)
    return mix((0, thud(hertz, 0.12)), (0.028, 0.6 * thud(hertz * 1.2, 0.09)), (0, 0.4 * leaves))


def slam() -> Sound:
    """The super drop meets the ground."""
    blow = mix((0, 1.3 * thud(70, 0.55)), (0, struck(noise([1400, 300, 140], 0.6, 1))))
    return in_room(mix((0, np.tanh(1.6 * blow)), (0.12, 0.12 * debris(7, 0.4, (500, 1300), WOOD))))


def bounce() -> Sound:
    """A rubbery boing."""
    return struck(tone(wobble([150, 300, 370, 400], 0.65, 15, [0.35, 0.15, 0.04]), 0.65, (1, 0.6, 0.35, 0.15)), 0.006)


def smash_baboon() -> Sound:
    """A hollow knock on the head, and a yelp."""
    knock = mix((0, ring(520, 0.16, WOOD)), (0, thud(170, 0.13)), (0, 0.4 * struck(noise(2400, 0.04))))
    return in_room(mix((0, knock), (0.06, 0.5 * call("ao", [620, 700, 480, 340], 0.24, 1.2, 0.35))), -20, 0.4)


def smash_gorilla() -> Sound:
    """A heavier knock, and a grunt."""
    knock = mix((0, ring(310, 0.2, WOOD)), (0, thud(105, 0.22)), (0, 0.4 * struck(noise(1500, 0.06))))
    return in_room(mix((0, knock), (0.07, 0.65 * call("aou", [190, 200, 140, 95], 0.34, 1.7, 0.5))), -20, 0.4)


def bite() -> Sound:
    """Two snaps of the jaws and a gulp."""
    snap = mix((0, 0.3 * shaped(noise([600, 2400], 0.05), [0, 0.3, 1, 0])), (0.045, ring(900, 0.05, WOOD)),
               (0.045, thud(190, 0.09)), (0.05, 0.6 * struck(noise([3200, 1200], 0.1))))  # fmt: skip
    gulp = shaped(tone([420, 170, 150, 480], 0.18, (1, 0.4)), [0, 1, 0.3, 0.8, 0])
    return mix((0, snap), (0.15, 0.8 * snap), (0.36, 0.45 * gulp))


def spikes() -> Sound:
    """A sharp prick that quivers."""
    quiver = struck(tone(wobble([760, 620], 0.35, 34, 0.12), 0.35, (1, 0.4, 0.3)))
    stab = mix((0, 0.7 * struck(noise([5500, 2500], 0.09, 0.5))), (0, 0.35 * ring(1900, 0.25, METAL)))
    return in_room(eased_in(mix((0, stab), (0, 0.7 * thud(160, 0.1)), (0.02, 0.5 * quiver)), 0.004))


def barrel() -> Sound:
    """Staves crack and clatter down."""
    crack = mix((0, struck(noise([2600, 900], 0.16, 1))), (0, thud(125, 0.2)), (0.012, 0.7 * ring(260, 0.18, WOOD)))
    return in_room(mix((0, np.tanh(1.4 * crack)), (0.05, 0.4 * debris(10, 0.42, (380, 1100), WOOD))), -20, 0.4)


def explosion() -> Sound:
    """A barrel of powder."""
    blast = mix((0, 1.5 * struck(noise([2200, 420, 200, 110], 1.2, 1.2))), (0, 1.4 * thud(58, 0.8)))
    return in_room(mix((0, np.tanh(2 * blast)), (0.25, 0.14 * debris(12, 0.7, (400, 1400), WOOD))), -14, 1)


def shield_lost() -> Sound:
    """A bubble of glass breaks, and its power drains."""
    drain = struck(tone(wobble([1300, 260], 0.55, 22, 0.06), 0.55, (1, 0.3)), 0.01)
    shards = debris(14, 0.35, (2000, 3800), METAL)
    return in_room(eased_in(mix((0, 0.6 * struck(noise(4200, 0.1))), (0, 0.3 * shards), (0, drain)), 0.004))


def knocked_out() -> Sound:
    """A bump, a falling wail and circling stars."""
    wail = call("iaaou", [900, 1080, 860, 600, 380], 0.6, rasp=0.2)
    stars = phrase(XYLOPHONE, "A6 E6 G6 D6 E6 C6", 0.075)
    return in_room(mix((0, thud(120, 0.2)), (0.04, 0.7 * wail), (0.55, 0.3 * stars)))
