"""The rolling hero's stage objects: the item boxes, Tarrix the walking robot, the Pellick turret, the bumper, the
moving platform, the rail's bar and posts and the checkpoint's post.

Each faces +z and stands on y = 0, sized to the colliders of its prefab under `assets/prefabs/roller/`."""
from palette import BANANA, BERRY, DARK_WOOD, LEAF, STEEL, WHITE, WOOD
from stage.kit import CHROME, DEEP_STEEL, GLOW, NAVY, PAD_YELLOW, RING_GOLD, RING_SHADOW, RING_SHINE, PropRig, moves
from toolkit.mesh import join
from toolkit.motion import Clip, wave
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, hoop, lathe, tube

PLUM, PLUM_DARK, VISOR = "#9a3f9c", "#5e2266", "#ffe45c"
TURRET, TURRET_DARK = "#3fb872", "#23784a"
BUMPER, BUMPER_DARK = "#8a4fd8", "#5a2fa0"
SHIELD, SHIELD_SHINE = "#3fb6ff", "#c9f0ff"
EYE_RED, PANEL_TOP = "#ff4a4a", "#2f6fe0"
DARK_PLANK, ROCK, ROCK_DARK = "#c98a4a", "#9a8a7a", "#6e6258"


def posed_rig(name: str, joints: dict, parts: list[Part], clips: dict[str, tuple]) -> Model:
    """A model of plain bones whose clips go through keyed poses of "Bone_at", "Bone_turn" and "Bone_size": `clips`
    maps a name to (seconds, keys, loop)."""
    rig = PropRig(joints)
    rest = {f"{bone}_{key}": (1, 1, 1) if key == "size" else (0, 0, 0)
            for bone in rig.position for key in ("at", "turn", "size")}
    made = [Clip(clip, seconds, moves(rest, keys, loop), loop=loop) for clip, (seconds, keys, loop) in clips.items()]
    return Model(name, rig, parts, made)


CORNERS = [(x, z) for x in (-0.62, 0.62) for z in (-0.62, 0.62)]


def item_box_pieces():
    """The cage's pieces about its centre, 1 up: the post, the bottom slab, the lid with its knobs, and a corner bar."""
    post = lathe([(0, 0), (0.42, 0), (0.42, 0.08), (0.26, 0.16), (0.24, 0.4), (0, 0.4)],
                 bands(NAVY, NAVY, DEEP_STEEL), 12).placed((0, -1, 0))
    slab = box((0, 0, 0), (0.72, 0.1, 0.72), PANEL_TOP, 10)
    lid = (slab + join(ball((x, 0.12, z), 0.1, PAD_YELLOW, 6) for x in (-0.55, 0.55) for z in (-0.55, 0.55))
           + box((0, 0.12, 0), (0.32, 0.06, 0.32), PAD_YELLOW, 8))
    bar = box((0, 0, 0), (0.1, 0.55, 0.1), NAVY, 8)
    return post + slab.placed((0, -0.6, 0)), lid, bar


def item_box_model(kind: str) -> Model:
    """A chunky cage on a short post, its prize turning and bobbing inside: a gold ring, or a blue shield orb."""
    base, lid, bar = item_box_pieces()
    cage = base + lid.placed((0, 0.6, 0)) + join(bar.placed((x, 0, z)) for x, z in CORNERS)
    if kind == "ring":
        prize = hoop(0.34, 0.09, bands(RING_SHADOW, RING_GOLD, RING_SHINE, RING_GOLD), 18).placed(turn=(90, 0, 0))
    else:
        prize = (ball((0, 0, 0), 0.36, bands(SHIELD, SHIELD, SHIELD_SHINE, SHIELD), 14)
                 + hoop(0.37, 0.05, WHITE, 16).placed(turn=(0, 0, 20)) + ball((-0.14, 0.16, 0.26), 0.08, WHITE, 6))
    joints = {"Case": (None, (0, 1, 0)), "Prize": ("Case", (0, 1, 0))}
    parts = [Part("case", cage, "Case", (0, 1, 0)), Part("prize", prize, "Prize", (0, 1, 0))]
    spin = {t: {"Prize_turn": (0, 360 * t, 0), "Prize_at": (0, 0.06 * wave(t), 0)} for t in (0, 0.25, 0.5, 0.75)}
    return posed_rig(f"roller/item_box_{kind}", joints, parts, {"idle": (1.6, spin, True)})


def item_box_burst_model() -> Model:
    """A box bursting open, for the burst that a box leaves when it is struck: the lid flies up tumbling, the corner
    bars spring outwards and fall, the base squashes, and all of it shrinks away by the end of `burst`."""
    base, lid, bar = item_box_pieces()
    joints = {"Base": (None, (0, 1, 0)), "Lid": (None, (0, 1.6, 0)),
              **{f"Bar{i}": (None, (x, 1, z)) for i, (x, z) in enumerate(CORNERS)}}
    parts = [Part("base", base, "Base", (0, 1, 0)), Part("lid", lid, "Lid", (0, 1.6, 0)),
             *(Part(f"bar{i}", bar, f"Bar{i}", (x, 1, z)) for i, (x, z) in enumerate(CORNERS))]
    gone = (0.01, 0.01, 0.01)
    flung = {f"Bar{i}_{key}": value for i, (x, z) in enumerate(CORNERS)
             for key, value in (("at", (x * 2.2, 0.5, z * 2.2)), ("turn", (z * 150, 0, -x * 150)))}
    fallen = {f"Bar{i}_{key}": value for i, (x, z) in enumerate(CORNERS)
              for key, value in (("at", (x * 3, -0.6, z * 3)), ("turn", (z * 260, 0, -x * 260)), ("size", gone))}
    burst = {0: {"Base_size": (1.1, 0.8, 1.1), "Lid_at": (0, 0.3, 0)},
             0.35: {"Lid_at": (0, 1.8, 0.3), "Lid_turn": (-120, 40, 0), "Base_size": (0.9, 0.9, 0.9), **flung},
             1: {"Lid_at": (0, 1.2, 0.8), "Lid_turn": (-260, 80, 0), "Lid_size": gone, "Base_size": gone, **fallen}}
    return posed_rig("roller/item_box_burst", joints, parts, {"burst": (0.6, burst, False)})


def tarrix_model() -> Model:
    """Tarrix: a squat plum robot with a yellow visor, two antennae with red tips and stubby feet."""
    shell = ball((0, 0, 0), (0.62, 0.55, 0.6), bands(PLUM_DARK, PLUM, PLUM, PLUM, "#c46cc6"), 14)
    visor = box((0, 0.1, 0.46), (0.42, 0.15, 0.16), VISOR, 10)
    eyes = join(ball((x, 0.12, 0.6), (0.08, 0.09, 0.04), NAVY, 6) for x in (-0.17, 0.17))
    belt = hoop(0.6, 0.06, CHROME, 16).placed((0, -0.2, 0), scale=(1, 1, 0.98))
    ears = join(ball((x, 0.05, 0), (0.08, 0.16, 0.16), DEEP_STEEL, 6) for x in (-0.62, 0.62))
    body = shell + visor + eyes + belt + ears
    antenna = tube([(0, 0, 0, 0.04), (0, 0.3, 0, 0.035)], NAVY, 5, 1) + ball((0, 0.36, 0), 0.1, EYE_RED, 8)
    foot = box((0, 0.08, 0.05), (0.18, 0.08, 0.25), NAVY, 8)
    joints = {"Base": (None, (0, 0, 0)), "Body": ("Base", (0, 0.7, 0)), "AntennaL": ("Body", (0.25, 1.2, -0.05)),
              "FootL": ("Base", (0.3, 0, 0))}
    parts = [Part("body", body, "Body", (0, 0.7, 0)), Part("antennaL", antenna, "AntennaL", (0.25, 1.2, -0.05)),
             Part("antennaR", antenna, "AntennaR", (-0.25, 1.2, -0.05)), Part("footL", foot, "FootL", (0.3, 0, 0)),
             Part("footR", foot, "FootR", (-0.3, 0, 0))]
    idle = {0: {}, 0.5: {"Body_at": (0, 0.06, 0), "AntennaL_turn": (0, 0, -8), "AntennaR_turn": (0, 0, 8)}}
    walk = {0: {"Body_turn": (6, 0, -8), "FootL_at": (0, 0.14, 0.18), "FootR_at": (0, 0, -0.16)},
            0.25: {"Body_at": (0, 0.09, 0), "Body_turn": (6, 0, 0)},
            0.5: {"Body_turn": (6, 0, 8), "FootL_at": (0, 0, -0.16), "FootR_at": (0, 0.14, 0.18)},
            0.75: {"Body_at": (0, 0.09, 0), "Body_turn": (6, 0, 0)}}
    up = {"AntennaL_size": (1.2, 1.9, 1.2), "AntennaR_size": (1.2, 1.9, 1.2)}
    hop = {"Body_at": (0, 0.5, 0), "FootL_at": (0, 0.42, 0), "FootR_at": (0, 0.42, 0)}
    alert = {0: {"Body_size": (1.1, 0.85, 1.1)}, 0.25: {**hop, "Body_size": (0.92, 1.12, 0.92), **up},
             0.55: {"Body_size": (1.12, 0.86, 1.12), **up}, 0.8: {"Body_turn": (-8, 0, 0), **up}, 1: {**up}}
    return posed_rig("roller/tarrix", joints, parts, {
        "idle": (1.2, idle, True), "walk": (0.4, walk, True), "alert": (0.6, alert, False)})


def pellick_stand_model() -> Model:
    """The turret's post: a flared foot with warning stripes and a steel column up to the head's socket at 1.6."""
    foot = lathe([(0, 0), (0.7, 0), (0.7, 0.12), (0.5, 0.26), (0.3, 0.34), (0, 0.34)],
                 bands(NAVY, NAVY, PAD_YELLOW, DEEP_STEEL), 14)
    column = lathe([(0.24, 0.3), (0.24, 1.5), (0.36, 1.56), (0.36, 1.66), (0, 1.68)],
                   bands(DEEP_STEEL, CHROME, NAVY, NAVY), 12)
    bolts = ball((0.52, 0.18, 0), 0.07, CHROME, 5).around(6)
    return Model("roller/pellick_stand", None, [Part("stand", foot + column + bolts)], [])


def pellick_head_model() -> Model:
    """Pellick's head, centred on its origin: a green dome with one big eye and a stubby cannon along +z. It keeps
    watching the hero and, now and then, coughs a puff from its barrel."""
    dome = ball((0, 0, 0), 0.55, bands(TURRET_DARK, TURRET_DARK, TURRET, TURRET, TURRET, "#8ee0a8"), 14)
    rim = hoop(0.56, 0.07, NAVY, 16).placed((0, -0.12, 0))
    eye = ball((0, 0.2, 0.47), (0.2, 0.2, 0.14), WHITE, 10) + ball((0, 0.21, 0.6), (0.1, 0.11, 0.04), EYE_RED, 8)
    brow = box((0, 0.42, 0.4), (0.22, 0.05, 0.08), NAVY, 6).placed(turn=(-15, 0, 0))
    barrel = (lathe([(0.17, 0), (0.17, 0.4), (0.22, 0.44), (0.22, 0.56), (0.11, 0.56), (0.11, 0.3), (0, 0.3)],
                    bands(DEEP_STEEL, DEEP_STEEL, PAD_YELLOW, PAD_YELLOW, NAVY), 10).placed(turn=(90, 0, 0)))
    puff = (ball((0, 0, 0.1), 0.16, BANANA, 8) + ball((0, 0, 0.02), (0.24, 0.24, 0.06), "#ff9426", 8)
            + ball((0, 0, 0.14), 0.08, WHITE, 6))
    joints = {"Head": (None, (0, 0, 0)), "Barrel": ("Head", (0, -0.08, 0.4)), "Puff": ("Barrel", (0, -0.08, 0.98))}
    parts = [Part("head", dome + rim + eye + brow, "Head"),
             Part("barrel", barrel, "Barrel", (0, -0.08, 0.4)),
             Part("puff", puff, "Puff", (0, -0.08, 0.98), extras=dict(GLOW))]
    gone = (0.01, 0.01, 0.01)
    rest = {"Puff_size": gone}
    watch = {0: rest, 0.55: rest, 0.6: {**rest, "Barrel_at": (0, 0, -0.14), "Head_size": (1.06, 0.94, 1.06)},
             0.63: {"Barrel_at": (0, 0, -0.14), "Puff_size": (1, 1, 1)},
             0.72: {"Puff_at": (0, 0, 0.25), "Puff_size": (1.4, 1.4, 1.4)},
             0.8: {**rest, "Puff_at": (0, 0, 0.4)}, 0.85: rest}
    return posed_rig("roller/pellick_head", joints, parts, {"watch": (2.4, watch, True)})


def bumper_model() -> Model:
    """A fat purple drum with a yellow rubber tyre round its waist and a star-studded cap, 2 tall and 2 across."""
    drum = lathe([(0, 0), (0.78, 0), (0.8, 0.18), (0.66, 0.3), (0.66, 1.72), (0.74, 1.8), (0.7, 1.95), (0, 2)],
                 bands(NAVY, NAVY, BUMPER_DARK, BUMPER, BUMPER, "#b58cf0", BUMPER), 18)
    tyre = hoop(0.84, 0.2, bands(PAD_YELLOW, BANANA, PAD_YELLOW), 20, 0.26).placed((0, 1.15, 0))
    studs = ball((0.7, 0.55, 0), 0.1, CHROME, 6).around(8)
    cap = ball((0, 2.0, 0), (0.32, 0.14, 0.32), BERRY, 10)
    return Model("roller/bumper", None, [Part("bumper", drum + tyre + studs + cap)], [])


def platform_model() -> Model:
    """A floating raft of planks, 5 by 5 with its deck on y = 0, on a green rim and a rocky keel."""
    planks = join(box((x, -0.15, 0), (0.46, 0.15, 2.42), WOOD if i % 2 else DARK_PLANK, 12)
                  for i, x in enumerate((-2.0, -1.0, 0, 1.0, 2.0)))
    rails = join(box((0, -0.02, z), (2.5, 0.06, 0.12), DARK_WOOD, 6) for z in (-1.6, 1.6))
    rim = box((0, -0.42, 0), (2.65, 0.14, 2.65), LEAF, 8)
    keel = lathe([(0, -1.6), (0.4, -1.55), (1.1, -1.3), (1.8, -0.9), (2.1, -0.5)],
                 bands(ROCK_DARK, ROCK_DARK, ROCK, ROCK), 10)
    return Model("roller/platform", None, [Part("platform", planks + rails + rim + keel)], [])


def rail_post_model() -> Model:
    """A rail's post: a flared foot, a steel column and a yellow cradle whose top holds the bar's axis, 1.1 up."""
    post = lathe([(0, 0), (0.34, 0), (0.34, 0.08), (0.16, 0.18), (0.11, 0.3), (0.11, 0.92), (0, 0.92)],
                 bands(NAVY, NAVY, DEEP_STEEL, CHROME), 10)
    cradle = box((0, 0.98, 0), (0.2, 0.1, 0.2), PAD_YELLOW, 8)
    return Model("roller/rail_post", None, [Part("post", post + cradle)], [])


def homing_reticle_model() -> Model:
    """The mark on what a homing strike would fly at: a red ring 1.6 across in the xy plane, facing +z, with a thin
    yellow ring inside it and four yellow arrowheads on its rim that point at the middle. Unlit, so that it reads in
    any light."""
    rim = hoop(0.8, 0.07, bands(EYE_RED, EYE_RED, "#ff7a6a", EYE_RED), 24).placed(turn=(90, 0, 0))
    inner = hoop(0.55, 0.03, PAD_YELLOW, 20).placed(turn=(90, 0, 0))
    head = lathe([(0, 0), (0.16, 0), (0, 0.26)], bands(PAD_YELLOW, BANANA), 4).placed(scale=(1, 1, 0.4))
    heads = join(head.placed((0.98 * x, 0.98 * y, 0), turn=(0, 0, angle))
                 for x, y, angle in ((0, 1, 180), (1, 0, 90), (0, -1, 0), (-1, 0, -90)))
    return Model("roller/homing_reticle", None, [Part("reticle", rim + inner + heads, extras={"lit": False})], [])


RAIL_SPAN = 6  # Of one piece of the rail's bar: the rail prefab's usual gap between waypoints.


def rail_bar_model() -> Model:
    """The rail's bar, along +z with its axis on the origin: a piece one span long, a steel pipe with a shine along
    its top and a yellow sleeve banded in navy at its start, where the piece before it ends; and the knob that caps
    either end of the rail."""
    shine = {1: CHROME, 2: WHITE, 3: CHROME}
    pipe = tube([(0, 0, 0, 0.12), (0, 0, RAIL_SPAN, 0.12)], lambda _, side: shine.get(side, STEEL), 10, 1)
    sleeve = tube([(0, 0, -0.18, 0.16), (0, 0, -0.11, 0.18), (0, 0, 0.11, 0.18), (0, 0, 0.18, 0.16)],
                  bands(NAVY, NAVY, PAD_YELLOW, NAVY), 10, 1)
    stripes = join(hoop(0.125, 0.02, NAVY, 10).placed((0, 0, z), turn=(90, 0, 0)) for z in (0.45, RAIL_SPAN - 0.45))
    cap = (ball((0, 0, 0), 0.2, bands(PAD_YELLOW, PAD_YELLOW, BANANA), 12)
           + hoop(0.19, 0.04, NAVY, 12).placed(turn=(90, 0, 0)))
    return Model("roller/rail_bar", None, [Part("Bar", pipe + sleeve + stripes), Part("Cap", cap)], [])


def checkpoint_post_model() -> Model:
    """The checkpoint's post below its lamp: a round foot and a column striped white and blue up to the lamp's cup at
    2.65 (the lamp itself is the prefab's own, for the game to light)."""
    foot = lathe([(0, 0), (0.5, 0), (0.5, 0.12), (0.32, 0.3), (0, 0.3)], bands(NAVY, NAVY, DEEP_STEEL), 12)
    stripes = lathe([(0.15, 0.25 + 0.575 * i) for i in range(5)], bands(WHITE, PANEL_TOP, WHITE, PANEL_TOP), 10)
    cup = lathe([(0.16, 2.45), (0.32, 2.62), (0.36, 2.7), (0.3, 2.72), (0, 2.66)], bands(PAD_YELLOW), 12)
    return Model("roller/checkpoint_post", None, [Part("post", foot + stripes + cup)], [])
