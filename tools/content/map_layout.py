"""What a level map consists of, in map units."""

from dataclasses import dataclass, field
from itertools import pairwise

from map_geometry import Cell, Line, cells_between

PIXELS_PER_UNIT = 64
HILL_HEIGHT = 0.55j  # How far below a hill's top its foot is seen.


@dataclass
class Prop:
    """A picture that stands on the map."""

    image: str
    foot: complex
    scale: float = 1.0
    flipped: bool = False
    bobs: bool = False


@dataclass
class Chest:
    """A bonus chest at the end of a side road that leaves the card of `level`."""

    level: int
    price: int
    gate: complex
    foot: complex
    stand: complex


@dataclass
class Television:
    """A television beside the road's point `stop`, which lies between the card of `level` and the next."""

    level: int
    stop: complex
    foot: complex


@dataclass
class Layout:
    """Everything that a map shows. `corners[n]` is the road's point between cards n and n + 1, counted from 0."""

    name: str
    source: dict
    sizes: dict[str, complex]  # Of the world's images, in map units.
    width: float = 0.0
    roads: list[Line] = field(default_factory=list)
    cards: list[complex] = field(default_factory=list)
    corners: list[complex] = field(default_factory=list)
    chests: list[Chest] = field(default_factory=list)
    televisions: list[Television] = field(default_factory=list)
    coasts: list[list[complex]] = field(default_factory=list)
    patches: list[list[complex]] = field(default_factory=list)
    hills: list[list[complex]] = field(default_factory=list)
    props: list[Prop] = field(default_factory=list)
    afloat: list[Prop] = field(default_factory=list)
    reserved: set[Cell] = field(default_factory=set)  # What no further picture may cover.

    def bridges(self) -> list[tuple[complex, complex]]:
        """The two ends of each bridge."""
        return [(west.points[-1], east.points[0]) for west, east in pairwise(self.roads)]

    def is_free(self, foot: complex, size: complex) -> bool:
        """Whether a picture of this size would cover nothing that is reserved."""
        return self.reserved.isdisjoint(covered(foot, size))


def covered(foot: complex, size: complex) -> list[Cell]:
    """The grid nodes behind a standing picture."""
    return list(cells_between(foot - size.real / 2, foot + complex(size.real / 2, size.imag)))
