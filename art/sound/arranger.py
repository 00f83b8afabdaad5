"""Plays a tune's sections on a band and mixes them into a seamless stereo loop."""

import random
from typing import NamedTuple

import numpy as np
from dsp import Sound, at_loudness, gain, looped, reverberation
from notation import Note, key_of, perform, read, steps_of

STEPS_PER_BAR = 8
ROOM_SECONDS = 1.3
TOUCH = 6  # How far a note's velocity strays from the written one.


class Player(NamedTuple):
    """One instrument of a band."""

    program: int
    level: float  # Decibels, while it plays.
    pan: float = 0  # From -1, left, to 1.
    room: float = -14  # Decibels of reverberation.
    lowest: str = "C4"  # Of the octave in which it plays chords.


class Section(NamedTuple):
    """A line that is shorter than the section repeats."""

    chords: str  # One a bar, or two joined by a comma.
    lines: dict[str, str]  # By player.

    def length(self) -> int:
        """In steps."""
        return len(steps_of(self.chords)) * STEPS_PER_BAR

    def chord_at(self, step: int) -> str:
        """The chord that sounds at a step."""
        bar, within = divmod(step, STEPS_PER_BAR)
        chords = steps_of(self.chords)[bar].split(",")
        return chords[within * len(chords) // STEPS_PER_BAR]


def part_of(name: str, player: Player, sections: list[Section]) -> list[Note]:
    """All that one player plays."""
    dice = random.Random(name)
    notes, start = [], 0
    for section in sections:
        steps = steps_of(section.lines.get(name, ". " * STEPS_PER_BAR))
        if len(steps) % STEPS_PER_BAR or section.length() % len(steps):
            raise ValueError(f"{name}: {len(steps)} steps do not fill the bars of {section.chords}")
        for note in read(steps * (section.length() // len(steps)), section.chord_at, key_of(player.lowest)):
            notes.append(note._replace(start=start + note.start, velocity=note.velocity + dice.randint(-TOUCH, TOUCH)))
        start += section.length()
    return notes


def arrange(beats_a_minute: float, band: dict[str, Player], sections: list[Section]) -> Sound:
    """Each player is recorded alone and brought to its level, however loud the sound font makes its instrument."""
    step = 30 / beats_a_minute
    seconds = step * sum(section.length() for section in sections)
    dry, sent = 0, 0
    for name, player in band.items():
        take = perform(player.program, part_of(name, player, sections), step)
        take = at_loudness(looped(take, seconds), player.level)
        angle = (player.pan + 1) * np.pi / 4
        dry += np.outer([np.cos(angle), np.sin(angle)], take)
        sent += take * gain(player.room)
    return dry + looped(np.array([reverberation(sent, ROOM_SECONDS, seed=side) for side in (0, 1)]), seconds)
