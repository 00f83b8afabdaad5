"""Lays out one world from its source in assets/maps: the road and its stops first, then the land around them."""

import random
import tomllib
from dataclasses import dataclass, field
from itertools import pairwise
from pathlib import Path
from xml.etree import ElementTree

from map_geometry import Cell, Field, Line, cell_of, cells_around, cells_between, noise, point_of

LEVELS = 66
PIXELS_PER_UNIT = 64
BRIDGE_LENGTH = 6.0
LANDING = 1.4  # Road between a bridge and the nearest card.
MARGIN = 8.0  # From the map's side to the end of the road.
COAST_LIMIT = 7.9  # How far north and south the land may reach.
SIGHT_LIMIT = 7.4  # Chests and landmarks stay within this, so that they are easy to find.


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
    width: float = 0.0
    roads: list[Line] = field(default_factory=list)
    cards: list[complex] = field(default_factory=list)
    corners: list[complex] = field(default_factory=list)
    chests: list[Chest] = field(default_factory=list)
    televisions: list[Television] = field(default_factory=list)
    coasts: list[list[complex]] = field(default_factory=list)
    patches: list[list[complex]] = field(default_factory=list)
    props: list[Prop] = field(default_factory=list)
    afloat: list[Prop] = field(default_factory=list)

    def bridges(self) -> list[tuple[complex, complex]]:
        """The two ends of each bridge."""
        return [(west.points[-1], east.points[0]) for west, east in pairwise(self.roads)]


class Planner:
    """Fills a layout step by step; each step keeps clear of what the earlier ones have reserved."""

    def __init__(self, assets: Path, name: str):
        self.source = tomllib.loads((assets / "maps" / f"{name}.toml").read_text(encoding="utf-8"))
        self.layout = Layout(name, self.source)
        self.rng = random.Random(self.source["seed"])
        self.sizes = {path.stem: image_size(path) for path in (assets / "images" / "maps" / name).glob("*.svg")}
        self.reserved: set[Cell] = set()
        self.land = Field()

    def plan(self) -> Layout:
        """Runs every step."""
        self.lay_roads()
        self.deal_cards()
        for level, price in self.source["chests"]:
            self.place_chest(level, price)
        for level in self.source["televisions"]:
            self.place_television(level)
        for road, isle in zip(self.layout.roads, self.source["isle"]):
            for i, image in enumerate(isle["landmarks"]):
                self.place_landmark(image, road, (i + 0.5) / len(isle["landmarks"]))
        self.raise_land()
        self.scatter_props()
        self.scatter_afloat()
        return self.layout

    def lay_roads(self) -> None:
        """Puts the isles side by side, a bridge apart."""
        left = MARGIN
        for isle in self.source["isle"]:
            road = Line.through([complex(*map(float, pair.split())) + left for pair in isle["road"].split(",")])
            self.layout.roads.append(road)
            left = road.points[-1].real + BRIDGE_LENGTH
        self.layout.width = left - BRIDGE_LENGTH + MARGIN
        for line in self.layout.roads + [Line(list(ends)) for ends in self.layout.bridges()]:
            for point in line.every(0.5):
                self.reserved.update(cells_around(point, 1.0))

    def deal_cards(self) -> None:
        """Shares the cards among the isles by the length of their roads."""
        roads, cards, corners = self.layout.roads, self.layout.cards, self.layout.corners
        for i, road in enumerate(roads):
            count = round((LEVELS - len(cards)) * road.length / sum(rest.length for rest in roads[i:]))
            start = LANDING if i > 0 else 0
            step = (road.length - start - (LANDING if road is not roads[-1] else 0)) / (count - 1)
            cards += [road.at(start + step * n) for n in range(count)]
            corners += [road.at(start + step * (n + 0.5)) for n in range(count - 1)] + [road.points[-1]]

    def is_free(self, foot: complex, size: complex) -> bool:
        """Whether a picture of this size would cover nothing that is reserved."""
        return self.reserved.isdisjoint(covered(foot, size))

    def has_room(self, foot: complex, size: complex) -> bool:
        """Whether something that the player should see can stand here: free, in sight and clear of the straits."""
        return (-SIGHT_LIMIT + 1 < foot.imag < SIGHT_LIMIT - size.imag and self.inland(foot) > size.real / 2 + 1
                and self.is_free(foot, size))

    def inland(self, point: complex) -> float:
        """The distance along x to the nearest strait or end of the map."""
        waters = [(a.real + b.real) / 2 for a, b in self.layout.bridges()] + [1.0, self.layout.width - 1]
        return min(abs(point.real - x) for x in waters) - BRIDGE_LENGTH / 2 + 0.6

    def claim(self, foot: complex, size: complex) -> None:
        """Reserves a picture's place and makes sure that there is land under it."""
        self.reserved.update(covered(foot - 0.3j, size + 0.3j))
        self.land.add_disc(foot + size.imag * 0.2j, size.real / 2 + 1.5)

    def place_chest(self, wanted: int, price: int) -> None:
        """Branches off at the level nearest to the wanted one that has room above or below it."""
        for level in nearest_levels(wanted):
            card = self.layout.cards[level - 1]
            for gate, foot in ((1.5j, 3.3j), (-2.5j, -4.3j)):
                if self.has_room(card + foot, 3.6 + 1.5j) and self.is_free(card + gate, 1.4 + 1j):
                    chest = Chest(level, price, card + gate, card + foot + 0.9, card + foot - 0.6)
                    self.layout.chests.append(chest)
                    self.claim(card + foot, 3.4 + 1.5j)
                    self.claim(chest.gate, 2 + 1.5j)
                    return
        raise ValueError(f"{self.layout.name}: no room for a chest near level {wanted}")

    def place_television(self, wanted: int) -> None:
        """Stands a television beside the road, after the level nearest to the wanted one that has room."""
        size = 1.4 + 1.6j
        for level in nearest_levels(wanted):
            stop = self.layout.corners[level - 1]
            for offset in (1.4j, 1.6 + 0.7j, -1.6 + 0.7j, 2.1 - 0.5j, -2.1 - 0.5j):
                if self.has_room(stop + offset, size):
                    self.layout.televisions.append(Television(level, stop, stop + offset))
                    self.claim(stop + offset, size)
                    return
        raise ValueError(f"{self.layout.name}: no room for a television near level {wanted}")

    def place_landmark(self, image: str, road: Line, share: float) -> None:
        """Takes the free place that is nearest to the map's middle line, `share` of the way across the isle."""
        west, east = road.points[0].real, road.points[-1].real
        size = self.sizes[image]
        ideal = complex(west + (east - west) * share, -size.imag / 2)
        places = map(point_of, cells_between(complex(west, -SIGHT_LIMIT), complex(east, SIGHT_LIMIT)))
        for foot in sorted(places, key=lambda place: abs(place - ideal)):
            if self.has_room(foot, size * 0.9):
                self.layout.props.append(Prop(image, foot))
                self.claim(foot, size * 0.8)
                return
        raise ValueError(f"{self.layout.name}: no room for the {image}")

    def raise_land(self) -> None:
        """Grows the isles around the roads, cuts the straits and marks the patches of other ground."""
        breadth, ragged, patchy = noise(self.rng, 16), noise(self.rng, 7), noise(self.rng, 13)
        for road in self.layout.roads:
            for point in road.every(2):
                self.land.add_disc(point, self.source["breadth"] + 1.2 * breadth(point))
        for cell, height in self.land.items():
            point = point_of(cell)
            away_from_bridge = min(1.0, min(abs(point - end) for ends in self.layout.bridges() for end in ends) / 5)
            limit = min(self.inland(point), COAST_LIMIT - abs(point.imag))
            self.land[cell] = max(Field.FLOOR, min(height, limit) + 0.6 * away_from_bridge * (ragged(point) - 0.4))
        self.land = self.land.blurred()
        self.layout.coasts = self.land.outlines(least_area=20)
        patches = Field({cell: min(height - 0.9, 3 * patchy(point_of(cell)) - 0.8) for cell, height in self.land.items()})
        self.layout.patches = patches.blurred().outlines(least_area=5)

    def scatter_props(self) -> None:
        """Plants groves where a noise is high, lone props between them, and litter wherever there is still room."""
        wooded, species = noise(self.rng, 12), noise(self.rng, 15)
        ground = [point_of(cell) for cell, height in sorted(self.land.items()) if height > 0.45]
        taken: set[Cell] = set()

        def scatter(kind: str, tries: int, spacing: float) -> None:
            for point in self.rng.sample(ground, min(tries, len(ground))):
                foot = point + complex(self.rng.uniform(-0.2, 0.2), self.rng.uniform(-0.2, 0.2))
                images = self.source[kind]
                image = self.rng.choice(images)
                if kind == "trees":
                    if wooded(foot) < 1 - 2 * self.source["woodland"]:
                        continue
                    image = images[int(species(foot) * 1.5 + self.rng.random() + 9) % len(images)]
                scale = self.rng.uniform(0.8, 1.05)
                size = self.sizes[image] * scale
                if cell_of(foot) not in taken and self.is_free(foot, complex(size.real * 0.6, size.imag * 0.8)):
                    self.layout.props.append(Prop(image, foot, scale, self.rng.random() < 0.5))
                    taken.update(cells_around(foot, spacing), covered(foot, size * 0.7) if kind != "trees" else ())
                    if kind == "trees":
                        taken.update(covered(foot, complex(size.real * 0.4, size.imag * 0.5)))

        scatter("props", len(ground) // 70, 1.5)
        scatter("trees", len(ground) // 2, 1.3)
        scatter("props", len(ground) // 30, 1.4)
        scatter("litter", len(ground) // 9, 1.1)

    def scatter_afloat(self) -> None:
        """Spreads boats, rocks and animals over the open water."""
        images = self.source["afloat"] + self.source["reefs"]
        for _ in range(1200):
            foot = complex(self.rng.uniform(1.5, self.layout.width - 1.5), self.rng.uniform(-10.4, 9.4))
            if (all(self.land[cell_of(foot + offset)] < -1.1 for offset in (-0.6, 0.6, 1.5j))
                    and all(abs(foot - other.foot) > 5.5 for other in self.layout.afloat) and self.is_free(foot, 3 + 3j)):
                image = images[len(self.layout.afloat) % len(images)]
                scale, flipped = self.rng.uniform(0.7, 1), self.rng.random() < 0.5
                self.layout.afloat.append(Prop(image, foot, scale, flipped, bobs=image in self.source["afloat"]))


def nearest_levels(wanted: int) -> list[int]:
    """The levels around the wanted one, nearest first."""
    return sorted(range(max(2, wanted - 4), min(LEVELS, wanted + 5)), key=lambda level: abs(level - wanted))


def covered(foot: complex, size: complex) -> list[Cell]:
    """The grid nodes behind a standing picture."""
    return list(cells_between(foot - size.real / 2, foot + complex(size.real / 2, size.imag)))


def image_size(path: Path) -> complex:
    """An SVG's width and height in map units."""
    root = ElementTree.parse(path).getroot()
    return complex(float(root.attrib["width"]), float(root.attrib["height"])) / PIXELS_PER_UNIT
