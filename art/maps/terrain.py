"""Seamless fills and ribbon strips. Strips run along x and are the same on both sides of their middle line."""

import random
from collections.abc import Callable
from dataclasses import dataclass

from drawing import *

TILE = 256
Mark = Callable[[str], str]


@dataclass
class Palette:
    ground: str
    patch: str
    water: str
    foam: str
    cliff: str
    road: str
    bridge: str
    ground_mark: Mark
    patch_mark: Mark
    hill: str
    paved: bool = False
    molten: bool = False


def blades(colour: str) -> str:
    return line("M-6 0L-9-7M0 0V-10M6 0L9-7", dark(colour, 0.14), 2.5)


def grains(colour: str) -> str:
    return disc(-6, 0, 2.2, dark(colour, 0.13)) + disc(4, 4, 1.6, dark(colour, 0.13)) + disc(5, -4, 2, light(colour, 0.5))


def cracks(colour: str) -> str:
    return line("M-16-2L-5 2L3-4L15 0M-5 2L-3 9", dark(colour, 0.18), 2)


def embers(_: str) -> str:
    return line("M-16-2L-5 2L3-4L15 0M-5 2L-3 9", "#e8632a", 2.2)


def flagstones(colour: str) -> str:
    return box(-18, -9, 22, 14, dark(colour, 0.1), 4, 0) + box(7, -4, 16, 13, light(colour, 0.3), 4, 0)


def drifts(colour: str) -> str:
    return line("M-16 2Q-6-7 4 0Q10-3 16 1", mix(colour, "#6aa7dd", 0.3), 2.5)


def glints(_: str) -> str:
    return line("M-10 6L2-6M0 7L8-1", "#f2fdff", 2.5)


def waves(colour: str) -> str:
    return line("M-18 0q9 7 18 0q9 7 18 0", light(colour, 0.35), 3)


def crust(colour: str) -> str:
    return shape("M-24 0L-12-9L10-10L24-1L13 8L-11 9Z", light(colour, 0.25), 0) + \
        shape("M-18-1L-9-7L8-8L18-2L10 4L-8 5Z", dark(colour, 0.22), 0)


def _wrapped(x: float, y: float, reach: float, body: str) -> str:
    """Repeats a drawing wherever it crosses the tile's edge."""
    shifts = (-TILE, 0, TILE)
    return "".join(at(x + dx, y + dy, body) for dx in shifts for dy in shifts
                   if -reach < x + dx < TILE + reach and -reach < y + dy < TILE + reach)


def fill(colour: str, mark: Mark, marks_across: int = 4) -> Picture:
    """Soft blotches and a jittered grid of small marks."""
    rng = random.Random(colour)
    body = box(0, 0, TILE, TILE, colour, 0, 0)
    for i in range(9):
        tone, radius = light(colour, 0.08) if i % 2 else dark(colour, 0.035), rng.uniform(22, 42)
        x, y = (i % 3 + rng.random()) * TILE / 3, (i // 3 + rng.random()) * TILE / 3
        body += _wrapped(x, y, radius, oval(0, 0, radius, radius * 0.5, tone, 0))
    cell = TILE / marks_across
    for row in range(marks_across):
        for column in range(marks_across):
            x, y = (column + row % 2 / 2 + rng.uniform(0, 0.5)) * cell, (row + rng.uniform(0, 0.6)) * cell
            body += _wrapped(x % TILE, y, 26, mark(colour))
    return Picture(TILE, TILE, body, attributes=' data-tile="true" data-opaque="true"')


def _band(half: float, wave: float, period: int, colour: str) -> str:
    """A band along the strip with wavy edges."""
    count = TILE // period + 2
    out = f"q{period / 4:g} {-wave:g} {period / 2:g} 0t{period / 2:g} 0" * count
    back = f"q{-period / 4:g} {-wave:g} {-period / 2:g} 0t{-period / 2:g} 0" * count
    return shape(f"M{-period} {-half:g}{out}v{2 * half:g}{back}Z", colour, 0)


def _strip(height: int, body: str) -> Picture:
    return Picture(TILE, height, body, (0, height / 2), ' data-tile="true"')


def _rock_face(colour: str, half: float) -> str:
    body, x = "", 0
    for i, width in enumerate((38, 28, 44, 30, 42, 34, 40)):
        tone, crack = (colour, dark(colour, 0.12), light(colour, 0.12))[i % 3], half * (0.3 + i % 3 / 5)
        body += box(x + 1.5, -half, width - 3, 2 * half, tone, 9, 0)
        body += line(f"M{x + 8} {crack:.3g}h{width - 22}M{x + 8} {-crack:.3g}h{width - 22}", dark(tone, 0.2))
        x += width
    return body


def coast(palette: Palette) -> Picture:
    """The cliff face with foam and shallows on either side; the land hides the inner half."""
    body = faded(0.3, _band(88, 7, 128, light(palette.foam, 0.1))) + _band(59, 6, 64, palette.foam)
    body += _band(47, 0, 64, INK) + _band(43, 0, 64, dark(palette.cliff, 0.35))
    return _strip(192, body + _rock_face(palette.cliff, 41))


def rim(palette: Palette) -> Picture:
    """The turf that overhangs the cliff."""
    return _strip(56, _band(22, 6, 32, INK) + _band(18, 6, 32, light(palette.ground, 0.35))
                  + _band(10, 4, 64, palette.ground))


def ledge(palette: Palette) -> Picture:
    """The face of a hill and the shade at its foot."""
    body = faded(0.16, _band(44, 3, 128, "#10142c")) + _band(34, 0, 64, INK) + _band(31, 0, 64, dark(palette.cliff, 0.3))
    return _strip(96, body + _rock_face(palette.cliff, 29))


def brow(palette: Palette) -> Picture:
    """The turf that overhangs a hill's face."""
    return _strip(40, _band(15, 4, 32, INK) + _band(11.5, 4, 32, light(palette.hill, 0.4)) + _band(6, 3, 64, palette.hill))


def verge(palette: Palette) -> Picture:
    """The ragged border of a patch of other ground."""
    return _strip(40, _band(13, 7, 64, dark(mix(palette.patch, palette.ground, 0.5), 0.12))
                  + _band(9, 7, 64, palette.patch))


def road(palette: Palette) -> Picture:
    colour, rng = palette.road, random.Random(palette.road)
    body = faded(0.15, _band(40, 3, 128, INK)) + _band(35, 3, 128, dark(colour, 0.5))
    body += _band(32, 3, 128, dark(colour, 0.12))
    if palette.paved:
        for i in range(-1, 8):
            for y, shift in ((-28, 0), (1, 16)):
                body += box(i * 32 + shift + 1.5, y, 29, 27, light(colour, 0.12 * ((i + shift) % 8 % 3)), 6, 0)
    else:
        body += _band(25, 4, 64, colour)
        for i in range(8):
            tone = dark(colour, 0.15) if i % 2 else light(colour, 0.5)
            body += oval(i * 32 + rng.uniform(8, 24), rng.uniform(-18, 18), rng.uniform(3, 6), 3, tone, 0)
    return _strip(88, body)


def bridge(palette: Palette) -> Picture:
    body = ""
    for i in range(8):
        body += box(i * 32 + 1, -42 + i % 2 * 3, 30, 82, lit(light(palette.bridge, i % 2 * 0.15)), 5, 3)
    for y in (-36, 36):
        body += limb(f"M-8 {y}H264", "#e9cf95", 4) + "".join(disc(x, y, 8, lit(WOOD), 3) for x in (32, 96, 160, 224))
    return _strip(96, body)


def tiles(palette: Palette) -> dict[str, Picture]:
    return {"ground": fill(palette.ground, palette.ground_mark), "patch": fill(palette.patch, palette.patch_mark),
            "hill": fill(palette.hill, palette.ground_mark), "ledge": ledge(palette), "brow": brow(palette),
            "water": fill(palette.water, crust, 2) if palette.molten else fill(palette.water, waves, 3),
            "coast": coast(palette), "rim": rim(palette),
            "verge": verge(palette), "road": road(palette), "bridge": bridge(palette)}
