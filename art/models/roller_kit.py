"""What the two rolling friends share: their skeleton, limbs, eyes, ball form and effect anchors.

They are modelled 4.5 tall, like a runner figure, and scaled on export to the 3D courses' 1.5.
"""
from mathutils import Vector

from anatomy import ARM, LEG, cross_eye, hand, limb
from palette import INK, THROAT, TONGUE, WHITE
from toolkit.decals import Canvas
from toolkit.mesh import Mesh, Point, blend, join, rotation
from toolkit.motion import Pose
from toolkit.rig import Model, Part, Rig, Transform
from toolkit.shapes import ball, oval, spline, stroke

SCALE = 1 / 3
HEAD = (0, 3.2, 0.08)  # The middle of the skull.
BALL = (0, 1.6, 0)  # The middle of the ball form, which touches the ground.
BALL_RADIUS = 1.6
TORSO = [(0, 0.95), (0.5, 1.02), (0.72, 1.3), (0.77, 1.62), (0.69, 1.95), (0.52, 2.25), (0.3, 2.5)]
TORSO_DEPTH = (1, 1, 0.92)
TORSO_SKIN = blend(("Hip", (0, 1.25, 0)), ("Spine", (0, 1.7, 0)), ("Chest", (0, 2.2, 0)))
ANCHORS = {  # Empty nodes where the hero's effects play, in the model's space.
    "RunningDust": (0, 0.1, -0.5),
    "SpeedLines": (0, 2.2, 0),
    "ChargeDashDust": (0, 0.1, -1.7),
    "DropEffect": (0, 0, 0),
    "HomingTrailContainer": BALL,
    "ShieldObject": (0, 2.2, 0),
}


class RollerRig(Rig):
    """The primates' skeleton with ears and a ball. Poses add `ears` (their pitch), `spin` (the ball's, in degrees)
    and `squash` (the ball's height over its width), and `scarf` (the pitch of what streams from the neck)."""

    def solve(self, controls: Pose) -> dict[str, Transform]:
        local = super().solve(controls)
        for side in "LR":
            local["Ear" + side].rotation = rotation((controls["ears"], 0, 0))
        if "Scarf" in local:  # Like the head, it keeps its angle whatever the back does.
            back = local["Hip"].rotation @ local["Spine"].rotation @ local["Chest"].rotation
            local["Scarf"].rotation = back.inverted() @ rotation((controls["scarf"], controls["tail_sway"] * 0.5, 0))
        squash = float(controls["squash"])
        local["Ball"].rotation = rotation((controls["spin"], 0, 0))
        local["Ball"].scale = Vector((squash ** -0.5, squash, squash ** -0.5))
        local["Ball"].translation.y = BALL[1] * squash
        return local


def skeleton(tail: list[Point], ear: Point, scarf: Point | None = None) -> RollerRig:
    """The skeleton, with four tail bones where given, an ear's root and where a scarf's ends leave the neck."""
    joints = {
        "ROOT": (None, (0, 0, 0)),
        "Hip": ("ROOT", (0, 1.25, 0)),
        "Spine": ("Hip", (0, 1.6, 0)),
        "Chest": ("Spine", (0, 1.95, 0)),
        "Neck": ("Chest", (0, 2.3, 0)),
        "Head": ("Neck", (0, 2.45, 0)),
        "Eyes": ("Head", (0, HEAD[1] + 0.1, 0)),
        "Grin": ("Head", HEAD),
        "Gasp": ("Head", HEAD),
        "Dazed": ("Head", HEAD),
        "EarL": ("Head", ear),
        "ArmL": ("Chest", (0.55, 2.12, 0)),
        "ForearmL": ("ArmL", (0.82, 1.7, 0)),
        "HandL": ("ForearmL", (1.05, 1.3, 0)),
        "ThighL": ("Hip", (0.34, 1.2, 0)),
        "ShinL": ("ThighL", (0.37, 0.72, 0)),
        "FootL": ("ShinL", (0.39, 0.24, 0)),
        "Ball": (None, BALL),
    }
    if scarf:
        joints["Scarf"] = ("Chest", scarf)
    for i, at in enumerate(tail):
        joints[f"Tail{i + 1}"] = ("Hip" if i == 0 else f"Tail{i}", at)
    return RollerRig(joints)


def limbs(rig: Rig, fur: str, paw: str, foot: Mesh) -> Mesh:
    """Both arms and legs; `foot` is the left foot, modelled about its ankle."""
    side = (limb(rig, ARM, (0.2, 0.18, 0.17, 0.19, 0.2), fur, 8, 1) + hand(rig, 0.32, paw, 9)
            + limb(rig, LEG, (0.3, 0.26, 0.21, 0.21, 0.22), fur, 8, 1)
            + foot.placed(rig.position["FootL"]).bound("FootL"))
    return side.paired()


def eyes(face: Canvas, at: Vector, radii: Point, iris: str) -> Mesh:
    """Both eyes, big and glossy, with the glints on the same side as if from one sun."""
    pupil = at + Vector((-0.03, -0.02))
    eye = (face.draw(oval(at + Vector((0, 0.02)), (radii[0] + 0.035, radii[1] + 0.04), 18), INK, 3)
           + face.draw(oval(at, radii, 18), WHITE, 4)
           + face.draw(oval(pupil, (radii[0] * 0.72, radii[1] * 0.72), 16), iris, 5)
           + face.draw(oval(pupil + Vector((0, 0.02)), (radii[0] * 0.5, radii[1] * 0.52), 14), "#20130c", 6))
    glints = join(face.draw(oval((x - 0.07, pupil.y + radii[1] * 0.35), (0.08, 0.095), 8), WHITE, 7)
                  + face.draw(oval((x + 0.07, pupil.y - radii[1] * 0.3), (0.04, 0.04), 6), WHITE, 7)
                  for x in (-pupil.x, pupil.x))
    return eye.paired() + glints


def mouths(snout: Canvas, centre: float, width: float, skin: str) -> dict[str, Mesh]:
    """A smile that is always there, an open grin and a gasp, drawn on the snout about the height `centre`."""
    w, y = width, centre
    smile = [(-w, y + 0.1), (-w * 0.55, y - 0.02), (0, y - 0.06), (w * 0.55, y - 0.02), (w, y + 0.1)]
    jaw = spline([(w * 0.8, y + 0.04), (w * 0.6, y - 0.22), (0, y - 0.32), (-w * 0.6, y - 0.22), (-w * 0.8, y + 0.04)],
                 2)
    grin = (snout.draw(smile[1:-1] + jaw, THROAT, 1.2) + snout.draw(oval((0, y - 0.24), (w * 0.38, 0.06), 8), TONGUE, 2)
            + snout.draw([(-w * 0.45, y - 0.04), (0, y - 0.07), (w * 0.45, y - 0.04), (w * 0.36, y - 0.12),
                          (-w * 0.36, y - 0.12)], WHITE, 2))
    gasp = (snout.draw(oval((0, y - 0.1), (w * 0.9, 0.2), 12), skin, 2.2)
            + snout.draw(oval((0, y - 0.13), (w * 0.36, 0.17), 12), THROAT, 3.2)
            + snout.draw(oval((0, y - 0.24), (w * 0.22, 0.06), 8), TONGUE, 4))
    return {"fixed": snout.draw(stroke(smile, 0.06), INK, 1), "Grin": grin, "Gasp": gasp}


def dazed(face: Canvas, at: Vector, skin: str) -> Mesh:
    """The shut, crossed eyes of a hero who has been knocked out."""
    return (face.draw(oval(at, (0.3, 0.25), 10), skin, 3.5) + cross_eye(face, at, 0.19, 5)).paired()


def head_layers(layers: dict[str, Mesh]) -> Mesh:
    """Places meshes modelled about the skull's middle and binds each to its bone."""
    return join(mesh.placed(HEAD).bound(bone) for bone, mesh in layers.items())


def model(name: str, rig: Rig, body: Mesh, ball_form: Mesh, clips: list) -> Model:
    """The hero: `PlayerSkin` standing, `ChargeDashBall` rolled up (hidden), and the effect anchors."""
    parts = [Part("PlayerSkin", body), Part("ChargeDashBall", ball_form.placed(BALL).bound("Ball"), hidden=True)]
    parts += [Part(anchor, at=at) for anchor, at in ANCHORS.items()]
    return Model(name, rig, parts, clips, SCALE)


def ball_shell(colours: object, sides: int = 28) -> Mesh:
    """The ball form's sphere, whose bands run across the rolling direction so that a roll shows."""
    return ball((0, 0, 0), BALL_RADIUS, colours, sides, (0, 0, 90))
