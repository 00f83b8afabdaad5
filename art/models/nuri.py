"""Nuri, the hero of the 3D courses: a young pangolin with amber scales, red sneakers and a streaming scarf."""
from math import cos, pi, sin

from mathutils import Matrix, Vector

import nuri_clips
import nuri_effects
from anatomy import ARM, LEG, cross_eye, hand, limb, tail
from palette import INK, THROAT, TONGUE, WHITE
from toolkit.decals import Canvas
from toolkit.mesh import Face, Mesh, blend, join
from toolkit.rig import Model, Part, Rig
from toolkit.shapes import ball, bands, hoop, lathe, oval, spline, stroke, symmetric, tube

SCALE = 1 / 3  # Modelled 4.5 tall like the runner's cast; 1.5 tall in the courses.
AMBER = "#e39a2d"
DARK_AMBER = "#a85a17"
CREAM = "#ffe7bf"
BLUSH = "#ff9f8a"
IRIS = "#16807f"
SCARF = "#22b8d6"
SHOE = "#f2383f"
LACE = "#ffd43b"

HEAD = (0, 3.15, 0.12)  # The middle of the skull.
EYE = Vector((0.36, 0.1))
TORSO = [(0, 0.95), (0.45, 1.03), (0.68, 1.33), (0.7, 1.63), (0.6, 1.93), (0.46, 2.18), (0.3, 2.42)]
TORSO_DEPTH = (1, 1, 0.95)
TORSO_SKIN = blend(("Hip", (0, 1.2, 0)), ("Spine", (0, 1.65, 0)), ("Chest", (0, 2.15, 0)))
NECK_Y = 2.38
SCARF_BONES = [(0, NECK_Y, -0.5), (0, NECK_Y, -1.05), (0, NECK_Y, -1.6)]

RIG = Rig({
    "ROOT": (None, (0, 0, 0)),
    "Hip": ("ROOT", (0, 1.25, 0)),
    "Spine": ("Hip", (0, 1.55, 0)),
    "Chest": ("Spine", (0, 1.95, 0)),
    "Neck": ("Chest", (0, 2.3, 0)),
    "Head": ("Neck", (0, 2.45, 0)),
    "Eyes": ("Head", (0, HEAD[1] + EYE.y, 0)),
    "Grin": ("Head", HEAD),
    "Gasp": ("Head", HEAD),
    "Dazed": ("Head", HEAD),
    "Tuft": ("Head", (0, 3.95, -0.1)),
    "ArmL": ("Chest", (0.55, 2.08, 0)),
    "ForearmL": ("ArmL", (0.82, 1.62, 0)),
    "HandL": ("ForearmL", (1.05, 1.2, 0)),
    "ThighL": ("Hip", (0.33, 1.18, 0)),
    "ShinL": ("ThighL", (0.36, 0.7, 0)),
    "FootL": ("ShinL", (0.38, 0.26, 0)),
    "Tail1": ("Hip", (0, 1.0, -0.45)),
    "Tail2": ("Tail1", (0, 0.86, -1.0)),
    "Tail3": ("Tail2", (0, 0.73, -1.55)),
    "Tail4": ("Tail3", (0, 0.62, -2.05)),
    "Scarf1": ("Chest", SCARF_BONES[0]),
    "Scarf2": ("Scarf1", SCARF_BONES[1]),
    "Scarf3": ("Scarf2", SCARF_BONES[2]),
    "BallBone": (None, nuri_effects.BALL),
    "BoardBone": (None, (0, 0, 0)),
    "GemBone": (None, nuri_effects.GEM),
}, rubber=False)


def plate(centre: Vector, normal: Vector, down: Vector, size: float) -> Mesh:
    """One scale: a thick leaf lying on a surface, its darker tip pointing `down` and lifted a little."""
    out = normal.normalized()
    tip = (down - out * down.dot(out)).normalized()
    basis = Matrix(((-tip).cross(out), -tip, out)).transposed().to_4x4()
    basis.translation = centre + out * size * 0.18
    leaf = nuri_effects.leaf((size, size * 1.15, size * 0.34))
    return leaf.warped(lambda p: (p.x, p.y, p.z + 0.35 * max(0.0, -p.y) ** 2 / size)).transformed(basis)


def back_scales() -> Mesh:
    """Rows of scales over the back and shoulders, each row overlapping the one below it."""
    profile = spline(TORSO, 3)
    plates = []
    for row, height in enumerate((2.22, 1.98, 1.74, 1.5, 1.26)):
        radius = min(profile, key=lambda point: abs(point.y - height)).x
        count = 5 + row % 2
        for i in range(count):
            angle = pi + (i - (count - 1) / 2) * 0.5
            out = Vector((sin(angle), 0.25, cos(angle) * TORSO_DEPTH[2]))
            centre = Vector((radius * sin(angle), height, radius * cos(angle) * TORSO_DEPTH[2]))
            plates.append(plate(centre, out, Vector((0, -1, 0)), 0.27))
    return join(plates).bound(TORSO_SKIN)


def tail_mesh() -> Mesh:
    """A broad tail that tapers to a point, scaled along its top."""
    path = [(0, 1.05, -0.35, 0.42), (0, 0.92, -0.9, 0.38), (0, 0.78, -1.45, 0.31), (0, 0.66, -1.95, 0.22),
            (0, 0.56, -2.4, 0.1), (0, 0.52, -2.6, 0)]
    body = tail(RIG, path, AMBER, 8, 2)
    curve = spline(path, 2)
    plates = []
    for knot in curve[1:-2]:
        centre, radius = knot.xyz, knot.w * 1.02
        for angle in (-0.9, 0, 0.9):
            out = Vector((sin(angle), cos(angle), 0))
            plates.append(plate(centre + out * radius, out, Vector((0, 0, -1)), 0.12 + 0.3 * knot.w))
    skin = blend(*((bone, RIG.position[bone] + Vector((0, -0.07, -0.27))) for bone in RIG.position if "Tail" in bone))
    return body + join(plates).bound(skin)


def skull(sides: int) -> Mesh:
    return ball((0, 0, 0), (1.0, 0.9, 0.92), AMBER, sides).warped(lambda p: (p.x * (1 - 0.12 * p.y), p.y, p.z))


def snout(sides: int) -> Mesh:
    return ball((0, 0, 0), (0.42, 0.34, 0.72), CREAM, sides).placed((0, -0.36, 0.8))


def eyes(face: Canvas) -> Mesh:
    pupil = EYE + Vector((-0.03, -0.01))
    eye = (face.draw(oval(EYE + Vector((0.005, 0.02)), (0.29, 0.38), 16), INK, 3)
           + face.draw(oval(EYE, (0.26, 0.345), 16), WHITE, 4)
           + face.draw(oval(pupil, (0.19, 0.255), 14), IRIS, 5)
           + face.draw(oval(pupil + Vector((0, 0.02)), (0.125, 0.175), 12), "#10201c", 6))
    glints = join(face.draw(oval((x - 0.06, pupil.y + 0.11), (0.07, 0.08), 8), WHITE, 7)
                  + face.draw(oval((x + 0.065, pupil.y - 0.1), (0.035, 0.035), 6), WHITE, 7)
                  for x in (-pupil.x, pupil.x))
    return eye.paired() + glints


def head() -> Mesh:
    face, nose = Canvas(skull(64)), Canvas(snout(48), 0.12)
    mask = symmetric([(0, 0.32), (0.2, 0.52), (0.5, 0.55), (0.75, 0.35), (0.86, 0.0), (0.84, -0.35), (0.55, -0.68),
                      (0, -0.74)])
    smile = [(-0.28, -0.42), (-0.15, -0.5), (0, -0.52), (0.15, -0.5), (0.28, -0.42)]
    side = (face.draw(stroke([(0.16, 0.56), (0.36, 0.62), (0.56, 0.54)], 0.09), DARK_AMBER, 3)
            + face.draw(oval((0.66, -0.3), (0.12, 0.085), 8), BLUSH, 3))
    fixed = (skull(18) + snout(12) + face.draw(spline(mask, 2, closed=True), CREAM, 2) + side.paired()
             + ball((0, -0.25, 1.5), (0.15, 0.11, 0.1), "#4a2618", 6)
             + nose.draw(stroke(smile, 0.05), INK, 1))
    jaw = spline([(0.24, -0.44), (0.16, -0.58), (0, -0.63), (-0.16, -0.58), (-0.24, -0.44)], 2)
    grin = (nose.draw(smile[1:-1] + jaw, THROAT, 1.2) + nose.draw(oval((0, -0.58), (0.1, 0.04), 8), TONGUE, 2))
    gasp = (nose.draw(oval((0, -0.52), (0.12, 0.09), 10), THROAT, 3.2) + nose.draw(oval((0, -0.56), (0.07, 0.035), 8),
                                                                                TONGUE, 4))
    dazed = (face.draw(oval(EYE, (0.27, 0.36), 10), CREAM, 3.5) + cross_eye(face, EYE, 0.18, 5)).paired()
    layers = {"Head": fixed, "Eyes": eyes(face), "Grin": grin, "Gasp": gasp, "Dazed": dazed}
    return join(mesh.placed(HEAD).bound(bone) for bone, mesh in layers.items()) + crest()


def crest() -> Mesh:
    """The scales of the crown, in a fan that sweeps back over the head and flicks up behind it."""
    plates = []
    for row, (pitch, count) in enumerate(((0.3, 3), (0.7, 4), (1.1, 5), (1.5, 4))):
        for i in range(count):
            turn = (i - (count - 1) / 2) * 0.36
            out = Vector((sin(turn) * sin(pitch), cos(pitch), -cos(turn) * sin(pitch)))
            centre = Vector(HEAD) + Vector((out.x * 0.98, out.y * 0.9, out.z * 0.92))
            plates.append(plate(centre, out, Vector((0, -0.3, -1)), 0.3 - 0.02 * row))
    return join(plates).bound(blend(("Head", (0, 3.6, 0.3)), ("Tuft", (0, 3.9, -0.6))))


def ears() -> Mesh:
    dish = lathe([(0, -0.1), (0.22, -0.07), (0.28, 0.02), (0.25, 0.09), (0.18, 0.08), (0, 0.02)],
                 bands(CREAM, CREAM, CREAM, BLUSH), 10)
    return dish.placed((0.9, 0.3, -0.2), (90, 30, 0)).placed(HEAD).bound("Head").paired()


def sneaker() -> Mesh:
    foot = RIG.position["FootL"]
    shoe = ball((0, 0, 0), (0.3, 0.22, 0.5), bands(WHITE, WHITE, SHOE), 10).warped(
        lambda p: (p.x, max(p.y, -0.13), p.z))
    laces = ball((0, 0.16, 0.12), (0.16, 0.06, 0.2), LACE, 6, (20, 0, 0))
    cuff = hoop(0.19, 0.06, WHITE, 8).placed((0, 0.15, -0.12))
    return (shoe + laces + cuff).placed(foot + Vector((0, -0.08, 0.2))).bound("FootL")


def body() -> Mesh:
    torso = lathe(TORSO, AMBER, 16).placed(scale=TORSO_DEPTH)
    front = Canvas(lathe(spline(TORSO, 3), AMBER, 48).placed(scale=TORSO_DEPTH), 0.16)
    belly = front.draw(oval((0, 1.62), (0.46, 0.6), 16), CREAM, 1.6)
    side = (limb(RIG, ARM, (0.2, 0.18, 0.16, 0.15, 0.16), AMBER, 8, 1) + hand(RIG, 0.27, CREAM, 7)
            + limb(RIG, LEG, (0.28, 0.25, 0.19, 0.17, 0.17), AMBER, 8, 1) + sneaker())
    return (torso + belly).bound(TORSO_SKIN) + back_scales() + side.paired() + tail_mesh()


def scarf() -> Mesh:
    """A knotted band round the neck and two ends that the rig streams out behind."""
    collar = hoop(0.46, 0.16, SCARF, 12, 0.2).placed((0, NECK_Y - 0.04, 0), scale=(1, 1, 0.95)).bound("Chest")
    knot = ball((0, NECK_Y - 0.02, -0.55), (0.24, 0.2, 0.16), SCARF, 8).bound("Chest")
    ends = []
    for out, length in ((1, 2.15), (-1, 1.85)):
        path = [(0.05 * out, NECK_Y, -0.55, 0.15), (0.14 * out, NECK_Y - 0.03, -1.1, 0.17),
                (0.22 * out, NECK_Y, -1.6, 0.17), (0.3 * out, NECK_Y + 0.02, -length, 0.12)]
        ends.append(tube(path, bands(SCARF, SCARF, SCARF, SCARF, "#1587a6"), 6, 2).warped(
            lambda p: (p.x, NECK_Y + (p.y - NECK_Y) * 0.3, p.z)))
    skin = blend(("Chest", (0, NECK_Y, -0.45)), *((f"Scarf{i + 1}", SCARF_BONES[i]) for i in range(3)))
    return collar + knot + join(ends).bound(skin)


def recoloured(mesh: Mesh, colours: dict[str, str]) -> Mesh:
    return Mesh(mesh.vertices, [Face(face.corners, colours.get(face.colour, face.colour)) for face in mesh.faces])


# The golden form: the scales glow, and the scarf and sneakers turn white-hot.
GOLDEN = {AMBER: "#ffd23f", DARK_AMBER: "#ff9e1b", CREAM: "#fff8e0", SCARF: "#fff3a8", "#1587a6": "#ffc93c",
          SHOE: "#ffffff", WHITE: "#fff6d0", IRIS: "#e0309a"}


def build() -> Model:
    figure = body() + head() + scarf() + ears()
    parts = [Part("playerMesh", figure), Part("superMesh", recoloured(figure, GOLDEN), hidden=True)]
    return Model("nuri", RIG, parts + nuri_effects.parts(), nuri_clips.CLIPS, SCALE, packed=True)
