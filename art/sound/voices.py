"""The apes' voices: the harmonics of a gliding pitch, shaped by the resonances of a mouth."""

import numpy as np
from dsp import RATE, Curve, Sound, band, glide, in_room, mix, noise, samples, shaped, wobble

# The two resonances of each vowel in a monkey's small mouth, in hertz.
VOWELS = {"u": (480, 1050), "o": (680, 1250), "a": (1100, 1750), "e": (750, 2500), "i": (480, 3100)}
HIGHEST_HARMONIC = 7000  # Hertz.


def call(vowels: str, pitch: Curve, seconds: float, size: float = 1, rasp: float = 0.1) -> Sound:
    """One syllable that slides through its vowels. A larger `size` is a larger throat; `rasp` is from 0 to 1."""
    count = samples(seconds)
    hertz = wobble(pitch, seconds, 11, [0, 0.015, 0.04]) * 2 ** (0.02 * noise(45, seconds))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    first, second = ([VOWELS[vowel][resonance] / size for vowel in vowels] for resonance in (0, 1))

    voice = np.zeros(count)
    for number in range(1, int(HIGHEST_HARMONIC / size / hertz.max()) + 1):
        mouth = band(hertz * number, glide(first, count), 0.4) + 0.6 * band(hertz * number, glide(second, count), 0.25)
        voice += (mouth + 0.25 / number) / number**0.6 * np.sin(number * phase)
    voice *= (1 + rasp * np.sin(phase / 2) + rasp * noise(70, seconds, seed=1)) / np.abs(voice).max()

    breath = shaped(noise(second, seconds, 0.5), [0, 0.16, 0.05, 0.03, 0.03, 0.03, 0.03, 0.04, 0])
    return shaped(voice, [0, 0.7, 1, 1, 1, 0.95, 0.8, 0.45, 0]) + breath


# The hero's cries on a jump: each syllable's start, vowels, pitch and length.
WHOOPS = [
    [(0, "uuo", [380, 520, 900, 980], 0.26)],
    [(0, "u", [430, 560, 520], 0.12), (0.16, "uo", [520, 760, 700], 0.16)],
    [(0, "uo", [460, 640], 0.14), (0.17, "uou", [820, 960, 860, 640], 0.3)],
    [(0, "uiii", [520, 900, 1150, 1180, 1000], 0.4)],
    [(0, "u", [420, 520], 0.09), (0.12, "u", [470, 590], 0.09), (0.25, "oa", [700, 980, 820], 0.2)],
    [(0, "a", [760, 940, 800], 0.11), (0.15, "a", [820, 1060, 860], 0.14)],
    [(0, "ia", [560, 700, 660], 0.15), (0.18, "uu", [900, 1020, 760], 0.24)],
    [(0, "i", [980, 1240], 0.07), (0.1, "i", [1050, 1330], 0.07), (0.2, "ie", [1120, 1420, 1150], 0.15)],
]


def whoop(index: int) -> Sound:
    """One of WHOOPS."""
    return in_room(mix(*[(start, call(*syllable)) for start, *syllable in WHOOPS[index]]), -20, 0.4)
