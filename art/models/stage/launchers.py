"""What throws the hero: the spring, the dash panel and the jump board. Each faces +z and stands on y = 0."""
from math import cos, pi, sin

import numpy as np

from palette import WHITE
from stage.kit import (ARROW, CHROME, DEEP_STEEL, NAVY, PAD_YELLOW, PANEL_BLUE, SPRING_RED, PropRig, moves,
                       still)
from toolkit.mesh import Mesh, blend, join
from toolkit.motion import Clip
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, lathe, loft, slab, tube

SPRING_RADIUS = 0.8
COIL_BOTTOM, PAD_HEIGHT = 0.3, 1.0  # Where the coil starts and where the pad rests.
PANEL_WIDTH, PANEL_LENGTH, PANEL_TOP = 3.2, 4.8, 0.14
ARROW_GAP = PANEL_LENGTH / 4  # The arrows scroll this far in a loop, each into the next one's place.
BOARD_WIDTH, BOARD_LENGTH, BOARD_LIP = 3.4, 4.2, 1.5
BOARD_ANGLE = 28  # The lip's slope, which `startPoint` throws along.


def chevron(width: float, colour: str) -> Mesh:
    """A flat arrow pointing +z, lying on y = 0."""
    half = width / 2
    outline = [(0, 0.55 * half), (half, -0.2 * half), (half, -0.62 * half), (0, 0.13 * half), (-half, -0.62 * half),
               (-half, -0.2 * half)]
    return slab(outline, 0.05, colour, 0.25).placed(turn=(90, 0, 0))


def spring_model() -> Model:
    base = lathe([(0, 0), (SPRING_RADIUS, 0), (SPRING_RADIUS * 1.02, 0.14), (SPRING_RADIUS * 0.9, COIL_BOTTOM),
                  (SPRING_RADIUS * 0.55, COIL_BOTTOM + 0.04), (0, COIL_BOTTOM + 0.04)], bands(NAVY, NAVY, DEEP_STEEL),
                 20)
    bolts = ball((SPRING_RADIUS * 0.9, 0.16, 0), 0.07, CHROME, 6).around(6)
    turns, steps = 3.5, 44
    helix = [(0.5 * sin(a), COIL_BOTTOM + (PAD_HEIGHT - COIL_BOTTOM - 0.06) * i / steps, 0.5 * cos(a), 0.085)
             for i, a in ((i, 2 * pi * turns * i / steps) for i in range(steps + 1))]
    coil = tube(helix, PAD_YELLOW, 8, 1).bound(blend(("Base", (0, COIL_BOTTOM, 0)), ("Pad", (0, PAD_HEIGHT, 0))))
    r = SPRING_RADIUS
    pad = lathe([(0, -0.1), (r * 0.85, -0.1), (r, 0.0), (r * 1.02, 0.12), (r * 0.95, 0.2), (r * 0.6, 0.22),
                 (0, 0.22)], bands(DEEP_STEEL, SPRING_RED, SPRING_RED, WHITE, SPRING_RED), 20)
    arrow = chevron(r * 0.9, PAD_YELLOW).placed((0, 0.235, -0.05))
    rig = PropRig({"Base": (None, (0, 0, 0)), "Pad": ("Base", (0, PAD_HEIGHT, 0))})
    rest = {"Pad_at": (0, 0, 0), "Pad_size": (1, 1, 1)}
    bounce = moves(rest, {
        0: {}, 0.08: {"Pad_at": (0, -0.3, 0), "Pad_size": (1.12, 0.8, 1.12)},
        0.22: {"Pad_at": (0, 0.55, 0), "Pad_size": (0.92, 1.15, 0.92)},
        0.4: {"Pad_at": (0, -0.12, 0), "Pad_size": (1.05, 0.92, 1.05)}, 0.58: {"Pad_at": (0, 0.06, 0)},
        0.78: {"Pad_at": (0, -0.02, 0)}, 1: {}})
    parts = [Part("Base", base + bolts, "Base"), Part("Coil", coil),
             Part("Pad", pad + arrow, "Pad", (0, PAD_HEIGHT, 0)), Part("startPoint", at=(0, PAD_HEIGHT + 0.3, 0))]
    return Model("stage/spring", rig, parts, [still("idle", rest), Clip("bounce", 0.6, bounce, loop=False)])


def dash_panel_model() -> Model:
    w, l = PANEL_WIDTH / 2, PANEL_LENGTH / 2
    plate = box((0, PANEL_TOP / 2, 0), (w, PANEL_TOP / 2, l), PANEL_BLUE, 16)
    rim = join(box((x * (w - 0.12), PANEL_TOP * 0.7, 0), (0.16, PANEL_TOP * 0.6, l * 0.98), PAD_YELLOW, 10)
               for x in (-1, 1))
    studs = join(ball((x * (w - 0.12), PANEL_TOP * 1.3, z), 0.07, WHITE, 6)
                 for x in (-1, 1) for z in np.linspace(-l * 0.85, l * 0.85, 6))
    bones = {f"Arrow{i + 1}": ("Panel", (0, PANEL_TOP + 0.01, (i - 1.5) * ARROW_GAP)) for i in range(4)}
    rig = PropRig({"Panel": (None, (0, 0, 0)), **bones})
    rest = {f"{bone}_{key}": value for bone in bones for key, value in (("at", (0, 0, 0)), ("size", (1, 1, 1)))}

    def scroll(t: float) -> dict:
        """Each arrow moves one gap forward; the last one shrinks off the front as a new one grows at the back."""
        pose = {name: np.array(value, dtype=float) for name, value in rest.items()}
        for i, bone in enumerate(bones):
            pose[bone + "_at"] = np.array((0, 0, ARROW_GAP * t))
            grow = t if i == 0 else 1 - t if i == 3 else 1
            pose[bone + "_size"] = np.array((1, 1, 1)) * max(0.01, grow)
        return pose

    arrow = chevron(PANEL_WIDTH * 0.62, ARROW) + chevron(PANEL_WIDTH * 0.3, WHITE).placed((0, 0.02, -0.2))
    parts = [Part("Plate", plate + rim + studs, "Panel")]
    parts += [Part(bone, arrow, bone, at) for bone, (_, at) in bones.items()]
    return Model("stage/dash_panel", rig, parts, [Clip("scroll", 0.3, scroll)])


def jump_board_model() -> Model:
    w, l = BOARD_WIDTH / 2, BOARD_LENGTH
    height = lambda z: 0.12 + (BOARD_LIP - 0.12) * (z / l) ** 1.5
    steps = 16
    corners = [(w, 0), (w, 1), (w * 0.9, 1.06), (-w * 0.9, 1.06), (-w, 1), (-w, 0)]
    rings = [[(x, 0, -0.25) for x, _ in corners]]
    rings += [[(x, y * height(z), z) for x, y in corners] for z in (l * i / steps for i in range(steps + 1))]
    rings += [[(0, BOARD_LIP * 0.5, l + 0.05)]]

    def paint(band: int, side: int) -> str:
        if side == 2 and 0 < band <= steps:
            return (SPRING_RED, WHITE)[(band - 1) // 2 % 2]
        return PAD_YELLOW if side in (1, 3) else NAVY

    deck = loft(rings, paint, closed=False)
    arrows = join(chevron(BOARD_WIDTH * 0.45, PAD_YELLOW).placed((0, 0, 0), (-BOARD_ANGLE * f, 0, 0))
                  .placed((0, height(z) * 1.06 + 0.06, z)) for z, f in ((l * 0.5, 0.5), (l * 0.85, 0.9)))
    rig = PropRig({"Board": (None, (0, 0, 0)), "startPoint": ("Board", (0, BOARD_LIP + 0.4, l))})
    rest = {"startPoint_turn": (-BOARD_ANGLE, 0, 0), "Board_size": (1, 1, 1)}
    launch = moves(rest, {0: {}, 0.15: {"Board_size": (1.04, 0.85, 1)}, 0.4: {"Board_size": (0.98, 1.1, 1)},
                          0.7: {"Board_size": (1, 0.97, 1)}, 1: {}})
    parts = [Part("JumpBoard", deck + arrows, "Board")]
    return Model("stage/jump_board", rig, parts, [still("idle", rest), Clip("launch", 0.5, launch, loop=False)])
