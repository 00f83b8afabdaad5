"""Fills the rest of a level map with trees, props and what floats on the water."""

import random

from map_geometry import Cell, Field, cell_of, cells_around, noise, point_of
from map_layout import HILL_HEIGHT, Layout, Prop, covered


def scatter_props(layout: Layout, land: Field, hills: Field, rng: random.Random) -> None:
    """Plants groves where a noise is high, lone props between them, and litter wherever there is still room."""
    wooded, species = noise(rng, 12), noise(rng, 15)
    slopes = {cell for hill in layout.hills for edge in hill for drop in (0, HILL_HEIGHT)
              for cell in cells_around(edge - drop, 0.55)}
    ground = [point_of(cell) for cell, height in sorted(land.items()) if height > 0.6 and cell not in slopes]
    taken: set[Cell] = set()

    def scatter(kind: str, tries: int, spacing: float) -> None:
        images = layout.source[kind]
        for point in rng.sample(ground, tries):
            foot = point + complex(rng.uniform(-0.15, 0.15), rng.uniform(-0.15, 0.15))
            image = rng.choice(images)
            if kind == "trees":
                if wooded(foot) + 0.5 * (hills[cell_of(foot)] > 0) < 1 - 2 * layout.source["woodland"]:
                    continue
                image = images[int(species(foot) * 1.5 + rng.random() + 9) % len(images)]
            scale = rng.uniform(0.8, 1.1)
            size = layout.sizes[image] * scale
            if cell_of(foot) not in taken and layout.is_free(foot, complex(size.real * 0.7, size.imag * 0.8)):
                layout.props.append(Prop(image, foot, scale, rng.random() < 0.5))
                taken.update(cells_around(foot, spacing), covered(foot, size * (0.45 if kind == "trees" else 0.7)))

    scatter("props", len(ground) // 60, 1.5)
    scatter("trees", len(ground) // 2, 1.2)
    scatter("props", len(ground) // 25, 1.3)
    scatter("litter", len(ground) // 4, 1.1)


def scatter_afloat(layout: Layout, land: Field, rng: random.Random) -> None:
    """Spreads boats, rocks and animals over the open water."""
    images = layout.source["afloat"] + layout.source["reefs"]
    for _ in range(1500):
        foot = complex(rng.uniform(1.5, layout.width - 1.5), rng.uniform(-10.4, 9.4))
        if (all(land[cell_of(foot + offset)] < -1.1 for offset in (-0.8, 0.8, 1.5j))
                and all(abs(foot - other.foot) > 4.5 for other in layout.afloat) and layout.is_free(foot, 3 + 3j)):
            image = images[len(layout.afloat) % len(images)]
            scale, flipped = rng.uniform(0.75, 1), rng.random() < 0.5
            layout.afloat.append(Prop(image, foot, scale, flipped, bobs=image in layout.source["afloat"]))
