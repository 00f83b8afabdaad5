"""The two tunes. A step is a quaver. Their keys share the five notes C D E G A, to which the effects keep."""

import notation as gm
from arranger import Player, Section, arrange
from dsp import Sound

REST = ". . . . . . . . |"


def menu() -> Sound:
    """An easy calypso in F: the steel drum's theme twice, the flute's answer, and the theme again from everyone."""
    band = {
        "steel": Player(gm.STEEL_DRUM, 0, -0.1),
        "flute": Player(gm.FLUTE, -1.5, 0.15, room=-11),
        "marimba": Player(gm.MARIMBA, -8, 0.45, lowest="F3"),
        "kalimba": Player(gm.KALIMBA, -9, 0.5, room=-10, lowest="D4"),
        "guitar": Player(gm.GUITAR, -7, -0.5, lowest="G3"),
        "strings": Player(gm.STRINGS, -13, -0.2, room=-8, lowest="A3"),
        "bass": Player(gm.BASS, -4, room=-40, lowest="A1"),
        "kit": Player(gm.PERCUSSION, -9, room=-24),
        "hands": Player(gm.PERCUSSION, -9, 0.35, room=-18),
        "shaker": Player(gm.PERCUSSION, -19, -0.4, room=-20),
    }
    opening = ". A4 C5 F5 _ E5 F5 G5 | A5 _ _ F5 _ D5 _ . | . G4 Bb4 D5 _ C5 D5 F5 | G5 _ _ E5 _ C5 _ . |"
    theme = opening + ". A4 C5 F5 _ G5 A5 C6 | D6 _ _ Bb5 _ F5 G5 A5 | G5 _ E5 C5 _ D5 E5 G5 | F5 _ _ _ . . . ."
    turn = opening + ". A4 C5 F5 _ Eb5 F5 A5 | Bb5 _ _ F5 _ D5 F5 Bb5 | A5 G5 _ D5 E5 _ G5 E5 | F5 _ _ _ . F5 G5 A5"
    answer = """Bb5 _ _ _ A5 _ F5 D5 | E5 _ G5 _ _ _ E5 G5 | A5 _ _ _ G5 _ E5 C5 | D5 _ F5 _ _ _ D5 F5 |
                G5 _ _ Bb5 _ A5 G5 _ | A5 _ _ C6 _ A5 E5 _ | F5 _ _ Bb5 _ C6 D6 _ | C6 _ _ _ G5 E5 C5 ."""
    descant = """C5 _ _ _ A5 _ _ _ | F5 _ _ _ A5 _ _ _ | Bb5 _ _ _ _ _ A5 Bb5 | C6 _ _ _ G5 _ Bb5 _ |
                 A5 _ _ _ _ _ C6 A5 | F5 _ _ _ Bb5 _ D6 _ | C6 _ _ _ G5 _ Bb5 _ | A5 _ _ _ _ _ . ."""
    groove = {
        "guitar": ". X . X,X . X . X",
        "bass": "1 _ . 5 1 _ 5 . | 1 _ . 3 5 _ 3 .",
        "kit": "K . . r K . R .",
        "hands": "m . O m . o,o L . | m . O m . h,h I i",
        "shaker": "Z z,z Z z,z Z z,z Z z,z",
    }
    ripple = {"marimba": "1 5 8 5 3 5 8 5"}
    pad = {"strings": "X _ _ _ _ _ _ _"}
    theme_chords = "F Dm Gm C F Bb C F"
    floating = {"flute": answer, "kalimba": "1 3 5 8 . 5 3 5", "guitar": "X _ _ X _ _ X _", "kit": "K . . . K . v ."}
    return arrange(112, band, [
        Section(theme_chords, groove | {"steel": theme}),
        Section("F Dm Gm C F7 Bb Gm,C F", groove | ripple | {"steel": turn}),
        Section("Bb C Am Dm Gm Am Bb C", groove | pad | floating),
        Section(theme_chords, groove | ripple | {"steel": theme, "flute": descant}),
    ])  # fmt: skip


def gameplay() -> Sound:
    """A chase in C: the marimba's theme, a soaring pan flute, and a break in which brass answers the drums."""
    band = {
        "marimba": Player(gm.MARIMBA, 0, -0.1),
        "steel": Player(gm.STEEL_DRUM, -3.5, 0.3),
        "pipes": Player(gm.PAN_FLUTE, -0.5, 0.1, room=-11),
        "brass": Player(gm.BRASS, -4.5, 0.25, lowest="G3"),
        "guitar": Player(gm.GUITAR, -7.5, -0.5, lowest="G3"),
        "pizzicato": Player(gm.PIZZICATO, -8, 0.5, lowest="F3"),
        "bass": Player(gm.BASS, -3, room=-40, lowest="A1"),
        "kit": Player(gm.PERCUSSION, -5, room=-22),
        "hands": Player(gm.PERCUSSION, -7.5, 0.4, room=-18),
        "shaker": Player(gm.PERCUSSION, -18, -0.45, room=-20),
    }
    opening = "G4 C5 . E5 . G5 E5 C5 | A5 _ . A5 . G5 F5 . | E5 G5 . E5 . C5 D5 E5 | D5 _ . B4 . G4 . . |"
    theme = opening + "G4 C5 . E5 . G5 E5 C5 | A5 _ . C6 . A5 G5 F5 | E5 G5 . E5 D5 F5 . D5 | C5 _ . G4,A4 C5 . . ."
    turn = opening + "A4 C5 . E5 . A5 G5 E5 | F5 _ . A5 . C6 A5 F5 | G5 G5 . F5 . D5 B4 D5 | C5 _ _ . . C5 D5 E5"
    flight = """F5 _ _ A5 _ _ C6 _ | B5 _ _ G5 _ _ D5 _ | E5 _ _ G5 _ _ B5 _ | C6 _ B5 A5 _ _ . E5 |
                F5 _ _ A5 _ _ D6 _ | C6 _ _ G5 _ _ E5 _ | F5 _ D5 F5 _ Bb5 _ A5 | G5 _ _ _ . D5 B4 A4"""
    call = f"""A4 . A4 C5 . A4 E4 G4 | {REST} G4 . G4 B4 . G4 D4 F4 | {REST}
               F4 . F4 A4 . F4 C4 E4 | {REST} G4 . B4 . D5 . F5 . | G5 G5 . G5 G5 . . ."""
    response = f"""{REST} . C4+E4 . C4+E4 D4+G4 C4+E4 E4+A4 . | {REST} . B3+D4 . B3+D4 D4+F4 B3+D4 D4+G4 . |
                   {REST} . A3+C4 . A3+C4 C4+F4 A3+C4 F4+A4 . | {REST} X X . X X . . ."""
    beat = "K . K s K . K+S . |"
    fill = "K . K+S . U,u u,u T,t T"
    groove = {
        "guitar": ". X . X . X . X,X",
        "bass": "1 . . 5 8 . 5 . | 1 . . 1 5 . 3 5",
        "kit": "K+y . K s K . K+S . |" + beat * 6 + fill,
        "hands": "M m,m O m . O,o L l | M m,m O m H,h . I,i L",
        "shaker": "Z,z z,z Z,z z,z Z,z z,z Z,z z,z",
    }
    stabs = {"brass": f"{REST * 3} . . . . . . X X | {REST * 3} X . . X X . . ."}
    soaring = {"pipes": flight, "pizzicato": "1 5 8 5 3 5 8 5", "bass": "1 _ . 1 _ . 5 ."}
    drums = {"kit": "K+T . t K+T . t U u | K+T . t K+T . u,u U+S . |" * 3 + "K+T . K+T . K+U . K+U . |" + fill}
    turn_chords, flight_chords = "C F C G Am F G C", "F G Em Am Dm C Bb G"
    return arrange(144, band, [
        Section("C F C G C F C,G C", groove | {"marimba": theme}),
        Section(turn_chords, groove | {"marimba": turn, "steel": turn}),
        Section(flight_chords, groove | soaring),
        Section("Am Am G G F F G G", groove | drums | {"marimba": call, "brass": response, "guitar": REST}),
        Section(turn_chords, groove | stabs | {"marimba": turn, "steel": turn}),
        Section(flight_chords, groove | soaring | {"steel": flight, "brass": "X . . X . . X . |" + REST}),
    ])  # fmt: skip
