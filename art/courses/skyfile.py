"""An island's sky and distant scenery as one model."""
import scenery
import skies
from islands import Island
from kit import mirrored
from toolkit.rig import Model, Part

# The sky is drawn behind everything and follows the camera; nothing in it has an outline. The rings of scenery
# keep thinner outlines the farther they stand.
SETTINGS = {"Sky": {"lit": False, "outline": 0}, "Sea": {"lit": False, "outline": 0},
            "Near": {"lit": False}, "Middle": {"lit": False, "outline": 0.6}, "Far": {"lit": False, "outline": 0.35}}


def meshes(island: Island) -> dict:
    """In the game's axes."""
    return {"Sky": skies.build(island), **scenery.build(island)}


def build(island: Island) -> Model:
    return Model(island.name, None, [Part(name, mirrored(mesh), extras=SETTINGS[name])
                                     for name, mesh in meshes(island).items()], [])
