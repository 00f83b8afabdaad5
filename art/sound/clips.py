"""How a clip is made and where it sits in the mix; make.py's tables are written with these."""

from functools import partial
from typing import Callable, NamedTuple

import chimes
from dsp import Sound

QUALITY = 4  # Of the Vorbis encoder.


class Clip(NamedTuple):
    """How a clip is made, and its place in the mix."""

    make: Callable[[], Sound]
    loudness: float  # Decibels. What is heard often is quiet.
    loops: bool = False
    quality: int = QUALITY


def series(name: str, make: Callable, arguments: list, decibels: float, quality: int = QUALITY) -> dict[str, Clip]:
    """Clips numbered from 1."""
    made = [Clip(partial(make, argument), decibels, quality=quality) for argument in arguments]
    return {f"{name}_{i}": clip for i, clip in enumerate(made, 1)}


def button(program: int, line: str, quality: int = QUALITY) -> Clip:
    """All buttons are equally loud."""
    return Clip(partial(chimes.button, program, line), -18, quality=quality)
