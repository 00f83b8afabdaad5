"""The skeleton that all our primates share, and the controls that pose it."""
from dataclasses import dataclass, field
from math import sqrt

from mathutils import Matrix, Quaternion, Vector

from .mesh import Mesh, Point, other_side, rotation
from .motion import Clip, Pose, pose

# Angles are (pitch, yaw, roll) in degrees. Besides these, a pose places the wrists and ankles with `hand_l`, `hand_r`,
# `foot_l` and `foot_r` as (outwards, up, forward); limbs bend to fit, and stretch like rubber when they must.
NEUTRAL = pose(
    shift=(0, 0, 0),  # Moves the whole figure.
    yaw=0,  # Turns the whole figure.
    tumble=(0, 0, 0),  # Spins the whole figure about its chest.
    stretch=1,  # Squash and stretch, keeping the volume.
    hip=(0, 0, 0),  # Moves the body over planted hands and feet.
    lean=(0, 0, 0),  # Angles of the hips.
    bend=(0, 0, 0),  # Angles of the back.
    head=(0, 0, 0),  # Angles of the head, whatever the body below it does.
    elbows=0.6,  # How far the elbows point outwards.
    toes=0,  # Pitch of the feet.
    tail=(0, 0, 0, 0),  # How much each joint lifts.
    tail_sway=0,
    tail_twist=0,
    whirl=0,  # From 0 to 1, lengthens the tail into a rotor.
    tuft=0,  # Pitch of the hair.
    eyes=1,  # 0 is shut.
    grin=1, gasp=0, dazed=0,  # Expressions, each shown from 0.5 up.
)
EXPRESSIONS = {"Grin": "grin", "Gasp": "gasp", "Dazed": "dazed"}
# Placed by a control, turned by its "_turn".
PROPS = {"SpearBone": "spear", "BoomerangBone": "boomerang", "BallBone": "ball", "BoardBone": "board", "GemBone": "gem"}
TUCKED_AWAY = 0.4  # The scale that hides an expression inside the head.


@dataclass
class Transform:
    translation: Vector
    rotation: Quaternion = field(default_factory=Quaternion)
    scale: Vector = field(default_factory=lambda: Vector((1, 1, 1)))

    def matrix(self) -> Matrix:
        return Matrix.LocRotScale(self.translation, self.rotation, self.scale)


class Rig:
    """Bones by name, parents first. All are unrotated in the pose that the meshes are modelled in."""

    def __init__(self, joints: dict[str, tuple[str | None, Point]], rubber: bool = True):
        """Takes {bone: (parent, position)}; a bone whose name ends in L gets its twin. Without `rubber`, a limb
        that cannot reach its target points at it instead of stretching, which keeps its bones' lengths unkeyed."""
        self.parent, self.position, self.rubber = {}, {}, rubber
        for bone, (parent, (x, y, z)) in joints.items():
            self.parent[bone], self.position[bone] = parent, Vector((x, y, z))
            if bone.endswith("L"):
                self.parent[other_side(bone)], self.position[other_side(bone)] = other_side(parent), Vector((-x, y, z))

    def world(self, local: dict[str, Transform], bone: str | None) -> Matrix:
        """A bone's matrix in the model's space."""
        return self.world(local, self.parent[bone]) @ local[bone].matrix() if bone else Matrix()

    def solve(self, controls: Pose) -> dict[str, Transform]:
        """Every bone's transform relative to its parent."""
        local = {bone: Transform(at - self.position.get(self.parent[bone], Vector()))
                 for bone, at in self.position.items()}
        self._pose_trunk(local, controls)
        for side in "LR":
            self._pose_limbs(local, controls, side)
        self._pose_face(local, controls)
        self._pose_tail(local, controls)
        self._pose_scarf(local, controls)
        self._pose_root(local["ROOT"], controls)
        for bone, control in PROPS.items():
            if bone in local:
                local[bone] = Transform(Vector(controls[control]), rotation(controls[control + "_turn"]))
        return local

    def _pose_trunk(self, local: dict[str, Transform], controls: Pose) -> None:
        local["Hip"].translation += Vector(controls["hip"])
        local["Hip"].rotation = rotation(controls["lean"])
        local["Spine"].rotation = rotation(controls["bend"] * 0.7)
        local["Chest"].rotation = rotation(controls["bend"] * 0.3)
        local["Head"].rotation = self.world(local, "Neck").to_quaternion().inverted() @ rotation(controls["head"])

    def _pose_limbs(self, local: dict[str, Transform], controls: Pose, side: str) -> None:
        out, suffix = Vector((1 if side == "L" else -1, 1, 1)), "_" + side.lower()
        arm = [bone + side for bone in ("Arm", "Forearm", "Hand")]
        leg = [bone + side for bone in ("Thigh", "Shin", "Foot")]
        self._reach(local, arm, Vector(controls["hand" + suffix]) * out, 1,
                    Vector((controls["elbows"], -0.15, -0.25)) * out)
        self._reach(local, leg, Vector(controls["foot" + suffix]) * out, -1, Vector((0.35, 0, 0.1)) * out)
        flat = rotation((controls["toe" + suffix], 14 * out.x, 0))
        local[leg[2]].rotation = self.world(local, leg[1]).to_quaternion().inverted() @ flat

    def _reach(self, local: dict[str, Transform], limb: list[str], target: Vector, fold: int, bias: Vector) -> None:
        """Two-bone inverse kinematics. The joint folds backwards (1) or forwards (-1), pulled towards `bias`."""

        def hinge(direction: Vector) -> Vector:
            return direction.cross(Vector((fold, 0, 0)).cross(direction) + bias).normalized()

        def frame(direction: Vector, axis: Vector) -> Quaternion:
            along = direction.normalized()
            normal = along.cross(axis).normalized()
            return Matrix((along, normal.cross(along), normal)).transposed().to_quaternion()

        upper, lower = local[limb[1]].translation.copy(), local[limb[2]].translation.copy()
        start = self.world(local, limb[0]).translation
        aim, distance = (target - start).normalized(), (target - start).length
        rubber = max(1.0, distance / (upper.length + lower.length)) if self.rubber else 1.0
        a, b = upper.length * rubber, lower.length * rubber
        along = (a * a - b * b + distance * distance) / (2 * distance)
        joint = start + aim * along + hinge(aim).cross(aim) * sqrt(max(0.0, a * a - along * along))
        above = self.world(local, self.parent[limb[0]]).to_quaternion()
        for bone, child, rest, now in ((*limb[:2], upper, joint - start), (*limb[1:], lower, target - joint)):
            turn = frame(now, hinge(aim)) @ frame(rest, hinge((upper + lower).normalized())).inverted()
            local[bone].rotation, above = above.inverted() @ turn, turn
            local[child].translation = rest * rubber

    def _pose_face(self, local: dict[str, Transform], controls: Pose) -> None:
        openness = float(controls["eyes"])
        hidden = openness < 0.35 or controls["dazed"] >= 0.5
        local["Eyes"].scale = Vector((TUCKED_AWAY,) * 3 if hidden else (1, openness, 1))
        for bone, control in EXPRESSIONS.items():
            if bone in local and controls[control] < 0.5:
                local[bone].scale *= TUCKED_AWAY
        if "Tuft" in local:
            local["Tuft"].rotation = rotation((controls["tuft"], 0, 0))

    def _pose_tail(self, local: dict[str, Transform], controls: Pose) -> None:
        for bone, lift in zip((bone for bone in local if bone.startswith("Tail")), controls["tail"]):
            twist = rotation((0, 0, controls["tail_twist"] if bone == "Tail1" else 0))
            local[bone].rotation = rotation((lift, controls["tail_sway"], 0)) @ twist
            if bone != "Tail1":
                local[bone].translation *= 1 + 0.9 * float(controls["whirl"])
        if "Whirl" in local:
            local["Whirl"].scale *= max(0.01, float(controls["whirl"]))

    def _pose_scarf(self, local: dict[str, Transform], controls: Pose) -> None:
        """A chain of "Scarf" bones, modelled streaming straight back, that "scarf" lifts joint by joint."""
        for bone, lift in zip((bone for bone in local if bone.startswith("Scarf")), controls.get("scarf", ())):
            local[bone].rotation = rotation((lift, controls["scarf_sway"], 0))

    def _pose_root(self, root: Transform, controls: Pose) -> None:
        stretch = float(controls["stretch"])
        root.scale = Vector((stretch ** -0.5, stretch, stretch ** -0.5)) * float(controls.get("size", 1))
        pivot, facing = self.position["Chest"] * root.scale, rotation((0, controls["yaw"], 0))
        root.rotation = facing @ rotation(controls["tumble"])
        root.translation = Vector(controls["shift"]) + facing @ pivot - root.rotation @ pivot


@dataclass
class Part:
    """A node that is not a bone. With a mesh that has weights, it is skinned and lies at the model's root."""

    name: str
    mesh: Mesh | None = None
    bone: str | None = None
    at: Point = (0, 0, 0)  # In the model's space; a child lies at its parent's origin.
    hidden: bool = False
    child: "Part | None" = None
    extras: dict = field(default_factory=dict)  # Further settings for the game, such as "lit" and "outline".


@dataclass
class Model:
    name: str
    rig: Rig | None  # None for a rigid model, which has no clips either.
    parts: list[Part]
    clips: list[Clip]  # The first one's first frame is the pose of the model at rest.
    scale: float = 1  # Applied to everything on export.
    packed: bool = False  # Keeps each clip's keys in one buffer view, for models with many clips.
