"""The voices of the rolling heroes, Bandi and Rufi, and of the villain Gorvath: wordless, sung by hero_voices.py."""

from hero_voices import Voice, sung
from dsp import Sound

VOICES = {
    "bandi": Voice(0.86, 1.0, 0.12, 1.0),  # A plucky young armadillo, a little nasal.
    "rufi": Voice(1.28, 0.74, 0.04, 0.84),  # A quick, bouncy red panda, high and bright.
    "gorvath": Voice(0.34, 1.75, 0.5, 1.15),  # The villain: deep, gravelly and full of himself.
}

# The heroes' lines; each take is a list of syllables as hero_voices.LINES writes them.
HERO_LINES = {
    # Shouted as the hero strikes a target.
    "combat": [
        [(0, "h", "ia", [520, 760, 620], 0.18)],
        [(0, "h", "u", [460, 520], 0.08), (0.11, "t", "aa", [600, 820, 700], 0.18)],
        [(0, "", "eia", [540, 900, 760], 0.24)],
        [(0, "h", "oa", [500, 700, 580], 0.14), (0.17, "h", "a", [640, 760, 600], 0.1)],
        [(0, "g", "o", [480, 640, 560], 0.2)],
    ],
    "jump": [
        [(0, "h", "u", [440, 600, 560], 0.12)],
        [(0, "", "iii", [520, 820, 900, 860], 0.26)],
        [(0, "h", "o", [460, 560], 0.08), (0.11, "p", "a", [560, 700, 640], 0.12)],
        [(0, "h", "ei", [480, 740, 680], 0.16)],
        [(0, "", "uo", [420, 640, 700], 0.2)],
    ],
    # A hurt cry, as the rings spill or the hero falls.
    "pain": [
        [(0, "", "aou", [760, 620, 440], 0.26)],
        [(0, "", "e", [820, 700], 0.08), (0.11, "", "ou", [700, 520, 380], 0.26)],
        [(0, "h", "u", [520, 420], 0.16)],
        [(0, "", "iau", [880, 760, 520, 400], 0.34)],
    ],
}

# The villain's lines: a grunt on every hit that his machine takes, and a gloat when it catches the hero.
VILLAIN_LINES = {
    "hit": [
        [(0, "g", "a", [300, 360, 240], 0.18)],
        [(0, "", "u", [260, 320], 0.1), (0.14, "h", "oa", [340, 420, 230], 0.24)],
        [(0, "b", "ua", [280, 380, 300], 0.2), (0.24, "", "u", [340, 240], 0.12)],
        [(0, "", "eoo", [380, 300, 220], 0.32)],
    ],
    "hit_player": [
        [(0.13 * i, "h", "o", [300 - 12 * i, 340 - 12 * i, 280 - 14 * i], 0.1) for i in range(4)],
        [(0, "h", "a", [280, 360, 330], 0.22)],
        [(0, "b", "ua", [260, 300, 270], 0.12), (0.17, "h", "a", [320, 420, 360, 300], 0.26)],
        [(0.12 * i, "h", "e", [340 + 20 * i, 360 + 20 * i, 330 + 10 * i], 0.09) for i in range(3)],
    ],
}


def hero_take(name: str, line: str, index: int) -> Sound:
    """One take of a line of Bandi's or Rufi's."""
    return sung(VOICES[name], HERO_LINES[line][index], 60 * index + 7)


def villain_take(line: str, index: int) -> Sound:
    """One take of a line of Gorvath's, in a metal cockpit."""
    return sung(VOICES["gorvath"], VILLAIN_LINES[line][index], 80 * index + 3, room=-17)
