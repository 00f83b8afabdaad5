"""Lays out one world from its source in assets/maps: the road and its stops first, then the land around them."""

import random
import tomllib
from pathlib import Path
from xml.etree import ElementTree

from map_geometry import Field, Line, cell_of, cells_around, cells_between, noise, point_of
from map_layout import HILL_HEIGHT, PIXELS_PER_UNIT, Chest, Layout, Prop, Television, covered
from map_scatter import scatter_afloat, scatter_props

LEVELS = 66
BRIDGE_LENGTH = 6.0
LANDING = 1.4  # Road between a bridge and the nearest card.
MARGIN = 9.0  # From the map's side to the end of the road.
COAST_LIMIT = 8.2  # How far north and south the land may reach.
SIGHT_LIMIT = 7.0  # Landmarks stay within this, so that they are seen without scrolling up.
TAP_LIMIT = 5.7  # What can be tapped stays below this, clear of the counters.
LANDMARK_SCALE = 1.15


class Planner:
    """Fills a layout step by step; each step keeps clear of what the earlier ones have reserved."""

    def __init__(self, assets: Path, name: str):
        self.source = tomllib.loads((assets / "maps" / f"{name}.toml").read_text(encoding="utf-8"))
        sizes = {path.stem: image_size(path) for path in (assets / "images" / "maps" / name).glob("*.svg")}
        self.layout = Layout(name, self.source, sizes)
        self.rng = random.Random(self.source["seed"])
        self.land = Field()

    def plan(self) -> Layout:
        """Runs every step."""
        self.lay_roads()
        self.deal_cards()
        self.mark_ends()
        for level, price in self.source["chests"]:
            self.place_chest(level, price)
        for level in self.source["televisions"]:
            self.place_television(level)
        for road, isle in zip(self.layout.roads, self.source["isle"]):
            for i, image in enumerate(isle["landmarks"]):
                self.place_landmark(image, road, (i + 0.5) / len(isle["landmarks"]))
        self.raise_land()
        scatter_props(self.layout, self.land, self.raise_hills(), self.rng)
        scatter_afloat(self.layout, self.land, self.rng)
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
                self.layout.reserved.update(cells_around(point, 1.0))

    def deal_cards(self) -> None:
        """Shares the cards among the isles by the length of their roads."""
        roads, cards, corners = self.layout.roads, self.layout.cards, self.layout.corners
        for i, road in enumerate(roads):
            count = round((LEVELS - len(cards)) * road.length / sum(rest.length for rest in roads[i:]))
            start = LANDING if i > 0 else 0
            step = (road.length - start - (LANDING if road is not roads[-1] else 0)) / (count - 1)
            cards += [road.at(start + step * n) for n in range(count)]
            corners += [road.at(start + step * (n + 0.5)) for n in range(count - 1)] + [road.points[-1]]

    def mark_ends(self) -> None:
        """Stands a signpost before the first card and a flag beyond the last."""
        for image, foot in (("signpost", self.layout.cards[0] - 2.1), ("flag", self.layout.cards[-1] + 1.9)):
            self.layout.props.append(Prop(image, foot))
            self.claim(foot, self.layout.sizes[image])

    def has_room(self, foot: complex, size: complex, top: float = TAP_LIMIT) -> bool:
        """Whether something that the player should see can stand here: free, in sight and clear of the straits."""
        return (-SIGHT_LIMIT + 1 < foot.imag < top - size.imag and self.inland(foot) > size.real / 2 + 1
                and self.layout.is_free(foot, size))

    def inland(self, point: complex) -> float:
        """The distance along x to the nearest strait or end of the map."""
        waters = [(a.real + b.real) / 2 for a, b in self.layout.bridges()] + [1.0, self.layout.width - 1]
        return min(abs(point.real - x) for x in waters) - BRIDGE_LENGTH / 2 + 0.6

    def claim(self, foot: complex, size: complex) -> None:
        """Reserves a picture's place and makes sure that there is land under it."""
        self.layout.reserved.update(covered(foot - 0.3j, size + 0.3j))
        self.land.add_disc(foot + size.imag * 0.2j, size.real / 2 + 1.5)

    def place_chest(self, wanted: int, price: int) -> None:
        """Branches off at the level nearest to the wanted one that has room above or below it."""
        for level in nearest_levels(wanted):
            card = self.layout.cards[level - 1]
            for gate, foot in ((1.5j, 3.3j), (-2.5j, -4.3j)):
                if self.has_room(card + foot, 3.6 + 1.5j) and self.layout.is_free(card + gate, 1.4 + 1j):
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
            for offset in (1.4j, 1.6 + 0.7j, -1.6 + 0.7j, 2.1 - 0.5j, -2.1 - 0.5j, -2.9j):
                if self.has_room(stop + offset, size):
                    self.layout.televisions.append(Television(level, stop, stop + offset))
                    self.claim(stop + offset, size)
                    return
        raise ValueError(f"{self.layout.name}: no room for a television near level {wanted}")

    def place_landmark(self, image: str, road: Line, share: float) -> None:
        """Takes the free place that is nearest to the map's middle line, `share` of the way across the isle."""
        west, east = road.points[0].real, road.points[-1].real
        size = self.layout.sizes[image] * LANDMARK_SCALE
        ideal = complex(west + (east - west) * share, -size.imag / 2)
        places = map(point_of, cells_between(complex(west, -SIGHT_LIMIT), complex(east + 4, SIGHT_LIMIT)))
        for foot in sorted(places, key=lambda place: abs(place - ideal)):
            if self.has_room(foot, size * 0.92, SIGHT_LIMIT):
                self.layout.props.append(Prop(image, foot, LANDMARK_SCALE))
                self.claim(foot, size * 0.8)
                return
        raise ValueError(f"{self.layout.name}: no room for the {image}")

    def raise_land(self) -> None:
        """Grows the isles around the roads, cuts the straits and marks the patches of other ground."""
        breadth, ragged, patchy = noise(self.rng, 16), noise(self.rng, 7), noise(self.rng, 13)
        for road in self.layout.roads:
            for point in road.every(2):
                self.land.add_disc(point, self.source["breadth"] + 1.2 * breadth(point))
        self.land = self.land.blurred().blurred()  # Widens the inlets between the road's bends.
        for cell, height in self.land.items():
            point = point_of(cell)
            away_from_bridge = min(1.0, min(abs(point - end) for ends in self.layout.bridges() for end in ends) / 5)
            limit = min(self.inland(point), COAST_LIMIT - abs(point.imag))
            self.land[cell] = max(Field.FLOOR, min(height, limit) + 0.6 * away_from_bridge * (ragged(point) - 0.4))
        self.land = self.land.blurred()
        self.layout.coasts = self.land.outlines(least_area=20)
        patches = Field({cell: min(height - 0.9, 3 * patchy(point_of(cell)) - 0.8) for cell, height in self.land.items()})
        self.layout.patches = patches.blurred().outlines(least_area=5)

    def raise_hills(self) -> Field:
        """Lifts terraces out of the land that is left over, and returns their heights."""
        hilly = noise(self.rng, 11)
        hills = Field({cell: min(height - 0.9, 2 * hilly(point_of(cell)) + 1.1) for cell, height in self.land.items()})
        crowded = [cell for cell, height in hills.items() if height > -1 and not self.is_roomy(point_of(cell))]
        for ceiling in (-1.0, -0.4):  # Twice, because blurring lets a hill creep back over something small.
            hills.update({cell: min(hills[cell], ceiling) for cell in crowded})
            hills = hills.blurred()
        self.layout.hills = hills.outlines(least_area=5)
        return hills

    def is_roomy(self, top: complex) -> bool:
        """Whether the foot of a hill with this point on its top would be on land and clear of all else."""
        foot = top - HILL_HEIGHT
        return self.land[cell_of(foot)] > 0.6 and self.layout.is_free(foot - 0.3j, 1.0 + 0.6j + HILL_HEIGHT)


def nearest_levels(wanted: int) -> list[int]:
    """The levels around the wanted one, nearest first."""
    return sorted(range(max(2, wanted - 4), min(LEVELS, wanted + 5)), key=lambda level: abs(level - wanted))


def image_size(path: Path) -> complex:
    """An SVG's width and height in map units."""
    root = ElementTree.parse(path).getroot()
    return complex(float(root.attrib["width"]), float(root.attrib["height"])) / PIXELS_PER_UNIT
