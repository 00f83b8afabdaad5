"""Rufi: a quick, bouncy red panda with flying goggles and a huge ringed tail, who curls up into a furry ball."""
from math import cos, pi, sin

from mathutils import Vector

import roller_kit as kit
import roller_moves
from anatomy import tail as along_bones
from palette import GOLD, INK, LAGOON
from roller_clips import STAND, select_flourish
from toolkit.decals import Canvas
from toolkit.mesh import Mesh, join
from toolkit.motion import Pose, blink, keyed, pose, wave
from toolkit.rig import Model
from toolkit.shapes import ball, bands, hoop, lathe, oval, spline, stroke, tube

FUR = "#d65a24"
PALE = "#f6c58c"  # The light rings of the tail.
DARK = "#40211a"
WHITE_FUR = "#fff3e0"
TEAR = "#8a3116"
IRIS = "#43b649"
PAD = "#8a5a4a"
SHADE = "#b84a1c"  # The darker streaks of the ball form's fur.

EYE = Vector((0.4, 0.12))
MUZZLE, MUZZLE_RADII = (0, -0.42, 0.6), (0.52, 0.4, 0.44)
TAIL = [(0, 1.1, -0.5), (0, 1.2, -1.05), (0, 1.55, -1.5), (0, 2.1, -1.72)]
RIG = kit.skeleton(TAIL, (0.6, kit.HEAD[1] + 0.62, 0))


def ringed(band: int, _: int) -> str:
    return PALE if band % 4 >= 2 else FUR


def skull(sides: int) -> Mesh:
    """Wide at the cheeks, as a red panda's is."""
    return ball((0, 0, 0), (1.08, 0.94, 0.95), FUR, sides).warped(lambda p: (p.x * (1.06 - 0.1 * p.y), p.y, p.z))


def head() -> Mesh:
    face, snout = Canvas(skull(64)), Canvas(ball(MUZZLE, MUZZLE_RADII, WHITE_FUR, 40), 0.12)
    mouth = kit.mouths(snout, -0.5, 0.26, WHITE_FUR)
    marks = (face.draw(oval((0.34, 0.62), (0.16, 0.1), 10), WHITE_FUR, 2)
             + face.draw(oval((0.72, -0.22), (0.3, 0.3), 14), WHITE_FUR, 2)
             + face.draw(stroke([(0.43, -0.24), (0.5, -0.5), (0.42, -0.78)], 0.16, 2), TEAR, 2.5))
    nose = ball((0, -0.2, 1.0), (0.17, 0.11, 0.11), INK, 9)
    fixed = skull(24) + ball(MUZZLE, MUZZLE_RADII, WHITE_FUR, 14) + nose + marks.paired() + mouth["fixed"]
    layers = {"Head": fixed + goggles(), "Eyes": kit.eyes(face, EYE, (0.29, 0.37), IRIS), "Grin": mouth["Grin"],
              "Gasp": mouth["Gasp"], "Dazed": kit.dazed(face, EYE, FUR)}
    return kit.head_layers(layers)


def goggles() -> Mesh:
    """Pushed up on the forehead, with a strap round the back of the head that shows from behind."""
    lens = lathe([(0, 0), (0.23, 0), (0.25, 0.08), (0.22, 0.15), (0.17, 0.17), (0, 0.18)],
                 bands(GOLD, GOLD, GOLD, LAGOON), 12)
    lenses = join(lens.placed((x, 0.56, 0.66), (60, 0, 0), 1.1) for x in (-0.32, 0.32))
    strap = hoop(1, 0.06, DARK, 24, 0.09).placed((0, 0.5, -0.02), (-14, 0, 0), (0.95, 1, 0.86))
    return lenses + strap


def ears() -> Mesh:
    """Big, rounded triangles, white-rimmed, with dark insides."""
    root = RIG.position["EarL"]
    rim = ball((0, 0.3, 0), (0.34, 0.4, 0.1), WHITE_FUR, 12).warped(lambda p: (p.x * (1 - 0.45 * max(0, p.y) / 0.7),
                                                                               p.y, p.z))
    inner = ball((0, 0.26, 0.05), (0.22, 0.27, 0.07), DARK, 10)
    return (rim + inner).placed(root, (0, 0, -28)).bound("EarL").paired()


def torso() -> Mesh:
    """Russet on top, dark underneath, as red pandas are."""
    return lathe(spline(kit.TORSO, 2), bands(DARK, DARK, DARK, DARK, FUR), 16).placed(
        scale=kit.TORSO_DEPTH).bound(kit.TORSO_SKIN)


def tail() -> Mesh:
    """Nearly as big as he is: fat, curled up behind and ringed, so he reads from behind at any speed."""
    path = [(0, 1.1, -0.45, 0.28), (0, 1.12, -0.95, 0.42), (0, 1.42, -1.45, 0.48), (0, 1.95, -1.72, 0.44),
            (0, 2.45, -1.66, 0.3), (0, 2.72, -1.45, 0)]
    return along_bones(RIG, path, ringed, 10, 2)


def paw() -> Mesh:
    """A soft dark foot with a pale pad at the heel."""
    return ball((0, -0.05, 0.12), (0.26, 0.2, 0.38), DARK, 10) + ball((0, -0.2, -0.05), (0.15, 0.05, 0.14), PAD, 8)


def ball_form() -> Mesh:
    """Curled up: a russet ball with its ringed tail wrapped round it and the ears and face peeping out."""
    r = kit.BALL_RADIUS
    fur = kit.ball_shell(lambda band, side: SHADE if side % 8 < 2 else FUR, 32)
    wrap = [(-0.85, 1.36 * cos(a), 1.36 * sin(a), 0.45) for a in (pi * (0.1 + 0.28 * i) for i in range(7))]
    face = ball((0, r * 0.55, r * 0.72), (0.6, 0.5, 0.4), WHITE_FUR, 10, (-35, 0, 0))
    ears_ = join(ball((x, r * 0.9, r * 0.3), (0.26, 0.3, 0.09), WHITE_FUR, 8, (-20, 0, 0)) for x in (-0.5, 0.5))
    return fur + tube(wrap, ringed, 10, 2) + face + ears_ + ball((0, r * 0.62, r * 0.98), (0.13, 0.09, 0.08), INK, 6)


def select_pose(t: float) -> Pose:
    """Can't keep still: bounces on his toes, waves at the player, hops and lands with a fist up."""
    bob = abs(wave(t, 4))
    hello = pose(STAND, stretch=1 + 0.04 * bob, hip=(0, -0.08 + 0.1 * bob, 0), head=(-6, 0, -10),
                 hand_r=(1.55 + 0.25 * wave(t, 14), 3.0, 0.5), hand_l=(1.0, 1.45, 0.2), toes=-20 * bob, ears=-15,
                 tail_sway=25 * wave(t, 2))
    hop = pose(STAND, shift=(0, 0.9, 0), stretch=1.1, hands=(1.3, 2.6, 0.4), feet=(0.45, 0.5, 0.1), toes=25,
               tail=(40, 20, 10, 10), ears=-40)
    base = keyed({0: STAND, 0.08: hello, 0.45: hello, 0.52: pose(STAND, stretch=0.85, hip=(0, -0.3, 0)), 0.6: hop,
                  0.68: pose(STAND, stretch=0.85, hip=(0, -0.3, 0)), 0.74: select_flourish(1),
                  0.92: select_flourish(1)}, loop=True)(t)
    return pose(base, eyes=blink(t, 0.3, 0.86))


def build() -> Model:
    body = torso() + head() + ears() + tail() + kit.limbs(RIG, DARK, DARK, paw())
    return kit.model("rufi", RIG, body, ball_form(), roller_moves.clips(select_pose, 3.6))
