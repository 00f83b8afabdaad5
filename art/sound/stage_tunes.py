"""The Kelvane stages' music in its three layers, the boss battle, and the countdown that plays when the hero's air is
nearly gone."""

import notation as gm
from arranger import Player, Section, arrange
from chimes import together
from dsp import Sound


# The stage's theme: a dash in G. Its three layers play together, each the same length and tempo, and the hero's speed
# chooses the one that is heard: a run, a faster run, a boost. Each adds to the one below, so that a change of layer
# sounds as the band joining in, not as another tune.
THEME = "G5 _ B5 _ D6 _ B5 A5 | G5 _ E5 _ D5 _ _ _ | C6 _ B5 _ A5 _ G5 A5 | B5 _ _ _ A5 _ _ _"
ANSWER = "E6 _ D6 _ B5 _ G5 _ | A5 _ B5 _ C6 _ B5 A5 | G5 _ A5 B5 D6 _ B5 _ | G5 _ _ _ . . D5 _"
STAGE_CHORDS = ["G Em C D", "C D G,Em Am,D"]
STAGE_LAYERS = ("normal", "fast", "boost")


def stage(layer: str) -> Sound:
    """One layer of the stage's theme: marimba, bass and a light kit under the flute's tune; the fast layer adds
    brass on the tune and a busier kit; the boost layer adds the steel drum, strings and tom fills on top."""
    band = {
        "marimba": Player(gm.MARIMBA, -4, -0.35, lowest="G4"),
        "bass": Player(gm.BASS, -3, room=-40, lowest="G1"),
        "kit": Player(gm.PERCUSSION, -5, room=-22),
        "flute": Player(gm.FLUTE, -2, 0.2, room=-10),
        "brass": Player(gm.BRASS, -1, 0.15, lowest="G3"),
        "steel": Player(gm.STEEL_DRUM, -5, 0.3),
        "strings": Player(gm.STRINGS, -9, -0.1, room=-8, lowest="G3"),
        "toms": Player(gm.PERCUSSION, -8, 0.3, room=-18),
    }
    rank = STAGE_LAYERS.index(layer)
    groove = {"marimba": "1 5 8 5 1 5 8 5", "bass": "1 . 1 . 5 . 1 . | 1 . 1 . 5 . 8 ."}
    groove["kit"] = ["k . s . k . s . | k . s . k k s .", "k z s z k z s z | k z s z k k s s",
                     "k z s z k z s z | k z s z k k s,s s,s"][rank]
    lines = [groove | {"flute": THEME}, groove | {"flute": ANSWER}]
    if rank >= 1:
        lines = [line | {"brass": tune} for line, tune in zip(lines, (THEME, ANSWER))]
    if rank >= 2:
        lines = [line | {"steel": tune, "strings": "X _ _ _ X _ _ _", "toms": ". . . . . . . . | . . . . T t u U"}
                 for line, tune in zip(lines, (THEME, ANSWER))]
    playing = {name: player for name, player in band.items() if any(name in line for line in lines)}
    return arrange(152, playing, [Section(chords, line) for chords, line in zip(STAGE_CHORDS, lines)])


def stage_normal() -> Sound:
    """The stage's dash in G as the hero runs: marimba, bass and a light kit under the flute's tune."""
    return stage("normal")


def stage_fast() -> Sound:
    """The stage's dash in G as the hero runs fast: the brass joins the flute, and the kit gets busier."""
    return stage("fast")


def stage_boost() -> Sound:
    """The stage's dash in G as the hero boosts: the steel drum, strings and tom fills on top."""
    return stage("boost")


def boss() -> Sound:
    """A battle in D minor: the brass's threat over a marimba that will not stop, and a break for the drums."""
    band = {
        "brass": Player(gm.BRASS, 0, 0.15, lowest="A3"),
        "marimba": Player(gm.MARIMBA, -4, -0.35, lowest="D4"),
        "strings": Player(gm.STRINGS, -9, -0.1, room=-8, lowest="A3"),
        "pizzicato": Player(gm.PIZZICATO, -8, 0.45, lowest="D3"),
        "steel": Player(gm.STEEL_DRUM, -4, 0.3),
        "bass": Player(gm.BASS, -3, room=-40, lowest="A1"),
        "kit": Player(gm.PERCUSSION, -5, room=-22),
        "toms": Player(gm.PERCUSSION, -8, 0.3, room=-18),
    }
    threat = "D5 _ _ A4 D5 _ F5 _ | E5 _ D5 _ C5 _ A4 _ | Bb4 _ _ D5 F5 _ Bb5 _ | A5 _ _ _ E5 _ C#5 _"
    answer = "G5 _ F5 _ E5 _ D5 _ | A5 _ _ _ F5 _ D5 _ | F5 _ E5 _ D5 _ Bb4 _ | C#5 _ _ _ E5 _ A5 _"
    groove = {
        "marimba": "1 1 5 1 8 1 5 3",
        "bass": "1 . 1 . 1 . 5 . | 1 . 1 . 8 . 5 .",
        "kit": "K . s . K K s . | K . s . K K s s",
        "toms": "t . t . u . t u",
    }
    stabs = {"brass": "X . . X . . X . | X . . X . X X .", "strings": "X _ _ _ _ _ _ _"}
    drums = {"toms": "T t u U t t U u | T t u U T,t t,t U,u U", "pizzicato": "1 . 1 . 5 . 8 ."}
    return arrange(150, band, [
        Section("Dm Dm Bb A", groove | {"brass": threat}),
        Section("Gm Dm Bb A", groove | {"brass": answer, "strings": "X _ _ _ X _ _ _", "pizzicato": "1 . 5 . 8 . 5 ."}),
        Section("Dm Bb Gm A", groove | stabs | drums),
        Section("Dm Dm Bb A", groove | {"brass": threat, "steel": threat, "strings": "X _ _ _ _ _ _ _"}),
    ])  # fmt: skip


def countdown() -> Sound:
    """Eight bars that climb a semitone each, ticking ever faster, with a bell for each of the last five."""
    roots = ["C5", "C#5", "D5", "Eb5", "E5", "F5", "F#5", "G5"]
    upper = ["Eb5", "E5", "F5", "F#5", "G5", "Ab5", "A5", "Bb5"]
    ostinato = " | ".join(f"{low} {low} {high} {low} {low} {low} {high} {low}" for low, high in zip(roots, upper))
    ticks = "w . w . w . w . | " * 4 + "w w w w w w w w | " * 2 + "w,w w,w w,w w,w w,w w,w w,w w,w | " * 2
    bells = "| ".join([". . . . . . . ."] * 3 + [f"{note} _ _ _ _ _ _ _" for note in ["G6", "A6", "B6", "C#7", "D#7"]])
    bass = " | ".join(f"{low[:-1]}3 . . . {low[:-1]}3 . . ." for low in roots)
    return together(
        0.13,
        (gm.MARIMBA, 0.8, ostinato + " | C6+F#6 _ _ _ _ _ _ _"),
        (gm.PIZZICATO, 0.6, ostinato + " | C5+F#5 _ _ _ _ _ _ _"),
        (gm.GLOCKENSPIEL, 0.5, bells + " | C7+F#7 _ _ _ _ _ _ _"),
        (gm.BASSOON, 0.6, bass + " | C3 _ _ _ _ _ _ _"),
        (gm.PERCUSSION, 0.5, ticks + "T+Y . . . . . . ."),
    )
