"""The hero: a small ginger monkey with a big head, a flame of a forelock and a cream-tipped tail."""
from math import atan2, cos, pi, sin

from mathutils import Vector

import back_items
import hats
import monkey_clips
from anatomy import ARM, LEG, cross_eye, hand, limb, tail
from palette import INK, THROAT, TONGUE, WHITE
from toolkit.decals import Canvas
from toolkit.mesh import Mesh, blend, join
from toolkit.rig import Model, Part, Rig
from toolkit.shapes import ball, bands, lathe, oval, spline, stroke, symmetric, tube

FUR = "#d9772a"
DARK_FUR = "#9c4517"
SKIN = "#ffe0b0"
BLUSH = "#ffab8f"
IRIS = "#2fa35a"

HEAD = (0, 3.34, 0.05)  # The middle of the skull, and the origin of the hats.
BACK = (0, 1.9, -0.48)  # The origin of the back items.
EYE = Vector((0.37, 0.07))
TORSO = [(0, 1.02), (0.38, 1.1), (0.58, 1.36), (0.6, 1.65), (0.53, 1.98), (0.43, 2.28), (0.26, 2.55)]
TORSO_DEPTH = (1, 1, 0.9)
TORSO_SKIN = blend(("Hip", (0, 1.25, 0)), ("Spine", (0, 1.75, 0)), ("Chest", (0, 2.25, 0)))

RIG = Rig({
    "ROOT": (None, (0, 0, 0)),
    "Hip": ("ROOT", (0, 1.3, 0)),
    "Spine": ("Hip", (0, 1.55, 0)),
    "Chest": ("Spine", (0, 2.0, 0)),
    "Neck": ("Chest", (0, 2.35, 0)),
    "Head": ("Neck", (0, 2.5, 0)),
    "Eyes": ("Head", (0, HEAD[1] + EYE.y, 0)),
    "Grin": ("Head", HEAD),
    "Gasp": ("Head", HEAD),
    "Dazed": ("Head", HEAD),
    "Tuft": ("Head", (0, 4.2, 0.2)),
    "ArmL": ("Chest", (0.42, 2.17, 0)),
    "ForearmL": ("ArmL", (0.72, 1.65, 0)),
    "HandL": ("ForearmL", (1.0, 1.16, 0)),
    "ThighL": ("Hip", (0.3, 1.25, 0)),
    "ShinL": ("ThighL", (0.33, 0.73, 0)),
    "FootL": ("ShinL", (0.36, 0.22, 0)),
    "Tail1": ("Hip", (0, 1.25, -0.4)),
    "Tail2": ("Tail1", (0, 1.25, -0.9)),
    "Tail3": ("Tail2", (0, 1.25, -1.4)),
    "Tail4": ("Tail3", (0, 1.25, -1.9)),
    "Whirl": ("Tail3", (0, 1.25, -1.4)),
})


def skull(sides: int) -> Mesh:
    """Wider at the cheeks than at the crown."""
    return ball((0, 0, 0), (1.1, 0.98, 0.96), FUR, sides).warped(lambda p: (p.x * (1 - 0.1 * p.y), p.y, p.z))


def muzzle(sides: int) -> Mesh:
    return ball((0, 0, 0), (0.68, 0.5, 0.43), SKIN, sides, (90, 0, 0)).placed((0, -0.49, 0.6))


def eyes(face: Canvas) -> Mesh:
    """Both eyes. Their glints are on the same side, as if from one sun."""
    pupil = EYE + Vector((-0.035, -0.01))
    eye = (face.draw(oval(EYE + Vector((0.005, 0.02)), (0.275, 0.365), 16), INK, 3)
           + face.draw(oval(EYE, (0.245, 0.325), 16), WHITE, 4)
           + face.draw(oval(pupil, (0.18, 0.24), 14), IRIS, 5)
           + face.draw(oval(pupil + Vector((0, 0.02)), (0.13, 0.18), 12), "#20130c", 6))
    glints = join(face.draw(oval((x - 0.06, pupil.y + 0.11), (0.065, 0.075), 8), WHITE, 7)
                  + face.draw(oval((x + 0.065, pupil.y - 0.1), (0.033, 0.033), 6), WHITE, 7)
                  for x in (-pupil.x, pupil.x))
    return eye.paired() + glints


def head() -> Mesh:
    face, snout = Canvas(skull(64)), Canvas(muzzle(48), 0.14)
    mask = symmetric([(0, 0.42), (0.17, 0.6), (0.44, 0.66), (0.69, 0.46), (0.77, 0.08), (0.88, -0.2), (0.83, -0.48),
                      (0.5, -0.7), (0, -0.66)])
    smile = [(-0.47, -0.4), (-0.27, -0.5), (0, -0.535), (0.27, -0.5), (0.47, -0.4)]
    side = (face.draw(stroke([(0.2, 0.52), (0.39, 0.58), (0.57, 0.49)], 0.085), DARK_FUR, 2.5)
            + face.draw(oval((0.71, -0.28), (0.11, 0.085), 8), BLUSH, 2.5)
            + face.draw(stroke([(0.18, 0), (0.37, 0.15), (0.56, 0)], 0.09, 3), INK, 2))
    fixed = (skull(22) + muzzle(14) + face.draw(spline(mask, 2, closed=True), SKIN) + side.paired()
             + snout.draw(spline(symmetric([(0, -0.2), (0.12, -0.225), (0, -0.35)]), 3, closed=True), DARK_FUR, 2)
             + snout.draw(stroke(smile, 0.055), INK, 1))
    jaw = spline([(0.43, -0.43), (0.3, -0.68), (0, -0.8), (-0.3, -0.68), (-0.43, -0.43)], 2)
    grin = (snout.draw(smile[1:-1] + jaw, THROAT, 1.2) + snout.draw(oval((0, -0.715), (0.18, 0.068), 8), TONGUE, 2)
            + snout.draw([(-0.2, -0.525), (0, -0.545), (0.2, -0.525), (0.16, -0.6), (0, -0.61), (-0.16, -0.6)],
                         WHITE, 2))
    gasp = (snout.draw(oval((0, -0.55), (0.52, 0.2), 12), SKIN, 2.2)
            + snout.draw(oval((0, -0.6), (0.2, 0.2), 12), THROAT, 3.2)
            + snout.draw(oval((0, -0.71), (0.12, 0.065), 8), TONGUE, 4))
    dazed = (face.draw(oval(EYE, (0.25, 0.2), 8), SKIN, 3.5) + cross_eye(face, EYE, 0.17, 5)).paired()
    layers = {"Head": fixed, "Eyes": eyes(face), "Grin": grin, "Gasp": gasp, "Dazed": dazed}
    return join(mesh.placed(HEAD).bound(bone) for bone, mesh in layers.items())


def ears() -> Mesh:
    dish = lathe([(0, -0.14), (0.34, -0.1), (0.45, 0.03), (0.4, 0.13), (0.3, 0.12), (0, 0.03)],
                 bands(FUR, FUR, FUR, FUR, BLUSH), 16)
    return dish.placed((1.3, -0.02, -0.02), (90, 22, 0)).placed(HEAD).bound("Head").paired()


def forelock() -> Mesh:
    locks = ([(0, 0.8, 0.3, 0.2), (0.02, 1.15, 0.3, 0.2), (0.1, 1.4, 0.46, 0.11), (0.22, 1.42, 0.74, 0)],
             [(-0.1, 0.8, 0.1, 0.18), (-0.2, 1.12, 0.03, 0.16), (-0.42, 1.36, 0.1, 0)],
             [(0.1, 0.8, -0.05, 0.18), (0.18, 1.08, -0.18, 0.14), (0.38, 1.22, -0.4, 0)])
    return join(tube(lock, DARK_FUR, 6) for lock in locks).placed(HEAD).bound("Tuft")


def body() -> Mesh:
    torso = lathe(TORSO, FUR, 14).placed(scale=TORSO_DEPTH)
    front = Canvas(lathe(spline(TORSO, 3), FUR, 48).placed(scale=TORSO_DEPTH), 0.16)
    belly = front.draw(oval((0, 1.72), (0.36, 0.42), 16), SKIN, 1.6)
    foot = (ball((0.36, 0.17, 0.17), (0.26, 0.18, 0.42), SKIN, 10)
            + join(ball((0.36 + x, 0.12, z), (0.11, 0.12, 0.15), SKIN, 6)
                   for x, z in ((-0.16, 0.47), (0, 0.54), (0.15, 0.47))))
    side = (limb(RIG, ARM, (0.17, 0.15, 0.145, 0.16, 0.17), FUR, 8, 1) + hand(RIG, 0.29, SKIN, 9)
            + limb(RIG, LEG, (0.26, 0.22, 0.17, 0.17, 0.18), FUR, 8, 1) + foot.bound("FootL"))
    curl = [(0, 1.25, -0.35, 0.12), (0, 1.25, -0.9, 0.105), (0, 1.25, -1.4, 0.105), (0, 1.25, -1.95, 0.11),
            (0, 1.14, -2.35, 0.125), (0, 0.82, -2.42, 0.14), (0, 0.68, -2.16, 0.15), (0, 0.85, -1.98, 0.11)]
    return (torso + belly).bound(TORSO_SKIN) + side.paired() + tail(RIG, curl, bands(*[FUR] * 15, SKIN), 6, 3)


def whirl() -> Mesh:
    """The streaks of air round the tail's tip in a glide; at other times they shrink into the tail."""
    arc = [(1.3 * cos(a), 1.3 * sin(a), -1.15, radius) for a, radius in ((0, 0), (0.6, 0.07), (1.2, 0.11), (1.8, 0.12))]
    streak = tube(arc, WHITE, 4)
    return (streak + streak.placed(turn=(0, 0, 180))).placed(RIG.position["Whirl"]).bound("Whirl")


def shirt() -> Mesh:
    """The picture spans the chest from side to side and is mirrored on the back; sleeves use its upper edges."""
    hem, collar = 1.27, 2.5
    profile = [(0.5, hem + 0.02), (0.63, hem), (0.665, 1.42), (0.665, 1.66), (0.6, 1.99), (0.5, 2.3), (0.33, collar)]
    trunk = lathe(profile, WHITE, 16).placed(scale=TORSO_DEPTH).mapped(
        lambda p: (0.5 + atan2(p.x, abs(p.z)) / pi, (collar - p.y) / (collar - hem)))
    sleeve = lathe([(0.12, -0.4), (0.235, -0.42), (0.24, -0.2), (0.23, 0.03), (0.15, 0.18), (0, 0.23)], WHITE, 8)
    sleeve = sleeve.mapped(lambda p: (0.16 + atan2(p.z, abs(p.x)) / pi * 0.32, (0.24 - p.y) * 0.8))
    return trunk.bound(TORSO_SKIN) + sleeve.placed(RIG.position["ArmL"], (0, 0, 30)).bound("ArmL").paired()


def slots(items: dict, bone: str, at: tuple) -> list[Part]:
    """One numbered node for each outfit item, holding that item."""
    return [Part(str(index), bone=bone, at=at, child=Part(name, make(), hidden=True))
            for index, (name, make) in enumerate(items.items())]


def build() -> Model:
    parts = [Part("HeroBody_LP", body() + head() + whirl()), Part("Usi", ears()), Part("Kosa", forelock()),
             Part("custom_Majica", shirt(), hidden=True)]
    parts += slots(hats.HATS, "Head", HEAD) + slots(back_items.BACK_ITEMS, "Spine", BACK)
    parts += [Part(name, make(), hidden=True) for name, make in back_items.WING_POSES.items()]
    return Model("monkey", RIG, parts, monkey_clips.CLIPS)
