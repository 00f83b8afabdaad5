"""Rides that hold the hero up: the balloon and the fan."""
from math import cos, pi, sin

from palette import WHITE
from stage.kit import CHROME, DEEP_STEEL, NAVY, PAD_YELLOW, PropRig, moves, turning
from toolkit.mesh import join
from toolkit.motion import Clip
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, hoop, lathe, slab, star, tube

BALLOON_RADIUS = 1.1  # Centred on its origin; the string hangs below.
FAN_RADIUS, FAN_HEIGHT = 1.8, 0.7
BALLOON_PINK, BALLOON_SHINE = "#ff5fa8", "#ffd0e6"


def balloon_model() -> Model:
    r = BALLOON_RADIUS
    body = lathe([(0, -r * 1.05), (r * 0.3, -r * 0.98), (r * 0.62, -r * 0.75), (r * 0.85, -r * 0.45),
                  (r * 0.97, -r * 0.15), (r, 0.12), (r * 0.95, r * 0.42), (r * 0.8, r * 0.7), (r * 0.5, r * 0.92),
                  (r * 0.22, r * 0.99), (0, r)], BALLOON_PINK, 24)
    shine = ball((-r * 0.4, r * 0.45, r * 0.62), (0.18, 0.3, 0.1), BALLOON_SHINE, 8, (0, -30, 25))
    knot = lathe([(0, -r * 1.3), (0.16, -r * 1.25), (0.08, -r * 1.05), (0, -r * 1.0)], BALLOON_PINK, 8)
    stars = join(slab(star((0, 0), 0.36), 0.05, PAD_YELLOW, 0.12).placed((0, 0.05, r * 0.98)).placed(turn=(0, a, 0))
                 for a in (0, 180))
    string = tube([(0, -r * 1.3, 0, 0.035), (0.12, -r * 1.8, 0.05, 0.035), (-0.06, -r * 2.3, 0, 0.03)], WHITE, 5, 3)
    rig = PropRig({"ballonHolder": (None, (0, 0, 0)), "Float": ("ballonHolder", (0, 0, 0))})
    rest = {"Float_at": (0, 0, 0), "Float_size": (1, 1, 1), "Float_turn": (0, 0, 0)}
    bob = moves(rest, {0: {"Float_at": (0, -0.12, 0), "Float_turn": (0, 0, -3)},
                       0.5: {"Float_at": (0, 0.12, 0), "Float_turn": (0, 0, 3)}}, loop=True)
    pop = moves(rest, {0: {}, 0.35: {"Float_size": (1.25, 0.7, 1.25)}, 0.6: {"Float_size": (1.35, 1.2, 1.35)},
                       1: {"Float_size": (0.01, 0.01, 0.01)}})
    regrow = moves(rest, {0: {"Float_size": (0.01, 0.01, 0.01)}, 0.6: {"Float_size": (1.12, 1.08, 1.12)},
                          0.8: {"Float_size": (0.95, 0.97, 0.95)}, 1: {}})
    parts = [Part("balloon", body + shine + knot + stars + string, "Float")]
    clips = [Clip("bob", 2.0, bob), Clip("pop", 0.3, pop, loop=False), Clip("regrow", 0.6, regrow, loop=False)]
    return Model("stage/balloon", rig, parts, clips)


def fan_model() -> Model:
    r, h = FAN_RADIUS, FAN_HEIGHT
    housing = lathe([(0, 0), (r * 1.1, 0), (r * 1.2, 0.15), (r * 1.15, h * 0.9), (r * 1.05, h), (r * 0.98, h * 0.9),
                     (r * 0.6, h * 0.35)], bands(NAVY, NAVY, NAVY, PAD_YELLOW, PAD_YELLOW, DEEP_STEEL), 24)
    floor = ball((0, h * 0.33, 0), (r * 0.64, 0.05, r * 0.64), NAVY, 20)
    guard = join(tube([(r * cos(a), h + 0.02, r * sin(a), 0.05), (-r * cos(a), h + 0.02, -r * sin(a), 0.05)],
                      CHROME, 5, 1) for a in (pi * i / 4 for i in range(4)))
    guard += hoop(r * 0.5, 0.05, CHROME, 16).placed((0, h + 0.02, 0))
    hub = ball((0, 0, 0), (0.35, 0.2, 0.35), "#ff4b4b", 10)
    blade = ball((0, 0, r * 0.5), (0.32, 0.05, r * 0.45), WHITE, 10, (0, 0, 22))
    blades = hub + blade.around(5)
    rig = PropRig({"Base": (None, (0, 0, 0)), "Blades": ("Base", (0, h * 0.62, 0))})
    rest = {"Blades_turn": (0, 0, 0)}
    parts = [Part("fanBase", housing + floor + guard, "Base"), Part("fanBlades", blades, "Blades", (0, h * 0.62, 0))]
    clips = [Clip("on", 0.5, turning(rest, "Blades", 1, -1)), Clip("off", 1.0, moves(rest, {0: {}, 1: {}}))]
    return Model("stage/fan", rig, parts, clips)
