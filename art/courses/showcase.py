"""The showcase course: one run along +x through every kind of piece, in the first island's colours."""
from mathutils import Matrix, Vector

import pieces
from checks import check
from course import DRAWN_POINTS
from islands import FIRST, Island
from kit import COLLISION_POINTS, Piece, lit, mirrored, part, platform, post, wall
from road import HALF_WIDTH, Frame, sweep
from toolkit.mesh import join
from toolkit.rig import Model, Part

# The course's pieces in order, as (node, frames). All but the last run as one road, whose last piece ends at a pit.
STRETCH = [
    ("Start", pieces.straight(36)),
    ("SlopeUp", pieces.slope(10, 48)),
    ("Crest", pieces.straight(24)),
    ("SlopeDown", pieces.slope(-10, 48)),
    ("Flat", pieces.straight(24)),
    ("CurveLeft", pieces.banked_curve(40, 60, 18)),
    ("CurveRight", pieces.banked_curve(-40, 60, 18)),
    ("LoopRunUp", pieces.straight(24)),
    ("Loop", pieces.loop(15, 16)),
    ("LoopRunOut", pieces.straight(24)),
    ("HalfPipe", pieces.half_pipe(72, 16)),
    ("Gates", pieces.straight(210)),
    ("StandSlope", pieces.slope(9, 36, 0.2)),
    ("Summit", pieces.straight(15)),
]
PIT = 36  # The gap that the moving platform crosses, from the road's end to the finish.
FINISH = 30
POST_SPACING = 15  # Along the gates' stretch, on both sides.
EDGE_INSET = 0.9  # From the top's edge to the posts' and walls' middles.
CREST_WALLS = 2  # Walls along each side of the crest.
MIDDLE = Vector((352, 0, 22))  # Where the scenery's rings are centred.


def stretch() -> list[tuple[str, list]]:
    """The pieces placed one after another, each keeping its own frames."""
    placed, frames = [], []
    for name, piece in STRETCH:
        chained = pieces.chain(frames, piece) if frames else piece
        own = chained[len(frames) - 1:] if frames else chained
        placed.append((name, own))
        frames = chained
    return placed


def build(island: Island = FIRST) -> Model:
    placed = stretch()
    road = [frame for _, frames in placed for frame in frames[1:]]
    road.insert(0, placed[0][1][0])
    end = road[-1]
    finish_frames = [frame.moved(Matrix.Translation(end.at + Vector((PIT, 0, 0))), end.distance + PIT)
                     for frame in pieces.straight(FINISH)]
    nodes = [Piece(name, sweep(frames, island, name == placed[0][0], name == placed[-1][0], DRAWN_POINTS))
             for name, frames in placed]
    nodes.append(Piece("Finish", sweep(finish_frames, island, True, True, DRAWN_POINTS)))

    gates = dict(placed)["Gates"]
    posts = [post(island).placed(frame.at + frame.side * side * (HALF_WIDTH - EDGE_INSET))
             for frame in gates[::POST_SPACING // 3] for side in (-1, 1)]
    crest = dict(placed)["Crest"][0]
    walls = [wall(island).placed(crest.at + Vector((12 * i, 0, side * (HALF_WIDTH - EDGE_INSET))))
             for i in range(CREST_WALLS) for side in (-1, 1)]
    nodes += [Piece("Posts", join(posts)), Piece("Walls", join(walls))]

    moving = platform(island)
    moving.name, moving.at = "MovingPlatform", end.at + Vector((PIT / 2, 0, 0))
    nodes = lit(nodes + [moving])

    collision = join([sweep(road, island, True, True, COLLISION_POINTS),
                      sweep(finish_frames, island, True, True, COLLISION_POINTS)])
    check("Road_collision", collision, True)
    parts = [part(piece) for piece in nodes]
    parts.append(Part("Road_collision", mirrored(collision), hidden=True))
    return Model("showcase", None, parts, [])


def landmarks() -> dict[str, tuple[float, ...]]:
    """Where the pieces start, to be given in the README: the middle of each one's first ring, and of the pit's ends."""
    marks = {name: tuple(round(c, 2) for c in frames[0].at) for name, frames in stretch()}
    end = stretch()[-1][1][-1].at
    marks["Pit"] = tuple(round(c, 2) for c in end)
    marks["Finish"] = tuple(round(c, 2) for c in end + Vector((PIT, 0, 0)))
    return marks


def viewpoints() -> list[tuple[str, Frame]]:
    """Frames of the road to look ahead from, when judging the course as a player."""
    pieces_ = dict(stretch())
    return [("start", pieces_["Start"][3]), ("climb", pieces_["SlopeUp"][10]), ("curve", pieces_["CurveLeft"][6]),
            ("loop", pieces_["LoopRunUp"][4]), ("in_loop", pieces_["Loop"][26]), ("half_pipe", pieces_["HalfPipe"][14]),
            ("gates", pieces_["Gates"][20]), ("pit", pieces_["Summit"][1])]
