"""Smaller launchers and pick-ups: the rail's dash collar, the jump pole and the snowboard that waits in the snow."""
from nuri_effects import snow_board
from palette import WHITE
from stage.kit import ARROW, CHROME, DEEP_STEEL, NAVY, PAD_YELLOW, PANEL_BLUE, SPRING_RED, PropRig, moves, turning
from stage.launchers import chevron
from toolkit.mesh import join
from toolkit.motion import Clip, wave
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, hoop, lathe, tube

RAIL_CENTRE = -0.13  # The rail's axis lies this far below the track's line, where the hero grinds.
COLLAR_LENGTH, POLE_HEIGHT = 1.6, 4.0
HERO_SCALE = 1 / 3  # The hero's own models are made three times larger than the courses.


def grind_dash_panel_model() -> Model:
    """A blue collar round the rail, with arrows on its flanks that throb along +z."""
    sleeve = lathe([(0, -COLLAR_LENGTH / 2), (0.3, -COLLAR_LENGTH / 2), (0.36, -0.6), (0.36, 0.6), (0.3, 0.8),
                    (0, COLLAR_LENGTH / 2)], bands(PAD_YELLOW, PANEL_BLUE, PANEL_BLUE, PANEL_BLUE, PAD_YELLOW), 14)
    sleeve = sleeve.placed((0, RAIL_CENTRE, 0), (90, 0, 0))
    bands_ = join(hoop(0.37, 0.05, WHITE, 14).placed((0, RAIL_CENTRE, z), (90, 0, 0)) for z in (-0.55, 0.55))
    arrow = chevron(0.55, ARROW)
    flank = join(arrow.placed((0, 0, z)) for z in (-0.35, 0.05, 0.45))
    flanks = join(flank.placed((0, 0.37, 0), (0, 0, 0)).placed((0, RAIL_CENTRE, 0), (0, 0, roll))
                  for roll in (-70, 70))
    rig = PropRig({"Collar": (None, (0, 0, 0)), "Arrows": ("Collar", (0, 0, 0))})
    rest = {"Arrows_at": (0, 0, 0), "Arrows_size": (1, 1, 1)}
    throb = moves(rest, {0: {}, 0.5: {"Arrows_at": (0, 0, 0.18), "Arrows_size": (1.1, 1.1, 1.1)}}, loop=True)
    parts = [Part("collar", sleeve + bands_, "Collar"), Part("arrows", flanks, "Arrows")]
    return Model("stage/grind_dash_panel", rig, parts, [Clip("throb", 0.4, throb)])


def jump_pole_model() -> Model:
    """A springy striped pole that the hero vaults up; its top whips as he goes."""
    foot = lathe([(0, 0), (0.7, 0), (0.65, 0.2), (0.3, 0.35), (0, 0.35)], bands(NAVY, NAVY, DEEP_STEEL), 14)
    joints = {"Pole1": (None, (0, 0.3, 0))}
    for i in range(2, 5):
        joints[f"Pole{i}"] = (f"Pole{i - 1}", (0, 0.3 + (i - 1) * POLE_HEIGHT / 4, 0))
    rig = PropRig(joints)
    parts = [Part("poleFoot", foot, "Pole1")]
    for i, (bone, (_, at)) in enumerate(joints.items()):
        piece = tube([(0, 0, 0, 0.16), (0, POLE_HEIGHT / 4, 0, 0.15)], (SPRING_RED, WHITE)[i % 2], 8, 1)
        parts.append(Part(f"pole{i + 1}", piece, bone, at))
    top = ball((0, 0.15, 0), 0.32, PAD_YELLOW, 12) + hoop(0.3, 0.06, CHROME, 14)
    parts.append(Part("poleTop", top, "Pole4", (0, 0.3 + POLE_HEIGHT, 0)))
    rest = {f"{bone}_turn": (0, 0, 0) for bone in joints}

    def whip(t: float) -> dict:
        """Bent back by the hero's push, then springing forward and shaking itself still."""
        fade = (1 - t) ** 1.5
        return {f"{bone}_turn": (-14 * i * fade * wave(t, 2.5, -0.1 * i), 0, 0) for i, bone in enumerate(joints)}

    return Model("stage/jump_pole", rig, parts, [Clip("idle", 1, moves(rest, {0: {}, 1: {}})),
                                                  Clip("whip", 0.9, whip, loop=False)])


def snowboard_model() -> Model:
    """The hero's board, standing up in a heap of snow, turning slowly to catch the eye."""
    heap = lathe([(0, 0), (0.75, 0), (0.6, 0.15), (0.35, 0.3), (0, 0.34)], bands("#eaf6ff", "#ffffff"), 14)
    lumps = join(ball((0.55, 0.08, 0), (0.22, 0.14, 0.22), "#eaf6ff", 8).placed(turn=(0, a, 0)) for a in (20, 150, 260))
    board = snow_board().placed(scale=HERO_SCALE).placed(turn=(-80, 0, 0)).placed((0, 0.55, 0))
    rig = PropRig({"Heap": (None, (0, 0, 0)), "Board": ("Heap", (0, 0.3, 0))})
    rest = {"Board_turn": (0, 0, 0)}
    parts = [Part("snowHeap", heap + lumps, "Heap"), Part("snowBoard", board, "Board", (0, 0.3, 0))]
    return Model("stage/snowboard", rig, parts, [Clip("turn", 4, turning(rest, "Board", 1))])
