"""The rolling heroes' tunes, in the keys of D, G and B minor: the title's, the stage select's, the stages', a music
zone's, and the jingle of a stage complete."""

import notation as gm
from arranger import Player, Section, arrange
from chimes import together
from dsp import Sound

GROOVE = {
    "bass": "1 . . 5 8 . 5 . | 1 . . 1 5 . 3 5",
    "hands": "M m,m O m . O,o L l | M m,m O m H,h . I,i L",
    "shaker": "Z z,z Z z,z Z z,z Z z,z",
    "guitar": ". X . X . X . X",
}


def title() -> Sound:
    """A bright march in D: the steel drum's call, an answer on the minor chords, and the brass joining in."""
    band = {
        "steel": Player(gm.STEEL_DRUM, 0, -0.1),
        "brass": Player(gm.BRASS, -5, 0.3, lowest="A3"),
        "marimba": Player(gm.MARIMBA, -8, 0.45, lowest="D4"),
        "guitar": Player(gm.GUITAR, -7, -0.5, lowest="G3"),
        "strings": Player(gm.STRINGS, -12, -0.2, room=-8, lowest="A3"),
        "bass": Player(gm.BASS, -3, room=-40, lowest="A1"),
        "kit": Player(gm.PERCUSSION, -6, room=-22),
        "hands": Player(gm.PERCUSSION, -9, 0.35, room=-18),
        "shaker": Player(gm.PERCUSSION, -19, -0.4, room=-20),
    }
    call = "D5 _ F#5 A5 _ D6 _ A5 | B5 _ A5 G5 _ D5 _ . | C#5 _ E5 A5 _ E5 _ C#5 | D5 _ _ _ . A4 B4 C#5"
    answer = "D6 _ C#6 B5 _ F#5 _ . | G5 _ F#5 G5 _ B5 _ D6 | E6 _ D6 B5 _ G5 _ E5 | E5 _ _ _ C#5 _ A4 _"
    climb = "B5 _ _ A5 _ G5 _ F#5 | E5 _ _ C#5 _ A4 _ . | D5 _ F#5 B5 _ D6 _ B5 | C#6 _ _ _ E5 _ A5 _"
    groove = GROOVE | {"kit": "K . s . K K s . | K . s . K K s+y ."}
    return arrange(132, band, [
        Section("D G A D", groove | {"steel": call}),
        Section("Bm G Em A", groove | {"steel": answer, "strings": "X _ _ _ _ _ _ _"}),
        Section("D G A D", groove | {"steel": call, "brass": "X _ _ . X . X _", "marimba": "1 5 8 5 3 5 8 5"}),
        Section("G A Bm A", groove | {"steel": climb, "brass": climb, "strings": "X _ _ _ X _ _ _"}),
    ])  # fmt: skip


def select() -> Sound:
    """An easy stroll in G for choosing: the kalimba's tune, the vibraphone's, and both."""
    band = {
        "kalimba": Player(gm.KALIMBA, 0, -0.15),
        "vibes": Player(gm.VIBRAPHONE, -2, 0.25, room=-11),
        "marimba": Player(gm.MARIMBA, -9, 0.45, lowest="G3"),
        "guitar": Player(gm.GUITAR, -8, -0.5, lowest="G3"),
        "bass": Player(gm.BASS, -4, room=-40, lowest="A1"),
        "hands": Player(gm.PERCUSSION, -10, 0.35, room=-18),
        "shaker": Player(gm.PERCUSSION, -20, -0.4, room=-20),
    }
    stroll = "B4 _ D5 G5 _ D5 B4 . | G4 _ B4 E5 _ B4 G4 . | E4 _ G4 C5 _ E5 D5 C5 | D5 _ _ _ A4 _ F#4 ."
    lift = "E5 _ _ G5 _ E5 C5 _ | F#5 _ _ A5 _ F#5 D5 _ | D5 _ _ F#5 _ D5 B4 _ | E5 _ _ G5 _ B5 _ ."
    home = "C5 _ E5 G5 _ E5 C5 _ | A4 _ C5 E5 _ C5 A4 _ | D5 _ F#5 A5 _ F#5 D5 _ | C5 _ B4 _ A4 _ F#4 _"
    groove = {"bass": "1 _ . 5 8 _ 5 .", "hands": "m . O m . o,o L .", "shaker": "Z . z . Z . z .",
              "guitar": "X _ _ X _ _ X _"}  # fmt: skip
    return arrange(100, band, [
        Section("G Em C D", groove | {"kalimba": stroll}),
        Section("G Em C D", groove | {"kalimba": stroll, "vibes": stroll, "marimba": "1 5 8 5 3 5 8 5"}),
        Section("C D Bm Em", groove | {"vibes": lift, "marimba": "1 5 8 5 3 5 8 5"}),
        Section("C Am D D", groove | {"kalimba": home, "vibes": home}),
    ])  # fmt: skip


def stage() -> Sound:
    """A race in D: the marimba's theme, the pan flute soaring off, and a break for brass and drums."""
    band = {
        "marimba": Player(gm.MARIMBA, 0, -0.1),
        "steel": Player(gm.STEEL_DRUM, -3.5, 0.3),
        "pipes": Player(gm.PAN_FLUTE, -0.5, 0.1, room=-11),
        "brass": Player(gm.BRASS, -4.5, 0.25, lowest="A3"),
        "guitar": Player(gm.GUITAR, -7.5, -0.5, lowest="G3"),
        "pizzicato": Player(gm.PIZZICATO, -8, 0.5, lowest="D4"),
        "bass": Player(gm.BASS, -3, room=-40, lowest="A1"),
        "kit": Player(gm.PERCUSSION, -5, room=-22),
        "hands": Player(gm.PERCUSSION, -7.5, 0.4, room=-18),
        "shaker": Player(gm.PERCUSSION, -18, -0.45, room=-20),
    }
    opening = "A4 D5 . F#5 . A5 F#5 D5 | B5 _ . B5 . A5 F#5 . | G5 B5 . G5 . D5 E5 G5 | E5 _ . C#5 . A4 . . |"
    theme = opening + "A4 D5 . F#5 . A5 F#5 D5 | B5 _ . D6 . B5 A5 F#5 | G5 B5 . A5 G5 E5 . C#5 | D5 _ . A4,B4 D5 . . ."
    flight = """G5 _ _ B5 _ _ D6 _ | A5 _ _ C#6 _ _ E6 _ | F#5 _ _ A5 _ _ C#6 _ | B5 _ A5 F#5 _ _ . D5 |
                G5 _ _ B5 _ _ D6 _ | E6 _ _ C#6 _ _ A5 _ | D6 _ C#6 A5 _ _ F#5 _ | D5 _ _ _ . A4 C#5 E5"""
    beat = "K . K s K . K+S . |"
    kit = "K+y . K s K . K+S . |" + beat * 6 + "K . K+S . U,u u,u T,t T"
    groove = GROOVE | {"guitar": ". X . X . X . X,X", "kit": kit}
    soaring = {"pipes": flight, "pizzicato": "1 5 8 5 3 5 8 5", "bass": "1 _ . 1 _ . 5 ."}
    brass_break = {"brass": "X . . X . . X X | . . X . X . . . ",
                   "kit": "K+T . t K+T . t U u | K+T . t K+T . u,u U+S ."}  # fmt: skip
    return arrange(152, band, [
        Section("D Bm G A D Bm G A,D", groove | {"marimba": theme}),
        Section("G A F#m Bm G A D D", groove | soaring),
        Section("Bm Bm A A", groove | brass_break | {"marimba": "1 . 1 5 . 1 8 . | 5 . 3 . 1 . . ."}),
        Section("D Bm G A D Bm G A,D", groove | {"marimba": theme, "steel": theme}),
    ])  # fmt: skip


def zone() -> Sound:
    """What a stage's music zone swaps in: a cave in B minor, the vibraphone's echoes over a pulse, a flute's answer."""
    band = {
        "vibes": Player(gm.VIBRAPHONE, 0, -0.2, room=-9),
        "flute": Player(gm.FLUTE, -1.5, 0.2, room=-9),
        "kalimba": Player(gm.KALIMBA, -8, 0.45, room=-9, lowest="B3"),
        "strings": Player(gm.STRINGS, -12, -0.3, room=-7, lowest="A3"),
        "bass": Player(gm.BASS, -4, room=-40, lowest="A1"),
        "hands": Player(gm.PERCUSSION, -10, 0.35, room=-14),
        "shaker": Player(gm.PERCUSSION, -21, -0.4, room=-16),
    }
    echo = "F#5 _ _ D5 _ B4 _ . | G5 _ _ D5 _ B4 _ . | F#5 _ A5 _ D6 _ A5 . | E5 _ _ C#5 _ A4 _ ."
    answer = "E5 _ _ G5 _ B5 _ _ | D6 _ _ B5 _ G5 _ _ | F#5 _ _ D5 _ B4 _ _ | C#5 _ _ E5 _ A5 _ _"
    groove = {"bass": "1 _ _ . 1 _ 5 .", "hands": "m . . o . . m o", "shaker": "z . z . z . z .",
              "strings": "X _ _ _ _ _ _ _"}  # fmt: skip
    ripple = {"kalimba": "1 5 8 5 3 5 8 5"}
    return arrange(110, band, [
        Section("Bm G D A", groove | {"vibes": echo}),
        Section("Bm G D A", groove | ripple | {"vibes": echo}),
        Section("Em G Bm A", groove | ripple | {"flute": answer}),
        Section("Bm G D A", groove | ripple | {"vibes": echo, "flute": echo}),
    ])  # fmt: skip


def complete() -> Sound:
    """A stage complete: the stage's theme as a fanfare."""
    tune = "A4 D5 . F#5 . A5 B5 C#6 D6 _ _ _ _"
    return together(
        0.13,
        (gm.STEEL_DRUM, 0.8, tune),
        (gm.MARIMBA, 0.7, tune),
        (gm.BRASS, 0.7, ". A3+D4+F#4 . A3+D4+F#4 . . B3+D4+G4 C#4+E4+A4 D4+F#4+A4 _ _ _ _"),
        (gm.BASS, 0.5, ". D2 . D2 . . G2 A2 D2 _ _ _ _"),
        (gm.PERCUSSION, 0.6, "h,h K+O . K+O . U,u T,t S,s K+Y"),
    )
