"""The course kit: every road piece once, each with a simpler copy for physics, and the walls, posts and platform that
stand on them."""
from dataclasses import dataclass, field, replace

from mathutils import Matrix, Vector

import pieces
from bake import baked
from checks import check
from islands import Island
from road import Frame, sweep
from toolkit.mesh import Mesh, join
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, lathe

# The profile's points that physics keeps: the top, the half-pipe's walls and the corners of the sides and underside.
COLLISION_POINTS = [0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24]
BAKED = {"lit": False}  # The game draws these with the light in their colours.
KIT_SPACING = 40  # Between the pieces' origins along z, so that the whole kit can be looked at at once.
PLATFORM_SIZE = 12
PLATFORM_DEPTH = 2.5
WALL_SIZE = (12, 1.6, 1.0)  # Length, height and thickness.
WALL_BLOCKS = 3
POST_HEIGHT = 3.2
# Round things that are small on screen: a post is some 30 pixels wide at its nearest, a wall's block a little more.
POST_SIDES = 7
WALL_SIDES = 8


@dataclass
class Piece:
    """A node of the course: its drawn mesh, in the game's axes, and the copy that physics takes, if it has one."""

    name: str
    mesh: Mesh
    collision: Mesh | None = None
    at: Vector = field(default_factory=Vector)


def road_piece(name: str, frames: list[Frame], island: Island, cap_start: bool = False,
               cap_end: bool = False) -> Piece:
    collision = sweep(frames, island, cap_start, cap_end, COLLISION_POINTS)
    check(f"{name}_collision", collision, cap_start and cap_end)
    return Piece(name, sweep(frames, island, cap_start, cap_end), collision)


def mirrored(mesh: Mesh) -> Mesh:
    """From the game's axes into glTF's, which the game mirrors back when it reads the file."""
    return mesh.placed(scale=(-1, 1, 1))


def part(piece: Piece) -> Part:
    """A node that draws the piece with its baked light, and holds its collision copy as a hidden child."""
    child = Part(f"{piece.name}_collision", mirrored(piece.collision), hidden=True) if piece.collision else None
    at = (-piece.at.x, piece.at.y, piece.at.z)
    return Part(piece.name, mirrored(piece.mesh), at=at, child=child, extras=BAKED)


def lit(pieces_: list[Piece]) -> list[Piece]:
    """Bakes the light of the pieces as they stand together."""
    meshes = baked([piece.mesh.placed(piece.at) for piece in pieces_])
    return [Piece(piece.name, mesh.placed(-piece.at), piece.collision, piece.at)
            for piece, mesh in zip(pieces_, meshes)]


def platform(island: Island) -> Piece:
    """A floating island of road, centred on the middle of its top, with a rock hanging under it."""
    half = PLATFORM_SIZE / 2
    frames = [frame.moved(Matrix.Translation((-half, 0, 0))) for frame in pieces.straight(PLATFORM_SIZE)]
    frames = [replace(frame, depth=PLATFORM_DEPTH) for frame in frames]
    rock = lathe([(0, -9), (1.6, -7.5), (3.4, -5.2), (4.8, -3.2), (5.2, -2.2), (0, -2.2)],
                 bands(island.under, island.under, island.earth), sides=12)
    road = sweep(frames, island, True, True)
    collision = sweep(frames, island, True, True, COLLISION_POINTS)
    check("FloatingPlatform_collision", collision, True)
    return Piece("FloatingPlatform", road + rock, collision)


def wall(island: Island, length: float = WALL_SIZE[0]) -> Mesh:
    """A low rounded wall standing on the origin, along x from 0 to `length`."""
    _, height, thickness = WALL_SIZE
    block = length / WALL_BLOCKS
    body = join(box(((i + 0.5) * block, height / 2, 0), (block / 2 - 0.08, height / 2, thickness / 2), island.wall,
                    WALL_SIDES) for i in range(WALL_BLOCKS))
    cap = box((length / 2, height, 0), (length / 2, 0.2, thickness / 2 + 0.12), island.rim, WALL_SIDES)
    return body + cap


def post(island: Island) -> Mesh:
    """A striped post with a ball on top, standing on the origin. The stem is open at its foot, on the road, and at
    its neck, inside the ball."""
    neck = POST_HEIGHT - 0.3
    stem = lathe([(0.45, 0), (0.4, 0.8), (0.36, 1.6), (0.34, 2.4), (0.3, neck)],
                 bands(island.accent, "#ffffff", island.accent, "#ffffff"), sides=POST_SIDES)
    return stem + ball((0, POST_HEIGHT, 0), 0.55, island.accent, POST_SIDES)


def build(island: Island) -> Model:
    track = [
        road_piece("Straight", pieces.straight(24), island),
        road_piece("SlopeUp", pieces.slope(6, 24), island),
        road_piece("SlopeDown", pieces.slope(-6, 24), island),
        road_piece("BankedCurve", pieces.banked_curve(90, 30, 25), island),
        road_piece("Loop", pieces.loop(15, 16), island),
        road_piece("HalfPipe", pieces.half_pipe(48, 12), island),
        road_piece("Ramp", pieces.deepened(pieces.ramp(12, 3), 6), island, cap_end=True),
        road_piece("PitEdge", pieces.straight(6), island, cap_end=True),
        platform(island),
        Piece("Wall", wall(island)),
        Piece("Post", post(island)),
    ]
    for i, piece in enumerate(track):
        piece.at = Vector((0, 0, i * KIT_SPACING))
    return Model("kit", None, [part(lit([piece])[0]) for piece in track], [])
