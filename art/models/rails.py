"""The rail that the fast hero grinds on: a piece that two bones bend along the track, and a knob for each end."""
from mathutils import Vector

from palette import BANANA, BERRY, STEEL
from toolkit.mesh import Mesh, blend
from toolkit.rig import Model, Part, Rig, Transform
from toolkit.shapes import ball, tube

PIECE_LENGTH = 2.5  # From bone "Start" to bone "End"; the game lays the pieces this far apart.
RADIUS = 0.13  # The rail's top lies on the track's line, where the hero's feet are.
STEPS = 10  # Rings between the bones, so that a piece bends smoothly.


class PieceRig(Rig):
    """Two bones along z that hold their rest pose: the game places them."""

    def solve(self, controls: dict) -> dict[str, Transform]:
        return {bone: Transform(at - self.position.get(self.parent[bone], Vector()))
                for bone, at in self.position.items()}


def piece() -> Mesh:
    path = [(0, -RADIUS, PIECE_LENGTH * i / STEPS, RADIUS) for i in range(STEPS + 1)]
    # A red band halfway along each piece shows the speed of a grind.
    middle = STEPS // 2 + 1
    rail = tube(path, lambda band, _: BERRY if band in (middle, middle + 1) else STEEL, 10, 1)
    return rail.bound(blend(("Start", (0, 0, 0)), ("End", (0, 0, PIECE_LENGTH))))


def cap() -> Mesh:
    return ball((0, -RADIUS, 0), 0.21, BANANA, 12)


def build() -> Model:
    rig = PieceRig({"Start": (None, (0, 0, 0)), "End": ("Start", (0, 0, PIECE_LENGTH))})
    return Model("grind_rail", rig, [Part("Rail", piece()), Part("Cap", cap(), hidden=True)], [])
