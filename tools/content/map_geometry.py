"""Curves and height fields for the level maps. A point is a complex number: x + y * 1j, in map units."""

import math
import random
from bisect import bisect_right
from itertools import accumulate, pairwise, product
from typing import Callable, Iterable, Iterator

CELL = 0.5
SMOOTHING_PASSES = 4
Cell = tuple[int, int]


def cell_of(point: complex) -> Cell:
    """The grid node nearest to a point."""
    return round(point.real / CELL), round(point.imag / CELL)


def point_of(cell: Cell) -> complex:
    """Where a grid node lies."""
    return complex(*cell) * CELL


def cells_between(low: complex, high: complex) -> Iterator[Cell]:
    """The grid nodes of a rectangle."""
    (left, bottom), (right, top) = cell_of(low), cell_of(high)
    return product(range(left, right + 1), range(bottom, top + 1))


def cells_around(centre: complex, radius: float) -> Iterator[Cell]:
    """The grid nodes of a disc."""
    corner = complex(radius, radius)
    return (cell for cell in cells_between(centre - corner, centre + corner) if abs(point_of(cell) - centre) <= radius)


class Line:
    """A polyline that is addressed by the distance along it."""

    def __init__(self, points: list[complex]):
        self.points = points
        self.distances = list(accumulate((abs(b - a) for a, b in pairwise(points)), initial=0.0))
        self.length = self.distances[-1]

    @staticmethod
    def through(points: list[complex]) -> "Line":
        """A Catmull-Rom curve through the points."""
        padded = [points[0], *points, points[-1]]
        curve = [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                 for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]) for t in (i / 10 for i in range(10))]
        return Line(curve + [points[-1]])

    def at(self, distance: float) -> complex:
        """The point so far along the line."""
        i = min(max(bisect_right(self.distances, distance), 1), len(self.points) - 1)
        start, end = self.distances[i - 1], self.distances[i]
        return self.points[i - 1] + (self.points[i] - self.points[i - 1]) * (distance - start) / (end - start or 1)

    def every(self, step: float) -> list[complex]:
        """Evenly spaced points about a step apart, both ends included."""
        count = max(1, round(self.length / step))
        return [self.at(self.length * i / count) for i in range(count + 1)]


def noise(rng: random.Random, wavelength: float) -> Callable[[complex], float]:
    """A smooth random function of the plane, mostly between -1 and 1."""
    waves = []
    for i in range(4):
        angle, frequency = (i + rng.random()) * math.pi / 4, math.tau / wavelength * rng.uniform(0.7, 1.4)
        waves.append((frequency * math.cos(angle), frequency * math.sin(angle), rng.uniform(0, math.tau)))
    return lambda p: sum(math.sin(p.real * x + p.imag * y + phase) for x, y, phase in waves) / 2.5


class Field(dict[Cell, float]):
    """Heights on the grid: roughly the distance inside a shape's edge, and negative outside it."""

    FLOOR = -2.0

    def __missing__(self, cell: Cell) -> float:
        return self.FLOOR

    def add_disc(self, centre: complex, radius: float) -> None:
        """Joins a disc to the shape."""
        for cell in cells_between(centre - (radius + 2) * (1 + 1j), centre + (radius + 2) * (1 + 1j)):
            height = radius - abs(point_of(cell) - centre)
            if height > self[cell]:
                self[cell] = height

    def blurred(self) -> "Field":
        """The same shape with its corners rounded."""
        field = self
        for dx, dy in ((1, 0), (0, 1), (2, 0), (0, 2)):
            field = Field({(x, y): (field[x - dx, y - dy] + height + field[x + dx, y + dy]) / 3
                           for (x, y), height in field.items()})
        return field

    def outlines(self, least_area: float) -> list[list[complex]]:
        """The counter-clockwise outer edges of the shape, by marching squares; holes and specks are left out."""
        following: dict[tuple[Cell, Cell], tuple[Cell, Cell]] = {}
        squares = {(x - dx, y - dy) for (x, y), height in self.items() if height > 0 for dx in (0, 1) for dy in (0, 1)}
        for x, y in sorted(squares):
            sides = list(pairwise([(x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1), (x, y)]))
            exits = [(a, b) for a, b in sides if self[a] > 0 >= self[b]]
            entries = [(b, a) for a, b in sides if self[b] > 0 >= self[a]]
            following.update(zip(exits, entries))
        loops = []
        while following:
            edge, loop = next(iter(following)), []
            while edge in following:
                inside, outside = edge
                share = self[inside] / (self[inside] - self[outside])
                loop.append(point_of(inside) + (point_of(outside) - point_of(inside)) * share)
                edge = following.pop(edge)
            loop.append(loop[0])
            if area(loop) >= least_area:
                loops.append(rounded(loop))
        return loops


def rounded(loop: list[complex]) -> list[complex]:
    """A closed loop as evenly spaced points, without a turn so sharp that a ribbon along it would fold."""
    points = Line(loop).every(0.6)[:-1]
    for _ in range(SMOOTHING_PASSES):
        points = [(a + 2 * b + c) / 4 for a, b, c in zip(points[-1:] + points, points, points[1:] + points[:1])]
    return Line(points + points[:1]).every(0.5)[:-1]


def area(loop: Iterable[complex]) -> float:
    """The area inside a closed loop; negative when it runs clockwise."""
    return sum((a.conjugate() * b).imag for a, b in pairwise(loop)) / 2
