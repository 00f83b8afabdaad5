"""The pangolin hero's two voices: wordless cries, cheers and laughs, sung by the throat of voices.py."""

from typing import NamedTuple

import numpy as np
from dsp import Sound, in_room, mix, noise, shaped, struck
from voices import VOWELS, call


class Voice(NamedTuple):
    """One character's throat."""

    pitch: float  # Times the pitches written in LINES.
    size: float  # Of the mouth; a larger one sounds deeper and rounder.
    rasp: float
    pace: float  # Times the lengths written in LINES.


VOICES = {
    "oriskel": Voice(1.0, 0.85, 0.06, 1.0),  # Bright and young.
    "brevane": Voice(0.52, 1.35, 0.22, 1.12),  # Deeper, a little gruff.
}

# The noise that opens a syllable: hertz of its burst and its length in seconds.
ONSETS = {"": (0, 0), "h": (0, 0.05), "p": (900, 0.012), "t": (4000, 0.012), "g": (2200, 0.014), "b": (350, 0.014)}

# Each take is a list of syllables: start in seconds, onset, vowels, pitch in hertz and length in seconds.
LINES = {
    "jump": [
        [(0, "h", "u", [420, 560, 500], 0.13)],
        [(0, "h", "ei", [460, 700, 640], 0.2)],
        [(0, "", "iaa", [480, 760, 680], 0.22)],
        [(0, "h", "o", [440, 540], 0.1), (0.14, "p", "a", [560, 720, 620], 0.16)],
        [(0, "", "uuo", [400, 700, 820, 760], 0.28)],
    ],
    "boost": [
        [(0, "", "u", [300, 330, 320], 0.1), (0.14, "h", "iaa", [560, 880, 820, 700], 0.36)],
        [(0, "", "uo", [420, 620, 560], 0.16), (0.2, "h", "uuo", [600, 900, 820], 0.3)],
        [(0, "", "ii", [560, 820, 760], 0.15), (0.19, "h", "aa", [760, 1000, 880, 700], 0.32)],
        [(0, "h", "iaaa", [500, 820, 900, 850, 700], 0.5)],
        [(0, "g", "oo", [520, 760, 720], 0.18), (0.22, "", "ou", [760, 880, 640], 0.26)],
    ],
    # What the menu plays to try the voice volume: laughs and cheers.
    "test": [
        [(0.14 * i, "h", "a", [720 - 50 * i, 780 - 60 * i, 640 - 60 * i], 0.1) for i in range(4)],
        [(0, "h", "i", [800, 980, 900], 0.12), (0.17, "h", "i", [760, 940, 820], 0.14)],
        [(0, "", "iae", [520, 880, 800, 760], 0.4)],
        [(0, "", "u", [440, 500, 470], 0.16), (0.21, "", "uo", [520, 600, 460], 0.22)],
    ],
    # Cheered when a pulley takes the hero up.
    "all_right": [
        [(0, "h", "a", [560, 660, 600], 0.12), (0.17, "h", "ei", [680, 940, 860, 720], 0.34)],
    ],
}


def onset(kind: str, vowel: str, size: float, seed: int) -> tuple[Sound, float]:
    """The breath or burst before a vowel, and how long it leads it."""
    hertz, seconds = ONSETS[kind]
    if not seconds:
        return np.zeros(1), 0
    if kind == "h":
        breath = shaped(noise(VOWELS[vowel][1] / size, seconds, 0.6, seed), [0, 0.6, 1, 0.4, 0])
        return 0.14 * breath, seconds * 0.6
    return 0.25 * struck(noise(hertz / size, seconds, 0.8, seed), 0.001), seconds


def sung(voice: Voice, syllables: list, seed: int = 0, room: float = -21) -> Sound:
    """A line of syllables, each given as start in seconds, onset, vowels, pitch in hertz and length in seconds."""
    parts = []
    for number, (start, kind, vowels, pitch, seconds) in enumerate(syllables):
        lead, lead_seconds = onset(kind, vowels[0], voice.size, seed + number)
        at = start * voice.pace + 0.05
        parts.append((at - lead_seconds, lead))
        cry = call(vowels, [hertz * voice.pitch for hertz in pitch], seconds * voice.pace, voice.size, voice.rasp)
        parts.append((at, cry))
    return in_room(mix(*parts), room, 0.35)


def take(name: str, line: str, index: int) -> Sound:
    """One take of a line in a voice."""
    return sung(VOICES[name], LINES[line][index], 40 * index)
