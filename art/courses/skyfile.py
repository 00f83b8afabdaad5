"""An island's sky and distant scenery as one model. The sky's layers hang from it, each from the one before, so
that a sky drawn whole shows them all and one that names them turns each on its own."""
import scenery
import skies
from islands import Island
from kit import mirrored
from toolkit.mesh import join
from toolkit.rig import Model, Part

# The sky is drawn behind everything and follows the camera; nothing in it has an outline. The rings of scenery
# keep thinner outlines the farther they stand.
SKY = {"lit": False, "outline": 0}
SETTINGS = {"Sky": SKY, "Sea": {"lit": False, "outline": 0},
            "Near": {"lit": False}, "Middle": {"lit": False, "outline": 0.6}, "Far": {"lit": False, "outline": 0.35}}


def meshes(island: Island) -> dict:
    """In the game's axes."""
    return {"Sky": skies.build(island) + join(list(skies.layers(island).values())), **scenery.build(island)}


def sky(island: Island) -> Part:
    """The day sky with its layers hanging from it in drawing order."""
    below = None
    for name, mesh in reversed(skies.layers(island).items()):
        below = Part(name, mirrored(mesh), child=below, extras=SKY)
    return Part("Sky", mirrored(skies.build(island)), child=below, extras=SKY)


def build(island: Island) -> Model:
    return Model(island.name, None, [sky(island)] + [Part(name, mirrored(mesh), extras=SETTINGS[name])
                                                     for name, mesh in scenery.build(island).items()], [])
