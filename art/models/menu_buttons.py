"""The solid buttons of the mesh menu. They are modelled facing +z and turned round, so that scenes need not."""
from palette import BERRY, DARK_WOOD, LEAF, STEEL, WHITE, WOOD
from props import leaf
from toolkit.mesh import Mesh, join
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, lathe, tube

FACE_Z = 0.26  # Where a round button's symbol lies.


def sign() -> Mesh:
    plank = ball((0, 0, 0), 1, WOOD, 32).warped(lambda p: p / sum(c ** 10 for c in p) ** 0.1)
    nails = join(ball((2.15, y, 0.24), 0.08, STEEL) for y in (-0.3, 0.3))
    leaves = join(leaf(1, LEAF).placed((2.15, 0, -0.1), (0, 0, roll)) for roll in (-50, -90, -130))
    return plank.placed(scale=(2.5, 0.65, 0.25)) + (nails + leaves).paired()


def bar(*points: tuple[float, float], radius: float = 0.055, colour: str = WHITE, z: float = FACE_Z) -> Mesh:
    return tube([(x, y, z, radius) for x, y in points], colour, 8, 3)


def loudspeaker() -> Mesh:
    horn = lathe([(0, 0), (0.11, 0), (0.31, 0.28), (0, 0.29)], WHITE).placed((-0.24, 0, FACE_Z), (0, 0, -90), (1, 1, 0.3))
    waves = join(bar((x, reach), (x + reach * 0.4, 0), (x, -reach), radius=0.04) for x, reach in ((0.16, 0.13), (0.27, 0.25)))
    return box((-0.29, 0, FACE_Z), (0.11, 0.13, 0.07), WHITE) + horn + waves


def notes() -> Mesh:
    note = ball((-0.09, 0, FACE_Z), (0.14, 0.11, 0.07), WHITE) + bar((0, 0.02), (0, 0.46), radius=0.045)
    return note.placed((-0.12, -0.24, 0)) + note.placed((0.25, -0.17, 0)) + bar((-0.11, 0.22), (0.24, 0.29), radius=0.07)


def switch(symbol: Mesh, on: bool) -> Mesh:
    profile = [(0, -0.2), (0.7, -0.2), (0.76, 0), (0.73, 0.17), (0.63, 0.2), (0.6, 0.12), (0.5, 0.2), (0, 0.24)]
    button = lathe(profile, bands(*[WOOD] * 4, DARK_WOOD, LEAF if on else STEEL), 28).placed(turn=(90, 0, 0)) + symbol
    return button if on else button + bar((-0.42, -0.42), (0.42, 0.42), radius=0.07, colour=BERRY, z=FACE_Z + 0.12)


def build() -> Model:
    meshes = {"Sign": sign()}
    for name, symbol in (("Sound", loudspeaker()), ("Music", notes())):
        meshes |= {f"{name}On": switch(symbol, True), f"{name}Off": switch(symbol, False)}
    return Model("menu_buttons", None, [Part(name, mesh.placed(turn=(0, 180, 0))) for name, mesh in meshes.items()], [])
