"""The rail that the fast hero grinds on: a piece that two bones bend along the track, and a knob for each end."""
from mathutils import Vector

from palette import BANANA, BERRY, STEEL
from toolkit.mesh import Mesh, blend
from toolkit.rig import Model, Part, Rig, Transform
from toolkit.shapes import ball, loft, oval

PIECE_LENGTH = 2.5  # From bone "Start" to bone "End"; the game lays the pieces this far apart.
RADIUS = 0.13  # The rail's top lies on the track's line, where the hero's feet are.
SIDES = 8  # Round the rail: a course lays a thousand pieces, and the outline doubles each.
# Rings along a piece, from bone "Start" to bone "End": enough for it to bend smoothly, and the red band halfway along
# each piece, which shows the speed of a grind, between the third and the fourth.
RINGS = (0, 0.25, 0.5, 0.7, 1)
BAND = 2


class PieceRig(Rig):
    """Two bones along z that hold their rest pose: the game places them."""

    def solve(self, controls: dict) -> dict[str, Transform]:
        return {bone: Transform(at - self.position.get(self.parent[bone], Vector()))
                for bone, at in self.position.items()}


def piece() -> Mesh:
    # Open at both ends: the pieces meet ring to ring, and the caps close the rail.
    rings = [[(RADIUS * x, RADIUS * (y - 1), PIECE_LENGTH * along) for x, y in oval((0, 0), (1, 1), SIDES)]
             for along in RINGS]
    rail = loft(rings, lambda band, _: BERRY if band == BAND else STEEL)
    return rail.bound(blend(("Start", (0, 0, 0)), ("End", (0, 0, PIECE_LENGTH))))


def cap() -> Mesh:
    return ball((0, -RADIUS, 0), 0.21, BANANA, 12)


def build() -> Model:
    rig = PieceRig({"Start": (None, (0, 0, 0)), "End": ("Start", (0, 0, PIECE_LENGTH))})
    return Model("grind_rail", rig, [Part("Rail", piece()), Part("Cap", cap(), hidden=True)], [])
