"""Things that switch or hurt: the floor switch, the flame vent and the bomb. Each stands on y = 0."""
from mathutils import Matrix, Vector

from palette import BANANA, BERRY, MANGO, WHITE
from stage.kit import CHROME, DEEP_STEEL, GLOW, NAVY, PAD_YELLOW, SPRING_RED, PropRig, moves
from toolkit.mesh import Mesh, join
from toolkit.motion import Clip, wave
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, hoop, lathe, tube

SWITCH_RADIUS, BUTTON_TRAVEL = 1.0, 0.22
VENT_RADIUS, FLAME_HEIGHT = 0.7, 3.2
BOMB_RADIUS = 0.6
HOT = "#ff6a1f"


def switch_model() -> Model:
    r = SWITCH_RADIUS
    plate = lathe([(0, 0), (r * 1.3, 0), (r * 1.35, 0.1), (r * 1.2, 0.2), (r * 1.05, 0.22), (0, 0.22)],
                  bands(NAVY, NAVY, DEEP_STEEL), 22)
    button = lathe([(0, 0), (r * 0.85, 0), (r * 0.88, 0.25), (r * 0.8, 0.36), (r * 0.4, 0.4), (0, 0.4)],
                   bands(SPRING_RED, SPRING_RED, SPRING_RED, WHITE, SPRING_RED), 20)
    # Painted white, for the game to tint: cyan while the switch is on, yellow while it is off.
    light = hoop(r * 1.03, 0.07, WHITE, 22).placed((0, 0.24, 0))
    rig = PropRig({"Plate": (None, (0, 0, 0)), "Button": ("Plate", (0, 0.2, 0))})
    rest = {"Button_at": (0, 0, 0), "Button_size": (1, 1, 1)}
    down = {"Button_at": (0, -BUTTON_TRAVEL, 0), "Button_size": (1, 1, 1)}
    press = moves(rest, {0: {}, 0.4: {"Button_at": (0, -BUTTON_TRAVEL * 1.2, 0), "Button_size": (1.08, 0.8, 1.08)},
                         1: down})
    release = moves(rest, {0: down, 0.45: {"Button_at": (0, 0.06, 0), "Button_size": (0.96, 1.1, 0.96)}, 1: {}})
    parts = [Part("switchPlate", plate, "Plate"), Part("switchLight", light, "Plate", extras={"lit": False}),
             Part("switchButton", button, "Button", (0, 0.2, 0))]
    clips = [Clip("off", 1, moves(rest, {0: {}, 1: {}})), Clip("on", 0.25, press, loop=False),
             Clip("release", 0.3, release, loop=False)]
    return Model("stage/switch", rig, parts, clips)


def tongue(height: float, radius: float, colours: tuple[str, ...]) -> Mesh:
    """A licking flame rising from the origin, bulging low and twisting to a bent tip."""
    heights = [0, 0.1, 0.24, 0.42, 0.62, 0.82, 1]
    widths = [0.7, 1.3, 1.35, 1.05, 0.62, 0.3, 0]
    jet = lathe([(w * radius, h * height) for w, h in zip(widths, heights)], bands(*colours[::-1]), 12)

    def lick(p: Vector) -> Vector:
        up = p.y / height
        twist = Matrix.Rotation(2.2 * up, 3, "Y")
        return twist @ Vector((p.x + radius * 0.9 * up * up, p.y, p.z))

    return jet.warped(lick)


def flame_model() -> Model:
    r = VENT_RADIUS
    vent = lathe([(0, 0), (r * 1.4, 0), (r * 1.4, 0.15), (r, 0.3), (r, 0.55), (r * 0.7, 0.55), (r * 0.6, 0.35),
                  (0, 0.35)], bands(DEEP_STEEL, DEEP_STEEL, NAVY, PAD_YELLOW, PAD_YELLOW, "#1c1c2e"), 16)
    stripes = ball((r * 1.02, 0.42, 0), (0.06, 0.1, 0.18), NAVY, 6).around(6)
    fire = tongue(FLAME_HEIGHT, r * 0.95, (BERRY, HOT, HOT, MANGO, BANANA))
    fire += join(tongue(FLAME_HEIGHT * 0.62, r * 0.5, (BERRY, HOT, MANGO, BANANA)).placed((r * 0.8, 0, 0), (0, 0, 18))
                 .placed(turn=(0, 120 * i + 40, 0)) for i in range(3))
    core = tongue(FLAME_HEIGHT * 0.5, r * 0.5, ("#fff6c2",)).placed((0, 0.05, 0))
    rig = PropRig({"Vent": (None, (0, 0, 0)), "Fire": ("Vent", (0, 0.45, 0))})
    out = (0.01, 0.01, 0.01)
    rest = {"Fire_size": out, "Fire_turn": (0, 0, 0)}

    def burn(t: float) -> dict:
        """The jet licks up and down and twists as it roars."""
        return {"Fire_size": (1 + 0.08 * wave(t, 3), 1 + 0.12 * wave(t, 2, 0.25), 1 + 0.08 * wave(t, 3, 0.5)),
                "Fire_turn": (0, 60 * t, 4 * wave(t))}

    burst = moves(rest, {0: {}, 0.45: {"Fire_size": (1.2, 1.3, 1.2)}, 1: {"Fire_size": (1, 1, 1)}})
    douse = moves(rest, {0: {"Fire_size": (1, 1, 1)}, 0.3: {"Fire_size": (1.15, 0.6, 1.15)}, 1: {}})
    parts = [Part("vent", vent + stripes, "Vent"),
             Part("fire", fire + core, "Fire", (0, 0.45, 0), extras=dict(GLOW))]
    clips = [Clip("off", 1, moves(rest, {0: {}, 1: {}})), Clip("burst", 0.3, burst, loop=False),
             Clip("burn", 0.6, burn),
             Clip("douse", 0.3, douse, loop=False)]
    return Model("stage/flame", rig, parts, clips)


def bomb_model() -> Model:
    r = BOMB_RADIUS
    shell = ball((0, 0, 0), r, bands(NAVY, NAVY, "#3a55a8", NAVY), 16)
    band = hoop(r * 0.99, 0.09, PAD_YELLOW, 18)
    studs = join(ball((0, 0, 0), 0.1, CHROME, 6).placed((r * 0.98, 0, 0)).placed(turn=(0, 60 * i, 0))
                 for i in range(6))
    cap = lathe([(0, r * 0.85), (0.2, r * 0.9), (0.2, r * 1.15), (0, r * 1.18)], DEEP_STEEL, 10)
    fuse = tube([(0, r * 1.15, 0, 0.05), (0.1, r * 1.45, 0.05, 0.05), (0.25, r * 1.6, 0, 0.045)], "#e3d3a4", 5, 3)
    spark = ball((0.25, r * 1.65, 0), 0.13, "#fff27a", 8) + ball((0.25, r * 1.65, 0), (0.24, 0.05, 0.05), HOT, 6,
                                                                 (0, 0, 35))
    rig = PropRig({"Bomb": (None, (0, r, 0)), "Spark": ("Bomb", (0.25, r * 2.65, 0))})
    rest = {"Bomb_size": (1, 1, 1), "Spark_size": (1, 1, 1), "Spark_turn": (0, 0, 0)}
    tick = moves(rest, {0: {}, 0.5: {"Bomb_size": (1.08, 0.94, 1.08), "Spark_size": (1.6, 1.6, 1.6),
                                     "Spark_turn": (0, 0, 90)}}, loop=True)
    parts = [Part("bomb", shell + band + studs + cap + fuse, "Bomb", (0, r, 0)),
             Part("spark", spark.placed((-0.25, -r * 1.65, 0)), "Spark", (0.25, r * 2.65, 0), extras=dict(GLOW))]
    return Model("stage/bomb", rig, parts, [Clip("tick", 0.5, tick)])
