"""The cannon: a drum that turns about y, a barrel that the game points at its target, and the seat inside."""
from palette import WHITE
from stage.kit import CHROME, DEEP_STEEL, GLOW, NAVY, PAD_YELLOW, SPRING_RED, PropRig, moves, still
from toolkit.motion import Clip
from toolkit.rig import Model, Part
from toolkit.shapes import ball, bands, hoop, lathe

DRUM_RADIUS, DRUM_HEIGHT = 1.5, 0.9
PIVOT = (0, 2.0, 0)  # Where the barrel turns, in the turret.
BARREL_LENGTH, BORE = 2.8, 0.62  # From the pivot to the muzzle; the bore takes a curled-up hero.
REST_PITCH = -35  # The barrel's rest pose looks up and ahead; the game turns it to its target.


def cannon_model() -> Model:
    r = DRUM_RADIUS
    drum = lathe([(0, 0), (r, 0), (r * 1.03, 0.2), (r, DRUM_HEIGHT - 0.2), (r * 0.85, DRUM_HEIGHT), (0, DRUM_HEIGHT)],
                 bands(NAVY, PAD_YELLOW, NAVY, DEEP_STEEL), 22)
    rivets = ball((r * 1.0, DRUM_HEIGHT * 0.55, 0), 0.1, CHROME, 6).around(10)
    turret = ball((0, DRUM_HEIGHT + 0.55, 0), (1.1, 0.85, 1.1), SPRING_RED, 16)
    hubs = ball((0.95, PIVOT[1], 0), (0.22, 0.42, 0.42), PAD_YELLOW, 10, (0, 0, 90))
    body = drum + rivets + turret + hubs + hubs.placed(scale=(-1, 1, 1))
    length = BARREL_LENGTH
    barrel = lathe([(BORE * 0.8, -0.8), (BORE + 0.12, -0.6), (BORE + 0.15, 0.2), (BORE + 0.08, length - 0.5),
                    (BORE + 0.28, length - 0.4), (BORE + 0.3, length), (BORE, length + 0.05),
                    (BORE * 0.9, length - 0.6), (0, length - 0.6)],
                   bands(DEEP_STEEL, NAVY, NAVY, PAD_YELLOW, PAD_YELLOW, PAD_YELLOW, "#1c1c2e"),
                   18).placed(turn=(90, 0, 0))
    stripe = hoop(BORE + 0.14, 0.07, WHITE, 18).placed((0, 0, length * 0.45), (90, 0, 0))
    reticle = hoop(1.0, 0.08, "#ff4fa0", 20) + ball((0, 0, 0), 0.18, "#ff4fa0", 8)
    rig = PropRig({"cannon": (None, (0, 0, 0)), "barrel": ("cannon", PIVOT), "Recoil": ("barrel", PIVOT),
                   "shotPosition": ("barrel", (0, PIVOT[1], 0.4)), "target": (None, (0, 0.05, 12))})
    rest = {"barrel_turn": (REST_PITCH, 0, 0), "Recoil_at": (0, 0, 0), "Recoil_size": (1, 1, 1)}
    shot = moves(rest, {0: {}, 0.1: {"Recoil_at": (0, 0, -0.5), "Recoil_size": (1.15, 1.15, 0.85)},
                        0.35: {"Recoil_at": (0, 0, 0.12), "Recoil_size": (0.95, 0.95, 1.06)}, 0.6: {}, 1: {}})
    charge = moves(rest, {0: {}, 0.5: {"Recoil_at": (0, 0, -0.15), "Recoil_size": (1.08, 1.08, 0.95)}}, loop=True)
    parts = [Part("body", body, "cannon"), Part("tube", barrel + stripe, "Recoil", PIVOT),
             Part("enterPosition", at=(0, PIVOT[1] + 2.2, -0.5)),
             Part("targetMarker", reticle, "target", (0, 0.05, 12), hidden=True, extras=dict(GLOW))]
    clips = [still("idle", rest), Clip("charge", 0.4, charge), Clip("shot", 0.5, shot, loop=False)]
    return Model("stage/cannon", rig, parts, clips)
