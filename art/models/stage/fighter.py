"""The fighter robot: a barrel-chested walker with one wide eye and two big fists, that patrols, looks about,
squares up and punches. It faces +z."""
from palette import WHITE
from stage.kit import CHROME, DEEP_STEEL, NAVY, PAD_YELLOW, PropRig, moves
from toolkit.mesh import Mesh, join
from toolkit.motion import Clip, wave
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, tube

PAINT, PAINT_DARK, VISOR = "#3fbf6a", "#24864a", "#ff4a5a"
HIP, SHOULDER = 0.9, 1.75  # Heights of the hips and the shoulders.


def fist() -> Mesh:
    """A left fist at the end of its arm, which hangs from the shoulder at the origin."""
    arm = tube([(0, 0, 0, 0.12), (0.1, -0.45, 0, 0.11), (0.12, -0.75, 0.05, 0.11)], DEEP_STEEL, 6, 2)
    glove = box((0.12, -1.0, 0.05), (0.3, 0.28, 0.3), PAINT, 10) + box((0.12, -0.95, 0.33), (0.26, 0.08, 0.06),
                                                                        PAD_YELLOW, 6)
    return arm + glove


def leg() -> Mesh:
    """A left leg from the hip at the origin to a broad foot on the ground."""
    shin = tube([(0, 0, 0, 0.13), (0.02, -0.45, 0.02, 0.12), (0.02, -HIP + 0.2, 0, 0.13)], DEEP_STEEL, 6, 2)
    return shin + box((0.02, -HIP + 0.12, 0.1), (0.22, 0.12, 0.32), NAVY, 8)


def fighter_model() -> Model:
    torso = ball((0, 0.45, 0), (0.62, 0.6, 0.5), bands(PAINT_DARK, PAINT, PAINT, PAINT, PAINT_DARK), 16)
    belt = box((0, 0.05, 0), (0.55, 0.1, 0.45), PAD_YELLOW, 10)
    vents = join(box((x, 0.55, 0.47), (0.08, 0.14, 0.04), NAVY, 6) for x in (-0.22, 0.22))
    shoulders = join(ball((x, SHOULDER - HIP, 0), 0.24, CHROME, 10) for x in (0.66, -0.66))
    head = (box((0, 0.2, 0), (0.36, 0.26, 0.32), PAINT, 12) + box((0, 0.22, 0.3), (0.28, 0.09, 0.05), NAVY, 8)
            + ball((0, 0.22, 0.34), (0.12, 0.07, 0.04), VISOR, 8)
            + tube([(0.2, 0.45, 0, 0.03), (0.28, 0.75, -0.05, 0.03)], CHROME, 5, 1) + ball((0.28, 0.78, -0.05), 0.07,
                                                                                            VISOR, 6))
    joints = {"Body": (None, (0, HIP, 0)), "Head": ("Body", (0, SHOULDER + 0.1, 0)),
              "ArmL": ("Body", (0.7, SHOULDER - 0.05, 0)), "LegL": ("Body", (0.28, HIP - 0.05, 0)),
              "fighterHandL": ("ArmL", (0.82, SHOULDER - 1.05, 0.1))}
    rig = PropRig(joints)
    parts = [Part("body", torso + belt + vents + shoulders, "Body", (0, HIP, 0)),
             Part("head", head, "Head", (0, SHOULDER + 0.1, 0))]
    for side, sign in (("L", 1), ("R", -1)):
        def flip(mesh: Mesh) -> Mesh:
            return mesh if sign > 0 else mesh.placed(scale=(-1, 1, 1))
        parts += [Part(f"arm{side}", flip(fist()), f"Arm{side}", (sign * 0.7, SHOULDER - 0.05, 0)),
                  Part(f"leg{side}", flip(leg()), f"Leg{side}", (sign * 0.28, HIP - 0.05, 0))]
    bones = [bone for bone in rig.position if not bone.startswith("fighterHand")]
    rest = {f"{bone}_{key}": value for bone in bones for key, value in (("at", (0, 0, 0)), ("turn", (0, 0, 0)))}

    def pose(body=(0, 0, 0), lean=0.0, yaw=0.0, head=0.0, arms=(0.0, 0.0), legs=(0.0, 0.0), spread=0.0) -> dict:
        """Arms and legs swing forward by their angles (left, right); `spread` lifts the arms sideways."""
        return {"Body_at": body, "Body_turn": (lean, yaw, 0), "Head_turn": (0, head, 0),
                "ArmL_turn": (-arms[0], 0, -spread), "ArmR_turn": (-arms[1], 0, spread),
                "LegL_turn": (-legs[0], 0, 0), "LegR_turn": (-legs[1], 0, 0)}

    def walk(t: float) -> dict:
        swing = 28 * wave(t)
        return {**rest, **pose((0, 0.05 * abs(wave(t)), 0), 4, 4 * wave(t), arms=(-swing, swing), legs=(swing, -swing))}

    def idle(t: float) -> dict:
        return {**rest, **pose((0, 0.03 * wave(t), 0), arms=(6 + 3 * wave(t), 6 + 3 * wave(t)))}

    def threat(t: float) -> dict:
        bounce = 0.06 * abs(wave(t, 2))
        return {**rest, **pose((0, -0.1 + bounce, 0), 10, arms=(70 + 10 * wave(t, 2), 60 - 10 * wave(t, 2)),
                                spread=12, legs=(20, -15))}

    seek = moves(rest, {0: {}, 0.3: pose(head=50), 0.65: pose(head=-50), 1: {}})
    look = [moves(rest, {0: {}, 0.35: pose(yaw=sign * 50, head=sign * 30), 0.75: pose(yaw=sign * 50, head=sign * 30),
                         1: {}}) for sign in (1, -1)]
    turn = moves(rest, {0: {}, 0.5: pose((0, 0.15, 0), yaw=90, legs=(30, -10)), 1: pose(yaw=180)})
    attack = moves(rest, {0: {}, 0.3: pose((0, -0.05, -0.1), -8, yaw=25, arms=(20, 95)),
                          0.45: pose((0, -0.1, 0.35), 18, yaw=-30, arms=(95, 20), legs=(35, -25)),
                          0.7: pose((0, -0.1, 0.3), 14, yaw=-25, arms=(90, 20), legs=(35, -25)), 1: {}})
    success = moves(rest, {0: {}, 0.3: pose((0, 0.25, 0), arms=(150, 150), spread=20), 0.6: pose(arms=(40, 40)),
                           0.8: pose((0, 0.2, 0), arms=(150, 150), spread=20), 1: {}})
    destroy = moves(rest, {0: {}, 0.25: pose((0, 0.5, -0.4), -30, arms=(120, 120), spread=40, legs=(40, 20)),
                           0.6: pose((0, -0.3, -0.8), -80, arms=(150, 140), spread=50, legs=(70, 40)),
                           1: pose((0, -0.6, -1.0), -88, arms=(160, 150), spread=60, legs=(80, 70))})
    steps = ((0, "Footstep"), (0.5, "Footstep"))
    clips = [Clip("idle", 2, idle), Clip("walk", 0.8, walk, events=steps), Clip("seek", 1.4, seek, loop=False),
             Clip("look_0", 1.6, look[0], loop=False), Clip("look_1", 1.6, look[1], loop=False),
             Clip("turn", 0.6, turn, loop=False, events=((1, "WalkTurn"),)), Clip("threat", 0.8, threat),
             Clip("attack", 0.8, attack, loop=False, events=((0.35, "Punch"), (0.45, "HitPlayer"))),
             Clip("attack_success", 1.2, success, loop=False),
             Clip("destroy", 0.9, destroy, loop=False, events=((0.95, "Land"),))]
    return Model("stage/fighter", rig, parts, clips)
