"""The rings that throw the hero through the air: the dash ring and the larger rainbow ring. Each stands upright,
centred on its origin, and throws along -z."""
from math import cos, pi, sin

from palette import WHITE
from stage.kit import PAD_YELLOW, PANEL_BLUE, PropRig, moves
from toolkit.mesh import Mesh, join
from toolkit.motion import Clip
from toolkit.rig import Model, Part
from toolkit.shapes import ball, lathe, oval

DASH_RADIUS, RAINBOW_RADIUS = 1.5, 2.2
RAINBOW = ("#ff4b4b", "#ff9426", "#ffd43b", "#6cc72e", "#27b7e6", "#4b5fe0", "#b05ce8")
# The hero flies head first along startPoint's negated up axis, with its back to startPoint's forward axis.
THROW = (-90, 180, 0)


def segmented_hoop(radius: float, thickness: float, colours: tuple[str, ...], segments: int) -> Mesh:
    """An upright hoop facing z, painted in equal arcs that cycle through the colours."""
    sides = max(segments * 3, 36)
    section = oval((radius, 0), (thickness, thickness * 0.7), 8)
    hoop = lathe(section, lambda band, side: colours[side * segments // sides % len(colours)], sides, closed=True)
    return hoop.placed(turn=(90, 0, 0))


def fins(radius: float, count: int, colour: str) -> Mesh:
    """Arrowheads round the rim, pointing along the throw."""
    tip = lathe([(0, 0), (0.26, 0.1), (0, 0.75)], colour, 8).placed(turn=(-90, 0, 0))
    return join(tip.placed((radius * cos(a), radius * sin(a), -0.1))
                for a in (2 * pi * (i + 0.5) / count for i in range(count)))


def ring_model(name: str, radius: float, hoop: Mesh, extras: Mesh) -> Model:
    rig = PropRig({"Spin": (None, (0, 0, 0)), "Pulse": (None, (0, 0, 0)), "startPoint": (None, (0, 0, 0))})
    rest = {"Spin_turn": (0, 0, 0), "Pulse_size": (1, 1, 1), "startPoint_turn": THROW}

    def spin(t: float) -> dict:
        return {**rest, "Spin_turn": (0, 0, 360 * t / 8)}

    passed = moves(rest, {0: {}, 0.3: {"Pulse_size": (1.25, 1.25, 1.4)}, 1: {}})
    glint = join(ball((radius * cos(a), radius * sin(a), 0.25), 0.12, WHITE, 6) for a in (0.6, 2.4, 4.2))
    parts = [Part("ring", hoop, "Spin"), Part("arrows", extras + glint, "Pulse")]
    return Model(name, rig, parts, [Clip("spin", 1.5, spin), Clip("pass", 0.4, passed, loop=False)])


def dash_ring_model() -> Model:
    hoop = segmented_hoop(DASH_RADIUS, 0.2, (PANEL_BLUE, WHITE), 16)
    rim = segmented_hoop(DASH_RADIUS + 0.02, 0.1, (PAD_YELLOW,), 1).placed((0, 0, -0.14))
    return ring_model("stage/dash_ring", DASH_RADIUS, hoop + rim, fins(DASH_RADIUS + 0.05, 4, PAD_YELLOW))


def rainbow_ring_model() -> Model:
    hoop = segmented_hoop(RAINBOW_RADIUS, 0.26, RAINBOW, 14)
    inner = segmented_hoop(RAINBOW_RADIUS * 0.8, 0.07, (WHITE,), 1)
    return ring_model("stage/rainbow_ring", RAINBOW_RADIUS, hoop + inner, fins(RAINBOW_RADIUS + 0.05, 6, WHITE))
