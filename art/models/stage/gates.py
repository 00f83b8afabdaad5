"""What ends a stretch of course: the goal ring and the checkpoint gate. Both face +z and stand on y = 0."""
from palette import WHITE
from stage.kit import CHROME, DEEP_STEEL, GLOW, LASER, NAVY, PAD_YELLOW, SPRING_RED, PropRig, moves
from stage.pickups import gold_hoop
from toolkit.mesh import Mesh, join
from toolkit.motion import Clip
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, lathe, slab, star, tube

GOAL_RADIUS, GOAL_HEIGHT = 2.2, 3.2  # The goal ring's centre, which the game spins about y.
GATE_HALF_WIDTH, POST_HEIGHT, LASER_HEIGHT = 6.4, 3.8, 0.9


def goal_ring_model() -> Model:
    hoop = gold_hoop(GOAL_RADIUS, 0.34, 36)
    inner = slab(star((0, 0), GOAL_RADIUS * 0.72, 5, 0.45), 0.16, "#5ee0ff", 0.25)
    core = slab(star((0, 0), GOAL_RADIUS * 0.4, 5, 0.45), 0.2, WHITE, 0.2)
    sparks = join(ball((0, GOAL_RADIUS, 0), 0.22, WHITE, 8).placed(turn=(0, 0, 45 + 90 * i)) for i in range(4))
    ring = Part("goalRingMesh", hoop + inner + core + sparks, at=(0, GOAL_HEIGHT, 0))
    return Model("stage/goal_ring", None, [ring], [])


def post() -> Mesh:
    """A checkpoint post at x = 0, its lamp housing on top."""
    foot = lathe([(0, 0), (0.6, 0), (0.62, 0.18), (0.42, 0.36), (0, 0.36)], bands(NAVY, NAVY, DEEP_STEEL), 14)
    pole = tube([(0, 0.3, 0, 0.28), (0, POST_HEIGHT - 0.35, 0, 0.26)], bands(*[SPRING_RED, WHITE] * 3), 10, 3)
    emitter = ball((0, LASER_HEIGHT, 0), (0.3, 0.3, 0.3), CHROME, 10)
    cup = lathe([(0, -0.2), (0.34, -0.18), (0.42, 0.05), (0.3, 0.1), (0, 0.1)], DEEP_STEEL, 14)
    return foot + pole + emitter + cup.placed((0, POST_HEIGHT - 0.25, 0))


def flag_arm() -> Mesh:
    """A bar pointing up from its hinge, with a checkered pennant."""
    bar = tube([(0, 0, 0, 0.09), (0, 1.9, 0, 0.09)], CHROME, 8, 1)
    pennant = join(box((0.28 + 0.36 * (i % 2), 1.45 - 0.36 * (i // 2), 0), (0.18, 0.18, 0.05),
                       (NAVY, WHITE)[(i + i // 2) % 2], 6) for i in range(6))
    return bar + pennant + ball((0, 2.0, 0), 0.16, PAD_YELLOW, 8)


def checkpoint_model() -> Model:
    bones = {}
    for side, x in (("left", GATE_HALF_WIDTH), ("right", -GATE_HALF_WIDTH)):
        bones[f"pointMarker{side.title()}"] = (None, (x, 0, 0))
        bones[f"{side}Arm"] = (f"pointMarker{side.title()}", (x, POST_HEIGHT, 0))
        bones[f"{side}Lamp"] = (f"pointMarker{side.title()}", (x, POST_HEIGHT + 0.1, 0))
    bones["Laser"] = (None, (0, LASER_HEIGHT, 0))
    rig = PropRig(bones)
    # The arms lean in over the road while the gate waits, swing out and wave when it is passed, and end upright.
    lean = {"left": 1, "right": -1}
    rest = {f"{s}Arm_turn": (0, 0, 35 * lean[s]) for s in lean} | {f"{s}Lamp_size": (1, 1, 1) for s in lean}
    rest |= {f"{s}Lamp_turn": (0, 0, 0) for s in lean}

    def arms(roll: float, **extra) -> dict:
        return {f"{s}Arm_turn": (0, 0, roll * lean[s]) for s in lean} | extra

    pulse = {f"{s}Lamp_size": (1.2, 1.2, 1.2) for s in lean}
    spun = {f"{s}Lamp_turn": (0, 360, 0) for s in lean}
    active = moves(rest, {0: {}, 0.5: pulse}, loop=True)
    passed = moves(rest, {0: arms(-8), 0.5: arms(8)}, loop=True)
    checkpoint = moves(rest, {0: {}, 0.18: arms(-60, **pulse), 0.38: arms(25), 0.58: arms(-30, **spun),
                              0.8: arms(12), 1: arms(-8, **spun)})
    parts = []
    for side, x in (("left", GATE_HALF_WIDTH), ("right", -GATE_HALF_WIDTH)):
        parts.append(Part(f"{side}Post", post(), f"pointMarker{side.title()}", (x, 0, 0)))
        arm = flag_arm() if side == "left" else flag_arm().placed(scale=(-1, 1, 1))
        parts.append(Part(f"{side}Flag", arm, f"{side}Arm", (x, POST_HEIGHT, 0)))
        # Painted white, for the game to tint: the gate's colour while it waits, yellow once it is passed.
        lamp = ball((0, 0.2, 0), (0.34, 0.3, 0.34), WHITE, 12)
        parts.append(Part(f"{side}Light", lamp, f"{side}Lamp", (x, POST_HEIGHT + 0.1, 0)))
    beam = tube([(GATE_HALF_WIDTH - 0.3, 0, 0, 0.07), (0.3 - GATE_HALF_WIDTH, 0, 0, 0.07)],
                LASER, 8, 1)
    parts.append(Part("laser", beam, "Laser", (0, LASER_HEIGHT, 0), extras=dict(GLOW)))
    clips = [Clip("active", 0.8, active), Clip("checkpoint", 1.0, checkpoint, loop=False), Clip("passed", 1.6, passed)]
    return Model("stage/checkpoint", rig, parts, clips)
