"""A small music notation, played on the instruments of a General MIDI sound font.

A line is a row of steps of equal length; "|" marks a bar for the reader. A step is

    C5 Bb4 F#5   a note                      .       a rest
    1 3 5 8      a note of the chord         _       the step before goes on
    X            the whole chord             a,b     shorter steps that share this one
    k s ...      a drum of DRUMS, accented as a capital
    a+b          both at once
"""

import struct
import subprocess
import tempfile
from pathlib import Path
from typing import Callable, NamedTuple

import numpy as np
from dsp import RATE, Sound

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RELEASE = 2.5  # Seconds that the last note may ring on.

# General MIDI programs, from 0.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE, KALIMBA, STEEL_DRUM = 8, 9, 11, 12, 13, 108, 114
GUITAR, BASS, PIZZICATO, HARP, STRINGS = 24, 33, 45, 46, 48
MUTED_TRUMPET, BRASS, BASSOON, FLUTE, PAN_FLUTE = 59, 61, 70, 73, 75
PERCUSSION = -1

DRUMS = {
    "k": 36,  # Kick.
    "r": 37,  # Rim.
    "s": 38,  # Snare.
    "t": 45,  # Low tom.
    "u": 48,  # High tom.
    "y": 49,  # Crash cymbal.
    "h": 60,  # High bongo.
    "i": 61,  # Low bongo.
    "m": 62,  # Muted conga.
    "o": 63,  # Open conga.
    "l": 64,  # Low conga.
    "z": 70,  # Maracas.
    "v": 75,  # Claves.
    "w": 76,  # Wood block.
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


class Note(NamedTuple):
    """Times are in steps."""

    start: float
    length: float
    key: int
    velocity: int


def split_root(name: str) -> tuple[int, str]:
    """The semitone that a note's or chord's name begins with, and the rest of the name."""
    shift = {"#": 1, "b": -1}.get(name[1:2], 0)
    return SEMITONES[name[0]] + shift, name[1 + abs(shift) :]


def key_of(note: str) -> int:
    """The MIDI key; "C4" is 60."""
    semitone, octave = split_root(note)
    return semitone + 12 * (int(octave) + 1)


def hertz_of(note: str) -> float:
    """A note's frequency."""
    return 440 * 2 ** ((key_of(note) - 69) / 12)


def keys_of(symbol: str, chord: str, lowest: int) -> list[int]:
    """A chord's notes, or its root, are taken from the octave that starts at `lowest`."""
    if symbol.lower() in DRUMS:
        return [DRUMS[symbol.lower()]]
    if symbol[0] in SEMITONES:
        return [key_of(symbol)]
    root, kind = split_root(chord)
    shape = CHORD_SHAPES[kind]
    if symbol == "X":
        return [lowest + (root + interval - lowest) % 12 for interval in shape]
    return [lowest + (root - lowest) % 12 + {"1": 0, "3": shape[1], "5": shape[2], "8": 12}[symbol]]


def steps_of(line: str) -> list[str]:
    """Without the bar marks."""
    return line.replace("|", " ").split()


def read(steps: list[str], chord_at: Callable[[int], str] = lambda _: "C", lowest: int = 60) -> list[Note]:
    """The notes of a line. Those on a beat, which is two steps, are played a little harder."""
    notes: list[Note] = []
    sounding: list[Note] = []
    for index, step in enumerate(steps):
        parts = step.split(",")
        length = 1 / len(parts)
        for place, part in enumerate(parts):
            if part == "_":
                sounding = [note._replace(length=note.length + length) for note in sounding]
                continue
            notes += sounding
            sounding = []
            for symbol in part.split("+") if part != "." else []:
                velocity = 72 if symbol in DRUMS else 104 if index % 2 == place == 0 else 96
                keys = keys_of(symbol, chord_at(index), lowest)
                sounding += [Note(index + place * length, length, key, velocity) for key in keys]
    return notes + sounding


def midi_file(program: int, notes: list[Note], step: float) -> bytes:
    """One track, at a thousand ticks a second."""
    channel = 9 if program == PERCUSSION else 0
    events = [(0.0, bytes([0xC0 | channel, max(program, 0)]))]
    for note in notes:
        events.append((note.start * step, bytes([0x90 | channel, note.key, note.velocity])))
        events.append(((note.start + note.length * 0.9) * step, bytes([0x80 | channel, note.key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RELEASE, b"\xff\x2f\x00"))

    track, now = b"", 0
    for seconds, message in events:
        wait = round(seconds * 1000) - now
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
        now += wait
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def perform(program: int, notes: list[Note], step: float) -> Sound:
    """Dry and mono, at `step` seconds a step."""
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(midi_file(program, notes, step))
        options = f"-qni -R0 -C0 -r{RATE} -o synth.dynamic-sample-loading=1 -T raw -O float -F".split()
        subprocess.run(["fluidsynth", *options, take, SOUND_FONT, score], check=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def phrase(program: int, line: str, step: float) -> Sound:
    """A short line, peaking at 1 so that phrases and synthesised sounds mix alike."""
    sound = perform(program, read(steps_of(line)), step)
    return sound / np.abs(sound).max()
