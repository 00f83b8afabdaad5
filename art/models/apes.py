"""The baboon, the gorilla and their chief. All are modelled 4.5 tall on one skeleton and scaled on export."""
from mathutils import Vector

import ape_clips
from anatomy import ARM, LEG, cross_eye, hand, limb, tail
from palette import BANANA, BERRY, GOLD, INK, LAGOON, LEAF, MANGO, PARCHMENT, THROAT, TONGUE, WHITE
from props import SPEAR_REACH, banana, boomerang, leaf, rocket_barrel, spear
from toolkit.decals import Canvas
from toolkit.mesh import Mesh, blend, join
from toolkit.rig import Model, Part, Rig
from toolkit.shapes import ball, bands, hoop, lathe, oval, spline, stroke, tube

HEAD = (0, 3.45, 0.5)
HEAD_SCALE = 1.12
SKULL = (0.86, 0.82, 0.8)
EYE = Vector((0.3, 0.14))
TORSO_SKIN = blend(("Hip", (0, 1.3, 0)), ("Spine", (0, 1.9, 0)), ("Chest", (0, 2.6, 0)))


def skeleton(shoulder: float) -> Rig:
    return Rig({
        "ROOT": (None, (0, 0, 0)),
        "Hip": ("ROOT", (0, 1.3, 0)),
        "Spine": ("Hip", (0, 1.65, 0)),
        "Chest": ("Spine", (0, 2.2, 0)),
        "Neck": ("Chest", (0, 2.8, 0.2)),
        "Head": ("Neck", (0, 3.0, 0.35)),
        "Eyes": ("Head", (0, HEAD[1] + EYE.y, HEAD[2])),
        "Grin": ("Head", HEAD),
        "Gasp": ("Head", HEAD),
        "Dazed": ("Head", HEAD),
        "ArmL": ("Chest", (shoulder, 2.62, 0)),
        "ForearmL": ("ArmL", (shoulder + 0.45, 1.8, 0)),
        "HandL": ("ForearmL", (shoulder + 0.88, 1.02, 0)),
        "ThighL": ("Hip", (0.42, 1.25, 0)),
        "ShinL": ("ThighL", (0.47, 0.74, 0)),
        "FootL": ("ShinL", (0.52, ape_clips.ANKLE, 0)),
        "Tail1": ("Hip", (0, 1.55, -0.5)),
        "Tail2": ("Tail1", (0, 1.55, -1.2)),
        "SpearBone": ("ROOT", (0, 0, 0)),
        "BoomerangBone": (None, (0, 0, 0)),
    })


def body(rig: Rig, fur: str, skin: str, front: str, bulk: float, sides: int) -> Mesh:
    """A barrel chest on short legs. `bulk` is about 1 for a gorilla; `sides` is how round the limbs are."""
    profile = [(0, 0.9), (0.6, 1.05), (0.82, 1.5), (1.02 * bulk, 2.1), (1.12 * bulk, 2.65), (0.75 * bulk, 3.15),
               (0, 3.35)]
    chest = Canvas(lathe(spline(profile, 3), fur, 36).placed(scale=(1, 1, 0.86)), 0.4)
    patches = (chest.draw(oval((0, 1.7), (0.48, 0.42), 14), front, 2.5)
               + chest.draw(oval((0.37 * bulk, 2.42), (0.36 * bulk, 0.3), 12), front, 2.5).paired())
    torso = lathe(profile, fur, 12).placed(scale=(1, 1, 0.86)) + patches
    arm = limb(rig, ARM, [radius * bulk ** 2 for radius in (0.5, 0.42, 0.36, 0.46, 0.36)], fur, sides, 1)
    side = (arm + hand(rig, 0.46 * bulk, skin, 7) + limb(rig, LEG, (0.42, 0.36, 0.29, 0.27, 0.26), fur, sides - 1, 1)
            + ball((0.54, 0.19, 0.22), (0.36, 0.21, 0.55), skin, sides).bound("FootL"))
    return torso.bound(TORSO_SKIN) + side.paired()


def head(fixed: Mesh, grin: Mesh, gasp: Mesh, fur: str, skin: str, white: str, brow: str) -> Mesh:
    """Adds the skull and its scowling eyes to a kind's own features and its two mouths."""
    face = Canvas(ball((0, 0, 0), SKULL, fur, 48), 0.3)
    socket = [(0.06, 0.16), (0.3, 0.33), (0.53, 0.4), (0.57, 0.15), (0.48, -0.04), (0.3, -0.1), (0.12, -0.03)]
    pupil = EYE + Vector((-0.03, -0.02))
    eye = (face.draw([EYE + (Vector(point) - EYE) * 1.13 for point in socket], INK, 3.5) + face.draw(socket, white, 4.5)
           + face.draw(oval(pupil, (0.095, 0.12), 8), "#20130c", 5.5)
           + face.draw(oval(pupil + Vector((0.03, 0.04)), (0.035, 0.035), 4), WHITE, 6.5))
    side = (tube([(0.03, 0.22, 0.82, 0.08), (0.34, 0.43, 0.7, 0.115), (0.68, 0.54, 0.42, 0.06)], brow, 5, 1)
            + face.draw(stroke([(0.14, 0.04), (0.48, 0.12)], 0.12, 1), INK, 2.5))
    fixed += ball((0, 0, 0), SKULL, fur, 14) + face.draw(oval((0, 0), (0.72, 0.5), 14), skin, 1.5) + side.paired()
    dazed = face.draw(oval(EYE, (0.25, 0.24), 8), white, 3.5) + cross_eye(face, EYE, 0.14, 5)
    layers = {"Head": fixed, "Eyes": eye.paired(), "Grin": grin, "Gasp": gasp, "Dazed": dazed.paired()}
    return join(mesh.placed(HEAD, scale=HEAD_SCALE).bound(bone) for bone, mesh in layers.items())


def tooth(root: tuple, length: float, radius: float) -> Mesh:
    """A fang; a negative length points down."""
    x, y, z = root
    return tube([(x, y, z, radius), (x * 1.1, y + length, z + 0.05, 0)], WHITE, 5, 1)


def heavy_jaw(skin: str, nose: str) -> tuple[Mesh, Mesh, Mesh]:
    """A great ape's muzzle: the jaw itself, its gritted teeth and its roar."""
    centre, radii = (0, -0.52, 0.5), (0.76, 0.5, 0.56)
    jaw = Canvas(ball(centre, radii, skin, 40), 0.25)
    snub = ball((0, -0.1, 0.86), (0.27, 0.15, 0.17), nose, 7)
    fixed = ball(centre, radii, skin, 12) + snub + Canvas(snub).draw(oval((0.11, -0.12), (0.06, 0.05), 5), INK).paired()
    lips = spline([(0, -0.38), (0.42, -0.42), (0.56, -0.66), (0.3, -0.7), (0, -0.67), (-0.3, -0.7), (-0.56, -0.66),
                   (-0.42, -0.42)], 2, closed=True)
    grin = (jaw.draw(lips, INK, 1.5) + jaw.draw([(x * 0.92, -0.55 + (y + 0.55) * 0.76) for x, y in lips], WHITE, 2.7)
            + join(jaw.draw(stroke([(x, -0.4), (x, -0.69)], 0.05, 1), INK, 4) for x in (-0.22, 0, 0.22)))
    gasp = jaw.draw(oval((0, -0.6), (0.5, 0.3), 12), THROAT, 1.5)
    gasp += jaw.draw(oval((0, -0.76), (0.26, 0.1), 7), TONGUE, 3)
    gasp += jaw.draw([(0, -0.31), (0.36, -0.39), (0.29, -0.58), (0.2, -0.44), (0, -0.43)], WHITE, 3).paired()
    return fixed + tooth((0.46, -0.66, 0.93), 0.42, 0.09).paired(), grin, gasp


def enemy(name: str, rig: Rig, figure: Mesh, scale: float) -> Model:
    parts = [Part("Baboon", figure), Part("RocketBarrel", rocket_barrel().bound("ROOT"), hidden=True),
             Part("Spear", spear().bound("SpearBone"), hidden=True),
             Part("SpearTip", bone="SpearBone", at=(0, 0, SPEAR_REACH)),
             Part("Boomerang", boomerang().bound("BoomerangBone"), hidden=True)]
    return Model(name, rig, parts, ape_clips.enemy_clips(rig.position["ArmL"].x), scale)


def baboon() -> Model:
    """Lean and shifty, with a shaggy mane, a painted snout and a bare red bottom."""
    fur, mane, skin, blue = "#c3b6e6", "#faf6ff", "#6a5590", "#3fa9f0"
    rig = skeleton(0.78)
    tuft = tube([(0, -0.15, 0.45, 0.46), (0, -0.1, 0.95, 0.3), (0, -0.42, 1.36, 0)], mane, 5, 1)
    ruff = (tuft.around(8) + ball((0, -0.35, 0), (0.9, 0.6, 0.9), mane, 8)).placed((0, 0, -0.08), (90, 0, 0))
    snout = tube([(0, -0.26, 0.5, 0.42), (0, -0.33, 0.95, 0.37), (0, -0.4, 1.25, 0.3)], blue, 8, 1)
    ridge = tube([(0, 0.08, 0.76, 0.08), (0, -0.02, 1.1, 0.11), (0, -0.17, 1.38, 0.15)], BERRY, 5, 1)
    fixed = (ruff + snout + ridge + ball((0, -0.3, 1.42), (0.26, 0.17, 0.17), BERRY, 7)
             + tooth((0.24, -0.58, 1.15), -0.36, 0.085).paired())

    def chin(drop: float) -> Mesh:
        jaw = tube([(0, -0.55, 0.4, 0.28), (0, -0.68 - drop, 1.12 - drop / 2, 0.19)], PARCHMENT, 6, 1)
        return jaw + tube([(0, -0.7 - drop, 0.8, 0.17), (0, -1.2 - drop, 0.8, 0)], MANGO, 5, 1)

    gasp = chin(0.4) + ball((0, -0.68, 0.75), (0.26, 0.25, 0.36), THROAT, 6)
    figure = (body(rig, fur, skin, mane, 0.8, 7) + head(fixed, chin(0), gasp, fur, "#f0c9b8", "#ffe95c", skin)
              + ball((0.27, 1.25, -0.5), 0.38, "#ff6f7d", 7).bound("Hip").paired()
              + tail(rig, [(0, 1.55, -0.5, 0.11), (0, 1.55, -1.2, 0.09), (0, 1.5, -1.75, 0.09), (0, 1.45, -2, 0.2),
                           (0, 1.4, -2.5, 0)], bands(fur, fur, fur, mane), 5, 1))
    return enemy("baboon", rig, figure, 0.96)


def gorilla() -> Model:
    """A crested bruiser who is mostly shoulders."""
    fur, skin = "#555a6c", "#a3adc2"
    rig = skeleton(1.12)
    jaw, grin, gasp = heavy_jaw(skin, "#6b7389")
    crest = lathe([(0.7, 0.3), (0.52, 0.75), (0.28, 1.0), (0, 1.08)], fur, 10).placed(turn=(-14, 0, 0))
    fixed = jaw + crest + ball((0.87, 0.05, -0.02), (0.14, 0.2, 0.12), skin, 5).paired()
    figure = body(rig, fur, skin, "#8f98ae", 1.05, 9) + head(fixed, grin, gasp, fur, skin, WHITE, "#2c2e39")
    return enemy("gorilla", rig, figure, 1.36)


def boss() -> Model:
    """The old chief: red with rage, white of brow and whisker, crowned with bananas."""
    fur, skin, whiskers = "#7b2f3d", "#f29a72", "#f7f1e6"
    rig = skeleton(1.2)
    jaw, grin, gasp = heavy_jaw(skin, BERRY)
    crown = (lathe([(0.62, 0), (0.7, 0.02), (0.72, 0.24), (0.6, 0.26), (0, 0.3)], GOLD, 10)
             + ball((0, 0.14, 0.7), (0.14, 0.16, 0.09), LAGOON, 5)
             + banana(5, 1).placed((0, 0.52, 0.55), (14, 0, 0), 0.78).around(6))
    sideburns = join(tube([(0.62, y, 0.2, 0.26), (1.22, y * 1.7 - 0.05, 0.1, 0)], whiskers, 4, 1)
                     for y in (0, -0.28, -0.52))
    fixed = jaw + crown.placed((0, 0.6, -0.1), (-12, 0, -7)) + sideburns.paired()
    skirt = leaf(0.85, LEAF).placed((0, 0, 0.86), (155, 0, 0)).around(10) + hoop(0.88, 0.12, BANANA, 12)
    cuff = hoop(0.52, 0.12, GOLD, 8, 0.2).placed(rig.position["HandL"] + Vector((-0.08, 0.14, 0)), (0, 0, 29))
    figure = (body(rig, fur, skin, "#d9866a", 1.1, 9) + head(fixed, grin, gasp, fur, skin, "#fff3a8", whiskers)
              + skirt.placed((0, 1.58, 0), scale=(1, 1, 0.9)).bound("Hip") + cuff.bound("HandL").paired())
    return Model("boss", rig, [Part("Boss", figure)], ape_clips.boss_clips(rig.position["ArmL"].x), 2.76)
