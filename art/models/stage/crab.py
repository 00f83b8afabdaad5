"""The crab robot: a squat shell on six legs that scuttles sideways, snaps its claws and fires two missiles from the
pods on its back. It faces +z and walks along x."""
from palette import WHITE
from stage.kit import CHROME, DEEP_STEEL, NAVY, PAD_YELLOW, PropRig, moves
from toolkit.mesh import Mesh, join
from toolkit.motion import Clip, wave
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, lathe, tube

SHELL, SHELL_DARK, GLOW_EYE = "#ff7a2f", "#c9501c", "#7ff7ff"
BODY_HEIGHT = 1.02  # The middle of the shell; the feet rest on y = 0.
LEGS = ((0.75, 0.45), (0.95, 0.0), (0.75, -0.45))  # Hips on the left side, (outwards, forward).


def claw() -> Mesh:
    """A left claw on its arm, reaching forward from the shoulder at the origin."""
    arm = tube([(0, 0, 0, 0.12), (0.25, -0.15, 0.45, 0.12), (0.2, -0.1, 0.8, 0.14)], DEEP_STEEL, 6, 2)
    palm = ball((0.2, -0.1, 0.95), (0.28, 0.22, 0.3), SHELL, 10)
    upper = ball((0.12, 0.0, 1.3), (0.1, 0.12, 0.32), SHELL, 8, (-15, 0, 0))
    lower = ball((0.28, -0.18, 1.25), (0.1, 0.1, 0.26), SHELL_DARK, 8, (15, 0, 0))
    return arm + palm + upper + lower


def leg() -> Mesh:
    """A left leg from its hip at the origin, bent at the knee to a pointed foot."""
    return tube([(0, 0, 0, 0.09), (0.45, 0.3, 0, 0.08), (0.7, -0.95, 0, 0.04), (0.72, -1.0, 0, 0)],
                bands(DEEP_STEEL, DEEP_STEEL, NAVY, NAVY, CHROME), 6, 2)


def crab_model() -> Model:
    shell = ball((0, 0, 0), (0.95, 0.5, 0.75), bands(SHELL_DARK, SHELL, SHELL, SHELL, PAD_YELLOW, SHELL), 18)
    belly = box((0, -0.3, 0), (0.7, 0.15, 0.55), NAVY, 10)
    rivets = join(ball((x, 0.3, z), 0.07, CHROME, 6) for x in (-0.5, 0.5) for z in (-0.35, 0.35))
    stalk = tube([(0, 0, 0, 0.06), (0, 0.45, 0.05, 0.06)], CHROME, 6, 1)
    eye = stalk + ball((0, 0.55, 0.08), 0.18, WHITE, 10) + ball((0, 0.57, 0.22), (0.1, 0.1, 0.06), GLOW_EYE, 8)
    pod = (box((0, 0.15, 0), (0.22, 0.18, 0.4), NAVY, 10)
           + lathe([(0, -0.35), (0.13, -0.3), (0.13, 0.3), (0, 0.5)], bands(WHITE, "#ff3b4f"), 8)
           .placed((0, 0.4, 0.05), (90, 0, 0)))
    joints = {"Body": (None, (0, BODY_HEIGHT, 0)), "EyeL": ("Body", (0.3, BODY_HEIGHT + 0.35, 0.45)),
              "ClawL": ("Body", (0.8, BODY_HEIGHT - 0.1, 0.45)), "PodL": ("Body", (0.45, BODY_HEIGHT + 0.4, -0.3)),
              "missilePointL": ("PodL", (0.45, BODY_HEIGHT + 0.8, 0.2))}
    for i, (x, z) in enumerate(LEGS):
        joints[f"Leg{i + 1}L"] = ("Body", (x, BODY_HEIGHT - 0.05, z))
    rig = PropRig(joints)
    sides = (("L", 1), ("R", -1))

    def mirrored(mesh: Mesh, sign: int) -> Mesh:
        return mesh if sign > 0 else mesh.placed(scale=(-1, 1, 1))

    parts = [Part("shell", shell + belly + rivets, "Body", (0, BODY_HEIGHT, 0))]
    for side, sign in sides:
        def at(bone: str) -> tuple:
            x, y, z = joints[bone + "L"][1]
            return sign * x, y, z
        parts += [Part(f"eye{side}", mirrored(eye, sign), f"Eye{side}", at("Eye")),
                  Part(f"claw{side}", mirrored(claw(), sign), f"Claw{side}", at("Claw")),
                  Part(f"pod{side}", mirrored(pod, sign), f"Pod{side}", at("Pod"))]
        parts += [Part(f"leg{i + 1}{side}", mirrored(leg(), sign), f"Leg{i + 1}{side}", at(f"Leg{i + 1}"))
                  for i in range(len(LEGS))]
    bones = list(rig.position)
    rest = {f"{bone}_{key}": value for bone in bones for key, value in (("at", (0, 0, 0)), ("turn", (0, 0, 0)))}

    def pose(body=(0, 0, 0), tilt=0.0, claws=0.0, snap=0.0, eyes=0.0, pods=0.0, legs=(0.0,) * 6) -> dict:
        """Claws lift by `claws` degrees and open by `snap`; eyes look round by `eyes`; pods tip up by `pods`; each
        leg (left 1 to 3, then right) lifts by its share."""
        result = {"Body_at": body, "Body_turn": (0, 0, tilt)}
        for side, sign in sides:
            result[f"Claw{side}_turn"] = (-claws + snap * wave(0.25), sign * 10 * snap, 0)
            result[f"Eye{side}_turn"] = (0, eyes, 0)
            result[f"Pod{side}_turn"] = (-pods, 0, 0)
            for i in range(3):
                lift = legs[i if sign > 0 else i + 3]
                result[f"Leg{i + 1}{side}_turn"] = (0, 0, -sign * 25 * lift)
        return result

    def walk(direction: int):
        def motion(t: float) -> dict:
            a, b = max(0.0, wave(t)), max(0.0, -wave(t))
            return {**rest, **pose((direction * 0.05 * wave(t, 2), 0.04 * abs(wave(t)), 0), direction * 3 * wave(t),
                                   claws=10, legs=(a, b, a, b, a, b))}
        return motion

    def idle(t: float) -> dict:
        return {**rest, **pose((0, 0.03 * wave(t), 0), claws=8 + 6 * wave(t, 2), snap=max(0.0, wave(t, 2, 0.1)))}

    def seek(t: float) -> dict:
        return {**rest, **pose(eyes=40 * wave(t), claws=5)}

    excite = moves(rest, {0: {}, 0.2: pose((0, -0.15, 0), claws=20), 0.45: pose((0, 0.5, 0), claws=70, snap=1),
                          0.7: pose((0, 0, 0), claws=60, snap=0), 1: pose(claws=15)})
    attack = moves(rest, {0: {}, 0.2: pose(pods=40, claws=20), 0.5: pose((0, -0.1, -0.1), pods=48, claws=25),
                          0.62: pose(pods=40, claws=20), 1: {}})
    perform = moves(rest, {0: {}, 0.25: pose((0, 0.1, 0), -12, claws=80, snap=1),
                           0.5: pose((0, 0.1, 0), 12, claws=80, snap=0), 0.75: pose((0, 0.1, 0), -12, claws=80, snap=1),
                           1: {}})
    steps = ((0, "Footstep"), (0.5, "Footstep"))
    clips = [Clip("idle", 1.2, idle), Clip("walk_right", 0.5, walk(-1), events=steps),
             Clip("walk_left", 0.5, walk(1), events=steps), Clip("seek", 1.2, seek, events=((0, "Seek"),)),
             Clip("excite", 0.8, excite, loop=False, events=((0, "Excite"),)),
             Clip("attack", 1.0, attack, loop=False, events=((0.2, "SpawnMissile"), (0.5, "Shot"))),
             Clip("perform", 1.2, perform, loop=False, events=((0, "Perform"),))]
    return Model("stage/crab", rig, parts, clips)
