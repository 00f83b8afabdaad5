"""Building blocks of synthesis. A sound is an array of samples; a stereo one has two rows."""

from typing import Callable, Sequence

import numpy as np

RATE = 44_100  # Samples a second.

Sound = np.ndarray
Curve = float | Sequence[float] | np.ndarray
"""A constant, or values spread evenly over a sound's length."""


def samples(seconds: float) -> int:
    """A length, in samples."""
    return round(seconds * RATE)


def times(seconds: float) -> Sound:
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels: float) -> float:
    """As a factor."""
    return 10 ** (decibels / 20)


def along(curve: Curve, count: int) -> Sound:
    """So many values of a curve."""
    points = np.atleast_1d(curve)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def glide(hertz: Curve, count: int) -> Sound:
    """So many values of a curve of frequencies, which moves evenly in pitch."""
    return np.exp(along(np.log(hertz), count))


def tone(hertz: Curve, seconds: float, harmonics: Sequence[float] = (1,)) -> Sound:
    """A note of these strengths of harmonic."""
    phase = 2 * np.pi * np.cumsum(glide(hertz, samples(seconds))) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def wobble(hertz: Curve, seconds: float, rate: float, depth: Curve) -> Sound:
    """A curve of frequencies with a vibrato, `depth` octaves to each side."""
    count = samples(seconds)
    return glide(hertz, count) * 2 ** (along(depth, count) * np.sin(2 * np.pi * rate * times(seconds)))


def filtered(sound: Sound, response: Callable[[Sound], Sound]) -> Sound:
    """Weighs each frequency. The sound is taken to repeat, so a loop stays seamless."""
    count = sound.shape[-1]
    return np.fft.irfft(np.fft.rfft(sound) * response(np.fft.rfftfreq(count, 1 / RATE) + 1e-3), count)


def band(hertz: Sound, centre: float | Sound, octaves: float) -> Sound:
    """A bell-shaped response."""
    return np.exp(-0.5 * (np.log2(hertz / centre) / octaves) ** 2)


def noise(centre: Curve, seconds: float, octaves: float = 0.7, seed: int = 0) -> Sound:
    """A band of noise of about a tone's strength, whose centre may move. At a fixed centre it loops."""
    count = samples(seconds)
    centres = glide(centre, count)
    white = np.random.default_rng([seed, count]).standard_normal(count)
    # A moving band fades through fixed ones, a quarter of an octave apart.
    place = 4 * np.log2(centres / centres.min())
    sound = np.zeros(count)
    for step in range(int(place.max()) + 2):
        fixed = filtered(white, lambda hertz, step=step: band(hertz, centres.min() * 2 ** (step / 4), octaves))
        sound += fixed / fixed.std() * np.clip(1 - np.abs(place - step), 0, 1)
    return sound / 2


def shaped(sound: Sound, levels: Curve) -> Sound:
    """Its level follows a curve."""
    return sound * along(levels, sound.shape[-1])


def struck(sound: Sound, attack: float = 0.002) -> Sound:
    """Rises in `attack` seconds and dies away over its length."""
    count = sound.shape[-1]
    fall = np.linspace(0, 1, count)
    return sound * np.minimum(np.arange(count) / samples(attack), 1) * np.exp(-4 * fall) * (1 - fall**4)


def ring(hertz: float, seconds: float, partials: Sequence[tuple[float, float]]) -> Sound:
    """A struck body with these (frequency ratio, strength); the higher partials die sooner."""
    return mix(*[(0, strength * struck(tone(hertz * ratio, seconds / ratio**0.7))) for ratio, strength in partials])


def mix(*entries: tuple[float, Sound]) -> Sound:
    """Adds up mono sounds, each from its own start in seconds."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in entries))
    for start, sound in entries:
        total[samples(start) : samples(start) + len(sound)] += sound
    return total


def reverberation(sound: Sound, seconds: float, seed: int = 0) -> Sound:
    """What a soft room sends back of a mono sound, about as strong as the sound itself."""
    echo = noise([3000, 900], seconds, octaves=1.6, seed=seed) * gain(-60) ** (times(seconds) / seconds)
    echo = np.concatenate([np.zeros(samples(0.015)), echo / np.sqrt(np.sum(echo**2))])
    count = len(sound) + len(echo)
    size = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size))[:count]


def in_room(sound: Sound, decibels: float = -16, seconds: float = 0.7) -> Sound:
    """A mono sound with its reverberation."""
    return mix((0, sound), (0, gain(decibels) * reverberation(sound, seconds)))


def looped(sound: Sound, seconds: float) -> Sound:
    """Cut to a length, with all that rings on past it laid over the start."""
    count = samples(seconds)
    loop = np.zeros((*sound.shape[:-1], count))
    for start in range(0, sound.shape[-1], count):
        lap = sound[..., start : start + count]
        loop[..., : lap.shape[-1]] += lap
    return loop


def power_heard(sound: Sound) -> Sound:
    """The power of each sample as an ear weighs it: the bass counts for less and the treble for more."""
    heard = filtered(sound, lambda hertz: hertz / np.hypot(hertz, 120) * (1 + 0.55 / (1 + (1800 / hertz) ** 2)))
    return np.mean(np.atleast_2d(heard) ** 2, axis=0)


def loudness(sound: Sound) -> float:
    """Decibels below full scale, of a short sound's loudest moment or of a long one's louder half."""
    window = samples(0.15)
    energy = np.cumsum(np.pad(power_heard(sound), window))
    moments = (energy[window:] - energy[:-window]) / window
    if sound.shape[-1] < samples(10):
        return 10 * np.log10(moments.max())
    sounding = moments[moments > moments.max() / 100]
    return 10 * np.log10(np.percentile(sounding, 75))


def at_loudness(sound: Sound, decibels: float) -> Sound:
    """Scaled to a loudness."""
    return sound * gain(decibels - loudness(sound))


def eased_in(sound: Sound, seconds: float) -> Sound:
    """Rises evenly over its first `seconds`, so that a hard strike does not start a clip with a jump."""
    return sound * np.minimum(np.arange(sound.shape[-1]) / samples(seconds), 1)
