"""The pieces that the fast hero's six courses are built from, drawn in one island's colours. Only the drawn meshes are
here: the road pieces keep the very same shapes as the kit's, so the courses take their collision meshes from the kit,
and the cliffs, the hanging stone and the rope frame take boxes."""
from mathutils import Vector

import pieces
from islands import Island
from kit import KIT_SPACING, WALL_BLOCKS, WALL_SIZE, Piece, lit, part, post
from road import HALF_WIDTH, sweep
from toolkit.mesh import Mesh, join
from toolkit.rig import Model
from toolkit.shapes import ball, bands, box, lathe, tube

CLIFF = (12.0, 8.0, 3.0)  # Length along x, height and thickness of the wall that the hero clings to and climbs.
STONE = (12.0, 10.0, 3.0)  # The hanging stone across from a cliff: its far face is the second wall of the climb.
FRAME_HEIGHT = 8.0  # Of the beam that a rope hangs from, above the road's top.
ROPE_LENGTH = 4.5
WATER = (24.0, 14.0)  # A pane of water along x and across, its top at the origin.


def wall(island: Island) -> Mesh:
    """The kit's low wall with fewer rounding steps: the courses line whole stretches with it."""
    length, height, thickness = WALL_SIZE
    block = length / WALL_BLOCKS
    body = join(box(((i + 0.5) * block, height / 2, 0), (block / 2 - 0.08, height / 2, thickness / 2), island.wall, 6)
                for i in range(WALL_BLOCKS))
    return body + box((length / 2, height, 0), (length / 2, 0.2, thickness / 2 + 0.12), island.rim, 6)


def cliff(island: Island, size: tuple[float, float, float] = CLIFF) -> Piece:
    """A block of rock standing on the origin, from x = 0 to its length and across the road's width, banded like
    the road's side and capped with the island's grass so that the road seems to go on over it."""
    length, height, thickness = size
    body = box((length / 2, height / 2 - 0.1, 0), (length / 2, height / 2 - 0.1, HALF_WIDTH + 0.3), island.earth, 8)
    ledge = box((length / 2, height - 0.1, 0), (length / 2 + 0.2, 0.25, HALF_WIDTH + 0.5), island.rim, 8)
    seams = join(box((0.12, h, 0), (0.14, 0.12, HALF_WIDTH + 0.32), island.under, 6) for h in (height * 0.3, height * 0.62))
    del thickness  # The climb needs only the face that looks back along the run.
    return Piece("Cliff", body + ledge + seams)


def hanging_stone(island: Island) -> Piece:
    """A great stone hung over the road on two chains, its face towards the run to be clung to from beneath."""
    length, height, thickness = STONE
    body = box((-thickness / 2, height / 2, 0), (thickness / 2, height / 2, HALF_WIDTH), island.wall, 8)
    trim = box((-thickness / 2, 0, 0), (thickness / 2 + 0.15, 0.25, HALF_WIDTH + 0.15), island.rim, 8)
    chains = join(tube([(-thickness / 2, height + y, side * (HALF_WIDTH - 1), 0.2) for y in (-0.5, 10, 20)],
                       island.under, 5, 1) for side in (-1, 1))
    del length
    return Piece("HangingStone", body + trim + chains)


def rope_frame(island: Island) -> Piece:
    """Two striped poles either side of the road and a beam across them, with a rope hanging from its middle and a
    knot at its end, where the hero takes hold."""
    pole = lathe([(0, -2), (0.4, -2), (0.35, FRAME_HEIGHT), (0, FRAME_HEIGHT + 0.1)],
                 bands(island.accent, "#ffffff", island.accent), sides=8)
    poles = join(pole.placed((0, 0, side * (HALF_WIDTH + 0.6))) for side in (-1, 1))
    beam = box((0, FRAME_HEIGHT, 0), (0.35, 0.35, HALF_WIDTH + 1), island.wall, 8)
    rope = tube([(0, FRAME_HEIGHT, 0, 0.12), (0.05, FRAME_HEIGHT - ROPE_LENGTH / 2, 0, 0.12),
                 (0, FRAME_HEIGHT - ROPE_LENGTH, 0, 0.12)], "#e8c987", 6)
    knot = ball((0, FRAME_HEIGHT - ROPE_LENGTH, 0), 0.35, "#d9a95b", 8)
    return Piece("RopeFrame", poles + beam + rope + knot)


def water(island: Island) -> Piece:
    """A pane of the island's sea, with a pale band where it meets each bank."""
    length, width = WATER
    pane = box((length / 2, -0.15, 0), (length / 2, 0.15, width / 2), island.sea, 4)
    foam = join(box((x, 0.01, 0), (0.6, 0.05, width / 2), island.haze, 4) for x in (0.6, length - 0.6))
    return Piece("Water", pane + foam)


def build(island: Island) -> Model:
    track = [
        Piece("Straight", sweep(pieces.straight(24), island)),
        Piece("SlopeUp", sweep(pieces.slope(6, 24), island)),
        Piece("SlopeDown", sweep(pieces.slope(-6, 24), island)),
        Piece("PitEdge", sweep(pieces.straight(6), island, cap_end=True)),
        Piece("Wall", wall(island)),
        Piece("Post", post(island)),
        cliff(island),
        hanging_stone(island),
        rope_frame(island),
        water(island),
    ]
    for i, piece in enumerate(track):
        piece.at = Vector((0, 0, i * KIT_SPACING))
    return Model(island.name, None, [part(lit([piece])[0]) for piece in track], [])
