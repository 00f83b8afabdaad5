"""What the apes carry and ride, and the fruit and leaves that decorate several models."""
from palette import BANANA, BERRY, DARK_WOOD, LAGOON, LEAF, MANGO, PARCHMENT, STEEL, WOOD
from toolkit.mesh import Mesh
from toolkit.shapes import bands, lathe, slab, symmetric, tube

SPEAR_REACH = 3.2  # From the grip to the point.


def banana(sides: int = 6, steps: int = 2) -> Mesh:
    """Upright, about 1 long, with its tips curving towards +z."""
    path = [(0, -0.5, 0.16, 0.06), (0, -0.25, 0, 0.16), (0, 0.15, -0.02, 0.17), (0, 0.45, 0.15, 0.08),
            (0, 0.56, 0.25, 0.05)]
    return tube(path, bands(*[BANANA] * (3 * steps + 1), DARK_WOOD), sides, steps)


def leaf(length: float, colour: str) -> Mesh:
    """A leaf or feather growing up from the origin, flat in the xy plane."""
    outline = symmetric([(0, 0), (0.3, 0.2), (0.3, 0.6), (0, 1)])
    return slab(outline, 0.06, colour, 1).placed(scale=length)


def flame(length: float, radius: float) -> Mesh:
    """Burns down from the origin."""
    profile = [(0, -1), (0.5, -0.62), (1, -0.3), (0.9, -0.12), (0.55, 0)]
    return lathe(profile, bands(BERRY, MANGO, BANANA), 7).placed(scale=(radius, length, radius))


def rocket_barrel() -> Mesh:
    """Lies along z, for a rider to sit astride."""
    profile = [(0, -1.5), (0.4, -1.6), (0.34, -1.25), (0.66, -1.25), (0.76, -0.9), (0.81, -0.65), (0.87, 0),
               (0.81, 0.65), (0.76, 0.9), (0.68, 1.2), (0.76, 1.22), (0.5, 1.75), (0, 2.2)]
    rings = {0: STEEL, 1: STEEL, 4: STEEL, 7: STEEL, 9: BERRY, 10: BERRY, 11: BERRY}
    barrel = lathe(profile, lambda band, side: rings.get(band, (WOOD, "#d18f4d")[side % 2]), 10)
    fin = slab([(0.65, -0.45), (1.3, -1.1), (1.35, -1.65), (0.55, -1.2)], 0.08, BERRY, 0.4).placed(turn=(0, 90, 0))
    return (barrel + fin.around(3) + flame(1.5, 0.5).placed((0, -1.55, 0))).placed((0, 0.75, 0), (90, 0, 0))


def spear() -> Mesh:
    """Points along z, gripped at the origin."""
    shaft = tube([(0, -1.7, 0, 0.09), (0, SPEAR_REACH - 0.9, 0, 0.09)], WOOD, 5, 1)
    point = slab(symmetric([(0, -1.1), (0.36, -0.8), (0.22, -0.4), (0, 0)]), 0.12, "#e3ebf2", 0.35)
    binding = tube([(0, -1.3, 0, 0.15), (0, -1.05, 0, 0.15)], BERRY, 5, 1)
    tassel = leaf(0.6, LEAF).placed((0, -1.2, 0), (0, 0, 125))
    return (shaft + (point + binding + tassel).placed((0, SPEAR_REACH, 0), (0, -90, 0))).placed(turn=(90, 0, 0))


def boomerang() -> Mesh:
    """Flat in the yz plane, about its centre of spin."""
    path = [(0, -0.9, -0.42, 0.17), (0, -0.5, -0.02, 0.21), (0, 0, 0.3, 0.26), (0, 0.5, -0.02, 0.21),
            (0, 0.9, -0.42, 0.17)]
    colours = bands(BERRY, BERRY, PARCHMENT, LAGOON, MANGO, MANGO, LAGOON, PARCHMENT, BERRY)
    return tube(path, colours, 6).placed(scale=(0.5, 1, 1))
