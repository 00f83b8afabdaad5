"""Bandi: a plucky young armadillo in a banded shell and a flying teal scarf, who rolls up into a striped ball."""
from mathutils import Vector

from anatomy import tail as along_bones

import roller_kit as kit
import roller_moves
from roller_clips import ANKLE, STAND, select_flourish
from toolkit.decals import Canvas
from toolkit.mesh import Mesh, join
from toolkit.motion import Pose, blink, keyed, pose, wave
from toolkit.rig import Model
from toolkit.shapes import ball, bands, hoop, lathe, oval, spline, stroke, symmetric, tube

SHELL = "#d98c4a"
GROOVE = "#8e4a26"
SKIN = "#f7d5b5"
BLUSH = "#ff9e8a"
NOSE = "#6b3424"
IRIS = "#2f8fd8"
SCARF = "#22c4b0"
SCARF_DARK = "#138a80"
BOOT = "#ffc526"
SOLE = "#7d4722"

EYE = Vector((0.38, 0.14))
SNOUT, SNOUT_RADII = (0, -0.36, 0.8), (0.44, 0.4, 0.78)
TAIL = [(0, 1.12, -0.6), (0, 0.82, -1.05), (0, 0.58, -1.45), (0, 0.44, -1.85)]
RIG = kit.skeleton(TAIL, (0.5, kit.HEAD[1] + 0.7, -0.05), (0, 2.4, -0.5))


def striped(first: str, second: str, every: int = 2):
    """Colours a lathe's bands in stripes of `every`, the second colour one band in each."""
    return lambda band, _: second if band % every == every - 1 else first


def skull(sides: int) -> Mesh:
    """Round, with a plated cap on the crown."""
    cap = max(3, round(sides * 0.62)) - 4
    return ball((0, 0, 0), (1.02, 0.92, 0.94), lambda band, _: SHELL if band >= cap else SKIN, sides)


def hood() -> Mesh:
    """The cap comes down over the back of the head, so that he reads as an armadillo from behind too."""
    back = Canvas(skull(64).placed(turn=(0, 180, 0)))
    outline = symmetric([(0, -0.2), (0.45, -0.12), (0.8, 0.1), (0.9, 0.3), (0.83, 0.45), (0.53, 0.7), (0, 0.87)])
    grooves = join(back.draw(stroke([(-w, y - 0.06), (0, y), (w, y - 0.06)], 0.07), GROOVE, 2)
                   for w, y in ((0.72, 0.12), (0.68, 0.45)))
    return (back.draw(spline(outline, 2, closed=True), SHELL) + grooves).placed(turn=(0, 180, 0))


def head() -> Mesh:
    face = Canvas(skull(64))
    snout = Canvas(ball(SNOUT, SNOUT_RADII, SKIN, 40), 0.12)
    mouth = kit.mouths(snout, -0.44, 0.26, SKIN)
    nose = ball((0, -0.26, 1.55), (0.19, 0.14, 0.13), NOSE, 9)
    brows = join(face.draw(oval((x, 0.6), (0.13, 0.05), 8), GROOVE, 2.5) for x in (-0.36, 0.36))
    cheeks = face.draw(oval((0.62, -0.2), (0.13, 0.09), 8), BLUSH, 2.5).paired()
    scallops = join(face.draw(oval((x, 0.56 - 0.25 * x * x), (0.17, 0.1), 10), SHELL, 2) for x in (-0.34, 0, 0.34))
    fixed = (skull(22) + hood() + scallops + ball(SNOUT, SNOUT_RADII, SKIN, 14) + nose + brows + cheeks + mouth["fixed"]
             + face.draw(stroke([(-0.3, 0.8), (0, 0.84), (0.3, 0.8)], 0.05), GROOVE, 2.4))
    layers = {"Head": fixed, "Eyes": kit.eyes(face, EYE, (0.28, 0.37), IRIS), "Grin": mouth["Grin"],
              "Gasp": mouth["Gasp"], "Dazed": kit.dazed(face, EYE, SKIN)}
    return kit.head_layers(layers)


def ears() -> Mesh:
    """Tall, rounded and upright, pink inside."""
    root = RIG.position["EarL"]
    outer = ball((0, 0.32, 0), (0.24, 0.42, 0.09), SKIN, 12)
    inner = ball((0, 0.3, 0.05), (0.15, 0.3, 0.06), BLUSH, 10)
    return (outer + inner).placed(root, (-8, 0, -18)).bound("EarL").paired()


def torso() -> Mesh:
    """A cream belly under a shell of bands from the hips to the shoulders."""
    shell_profile = [(r * 1.07, y) for r, y in kit.TORSO]
    shell = lathe(spline(shell_profile, 2), striped(SHELL, GROOVE, 2), 18).placed(scale=kit.TORSO_DEPTH)
    front = Canvas(lathe(spline(shell_profile, 3), SHELL, 48).placed(scale=kit.TORSO_DEPTH), 0.16)
    belly = front.draw(oval((0, 1.6), (0.52, 0.62), 18), SKIN, 1.6)
    rims = join(hoop(r * 1.1, 0.07, GROOVE, 18).placed((0, y, 0), scale=kit.TORSO_DEPTH)
                for r, y in (kit.TORSO[2], kit.TORSO[5]))
    return (shell + belly + rims).bound(kit.TORSO_SKIN)


def scarf() -> Mesh:
    """A knotted scarf whose two tails stream out behind: it reads from behind at speed."""
    collar = lathe([(0.5, 2.28), (0.58, 2.34), (0.6, 2.46), (0.5, 2.54)], SCARF, 14, closed=True)
    collar = collar.placed(scale=(1, 1, 1.02)).bound("Chest")
    ends = join(tube([(x, 2.4, -0.5, 0.11), (x * 1.8, 2.42, -0.95, 0.14), (x * 2.6, 2.4, -1.4, 0.13),
                      (x * 3.2, 2.38, -1.75, 0.08)], bands(SCARF, SCARF, SCARF, SCARF_DARK, SCARF), 6, 2)
                for x in (0.14, -0.16))
    knot = ball((0.0, 2.42, -0.5), (0.19, 0.16, 0.13), SCARF_DARK, 8).bound("Chest")
    return collar + knot + ends.bound("Scarf")


def tail() -> Mesh:
    path = [(0, 1.15, -0.5, 0.24), (0, 0.84, -1.05, 0.17), (0, 0.6, -1.45, 0.12), (0, 0.45, -1.9, 0.05)]
    return along_bones(RIG, path, striped(SHELL, GROOVE, 2), 8, 2)


def boot() -> Mesh:
    """A chunky boot about the ankle, with a dark sole and a strap."""
    upper = ball((0, -0.02, 0.12), (0.25, 0.2, 0.36), BOOT, 10)
    sole = ball((0, -0.15, 0.14), (0.27, 0.09, 0.4), SOLE, 10)
    cuff = lathe([(0.2, -0.05), (0.23, 0.05), (0.22, 0.16), (0.18, 0.2)], BOOT, 10, closed=True)
    return upper + sole + cuff


def ball_form() -> Mesh:
    """Rolled up: the shell's bands across the roll, the tail tip and the ear tips peeping out of one seam."""
    shell = kit.ball_shell(lambda band, side: GROOVE if side % 4 == 0 else SHELL, 32)
    r = kit.BALL_RADIUS
    tip = tube([(0, r * 0.2, -r * 0.98, 0.2), (0, -r * 0.35, -r * 1.0, 0.14), (0, -r * 0.75, -r * 0.72, 0)],
               striped(SHELL, GROOVE, 2), 6, 2)
    ears_ = join(ball((x, r * 0.82, r * 0.6), (0.15, 0.26, 0.08), SKIN, 8, (40, 0, 0)) for x in (-0.28, 0.28))
    nose = ball((0, r * 0.55, r * 0.86), (0.16, 0.12, 0.1), NOSE, 8)
    return shell + tip + ears_ + nose


def select_pose(t: float) -> Pose:
    """Plants his boots, knocks on his own shell with pride, then a fist up and a grin."""
    proud = pose(STAND, hands=(1.0, 1.6, 0.0), elbows=3, feet=(0.55, ANKLE, 0), bend=(-6, 0, 0), head=(-4, 0, 0))
    knock = pose(proud, hand_r=(0.45, 1.75 + 0.1 * wave(t, 12), 0.7), head=(6, -12, -6), bend=(4, -10, 0))
    flourish = select_flourish(1)
    base = keyed({0: proud, 0.15: proud, 0.25: knock, 0.45: knock, 0.55: pose(proud, stretch=0.92), 0.62: flourish,
                  0.85: flourish, 0.93: proud}, loop=True)(t)
    return pose(base, eyes=blink(t, 0.12, 0.7), tail_sway=12 * wave(t, 2), ears=8 * wave(t, 4, 0.3))


def build() -> Model:
    body = torso() + head() + ears() + scarf() + tail() + kit.limbs(RIG, SKIN, SKIN, boot())
    return kit.model("bandi", RIG, body, ball_form(), roller_moves.clips(select_pose, 4))
