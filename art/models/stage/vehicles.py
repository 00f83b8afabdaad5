"""What the hero rides: the rocket that drags him along a path, and the little plane with a seat for him. Both point
their noses along +z."""
from palette import BANANA, BERRY, MANGO, WHITE
from stage.hanging import grip
from stage.kit import CHROME, DEEP_STEEL, GLOW, NAVY, PAD_YELLOW, SPRING_RED, PropRig, moves, turning
from toolkit.mesh import join
from toolkit.motion import Clip, wave
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, box, lathe, slab, symmetric, tube

ROCKET_LIFT = 1.1  # The rocket's axis above the grip, which the hero holds overhead at the origin.
PLANE_SEAT = (0, 1.25, -0.4)


def rocket_model() -> Model:
    body = lathe([(0, -1.6), (0.42, -1.55), (0.55, -1.3), (0.6, 0), (0.55, 0.9), (0.4, 1.4), (0.18, 1.75), (0, 1.85)],
                 bands(DEEP_STEEL, NAVY, SPRING_RED, WHITE, SPRING_RED, SPRING_RED, WHITE), 16)
    window = ball((0, 0.55, 0.5), (0.22, 0.22, 0.12), "#7fe3ff", 10)
    fin = slab([(0.45, -0.7), (1.05, -1.45), (1.05, -1.85), (0.45, -1.4)], 0.07, PAD_YELLOW, 0.25)
    fins = fin.placed(turn=(0, 90, 0)).around(4).placed(turn=(0, 45, 0))
    nozzle = lathe([(0.25, -1.95), (0.4, -2.0), (0.32, -1.6), (0, -1.6)], CHROME, 12)
    rocket = (body + fins + nozzle + window.placed(turn=(0, 0, 0))).placed((0, ROCKET_LIFT, 0), (90, 0, 0))
    pylon = box((0, ROCKET_LIFT - 0.55, 0), (0.1, 0.15, 0.4), DEEP_STEEL, 8)
    fire = (lathe([(0, -2.0), (0.3, -1.2), (0.38, -0.3), (0.2, 0), (0, 0)], bands(BERRY, MANGO, BANANA), 10)
            + lathe([(0, -1.1), (0.2, -0.3), (0, -0.05)], WHITE, 8)).placed(turn=(90, 0, 0))
    rig = PropRig({"Rocket": (None, (0, 0, 0)), "Exhaust": ("Rocket", (0, ROCKET_LIFT, -2.0))})
    rest = {"Exhaust_size": (1, 1, 1)}

    def roar(t: float) -> dict:
        return {"Exhaust_size": (1 + 0.12 * wave(t, 2), 1 + 0.12 * wave(t, 2), 1 + 0.3 * wave(t, 3, 0.3))}

    parts = [Part("rocket", rocket + pylon + grip(), "Rocket"),
             Part("exhaust", fire, "Exhaust", (0, ROCKET_LIFT, -2.0), extras=dict(GLOW))]
    return Model("stage/rocket", rig, parts, [Clip("fly", 0.3, roar)])


def plane_model() -> Model:
    fuselage = lathe([(0, -2.6), (0.25, -2.55), (0.45, -1.6), (0.7, 0), (0.75, 1.0), (0.6, 1.6), (0.5, 1.8),
                      (0, 1.85)], bands(SPRING_RED, SPRING_RED, SPRING_RED, WHITE, SPRING_RED, SPRING_RED, CHROME),
                     16).placed((0, 0.9, 0), (90, 0, 0), (1, 0.85, 1))
    cockpit = ball((0, 1.55, -0.35), (0.55, 0.25, 0.6), NAVY, 12)
    screen = slab(symmetric([(0, 0), (0.4, 0.05), (0.3, 0.4), (0, 0.42)]), 0.03, "#bff4ff", 0.15)
    wing = box((0, 0, 0), (3.0, 0.09, 0.6), PAD_YELLOW, 14)
    tips = join(ball((x, 0, 0), (0.25, 0.12, 0.62), WHITE, 8) for x in (2.9, -2.9))
    wings = (wing + tips).placed((0, 0.45, 0.5)) + (wing + tips).placed((0, 2.15, 0.75), scale=(0.92, 1, 1))
    struts = join(tube([(x, 0.5, z, 0.06), (x, 2.1, z + 0.2, 0.06)], CHROME, 6, 1)
                  for x in (2.0, -2.0) for z in (0.25, 0.85))
    tail = slab([(0, 0), (0.55, 0), (0.85, 0.9), (0.35, 0.95)], 0.08, PAD_YELLOW, 0.2).placed(
        (0, 1.0, -2.45), (0, -90, 0)) + box((0, 1.0, -2.35), (1.1, 0.06, 0.3), PAD_YELLOW, 10)
    legs = join(tube([(x, 0.6, 0.7, 0.06), (x * 1.4, 0.3, 0.8, 0.06)], DEEP_STEEL, 6, 1) for x in (0.5, -0.5))
    wheels = join(ball((x, 0.28, 0.8), (0.12, 0.28, 0.28), NAVY, 10) for x in (0.75, -0.75))
    hub = ball((0, 0, 0), (0.28, 0.28, 0.3), PAD_YELLOW, 10)
    blade = ball((0, 0.75, 0), (0.16, 0.75, 0.05), DEEP_STEEL, 8)
    prop = hub + blade + blade.placed(turn=(0, 0, 180))
    nose = (0, 0.9, 1.95)
    rig = PropRig({"biplane": (None, (0, 0, 0)), "Propeller": ("biplane", nose)})
    rest = {"Propeller_turn": (0, 0, 0)}
    body = fuselage + cockpit + screen.placed((0, 1.55, 0.3), (20, 0, 0)) + wings + struts + tail + legs + wheels
    parts = [Part("planeBody", body, "biplane"), Part("propeller", prop, "Propeller", nose),
             Part("zandorPosition", bone="biplane", at=PLANE_SEAT)]
    clips = [Clip("idle", 1, moves(rest, {0: {}, 1: {}})), Clip("fly", 0.2, turning(rest, "Propeller", 2, 1))]
    return Model("stage/plane", rig, parts, clips)
