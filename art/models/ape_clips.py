"""The apes' animations. Enemies show the camera their left side (positive yaw); the chasing boss shows his right."""
from dataclasses import replace

from mathutils import Vector

from toolkit.mesh import rotation
from toolkit.motion import Clip, Motion, Pose, blink, curve, keyed, pose, stride, toe_roll, wave
from toolkit.rig import NEUTRAL

ANKLE = 0.24  # The height of an ankle whose foot is on the ground.
KNUCKLE = 0.8  # The height of a wrist whose knuckles are on the ground.
BOOMERANG_RANGE = 9

# Hands are placed for shoulders this far from the spine, and moved outwards for broader apes.
SHOULDER = 0.8
STAND = pose(NEUTRAL, yaw=22, hip=(0, -0.1, -0.15), lean=(14, 0, 0), head=(2, 24, 0), hands=(1.25, 0.95, 0.45),
             feet=(0.6, ANKLE, -0.1), tail=(55, -60), spear=(0, 0, 0), spear_turn=(0, 0, 0), boomerang=(0, 0, 0),
             boomerang_turn=(0, 0, 0))
CROUCH = pose(STAND, stretch=0.82, hip=(0, -0.35, -0.25), lean=(28, 0, 0), hands=(1.3, KNUCKLE, 0.8))
ROAR = pose(STAND, yaw=42, hip=(0, 0, 0), lean=(-6, 0, 0), bend=(-6, 0, 0), head=(-16, 8, 0), grin=0, gasp=1)
FISTS_UP = pose(ROAR, stretch=1.08, hands=(1.9, 3.8, -0.45), elbows=1.5)
REARING = pose(STAND, hands=(1.2, 2.8, 1.6))
SMASH = pose(CROUCH, stretch=0.9, lean=(38, 0, 0), hands=(0.7, KNUCKLE - 0.1, 1.8), head=(10, 24, 0))
STRUCK = pose(ROAR, hands=(2.2, 2.9, 0.2), feet=(0.85, 0.6, 0.5), toes=-30, dazed=1)
FLAT = pose(STRUCK, yaw=10, tumble=(-90, 0, 0), shift=(0, -1.25, 0), head=(15, 55, 0), hands=(1.9, 2.2, -0.4),
            feet=(0.7, 0.45, 0.3), toes=0, tail=(-70, -10))


def idle(t: float) -> Pose:
    breath = wave(t, 2)
    return pose(STAND, stretch=1 + 0.025 * breath, bend=(-3 * breath, 0, 0), eyes=blink(t, 0.6),
                head=(2 - 3 * breath, 24 + 12 * wave(t), 4 * wave(t, 1, 0.25)), tail=(55 + 8 * breath, -60),
                hands=(1.25 + 0.05 * breath, 0.95 + 0.05 * wave(t, 2, 0.15), 0.45), tail_sway=12 * wave(t))


def chest_drum(t: float) -> Pose:
    def fist(beat: float) -> tuple:
        return 1.05 + 0.5 * beat, 2.05 + 0.3 * beat, 1.05 + 0.1 * beat

    beat = wave(t, 4)
    return pose(ROAR, yaw=58, stretch=1.03 + 0.025 * wave(t, 8), bend=(-8, 7 * beat, 0), head=(-18, -8, 7 * wave(t, 2)),
                hand_l=fist(beat), hand_r=fist(-beat), elbows=2.5, tail=(65, -45 + 15 * beat))


def walk(t: float) -> Pose:
    """A swagger, rolling from foot to foot."""
    swing = wave(t, 1, -0.25)

    def foot(phase: float) -> tuple:
        return 0.55, ANKLE + 0.4 * max(0.0, wave(phase, 1, 0.5)), 0.7 * wave(phase, 1, -0.25)

    return pose(STAND, yaw=16, hip=(0, -0.12 + 0.08 * wave(t, 2, 0.25), -0.1), lean=(16, 0, 6 * wave(t)),
                bend=(0, 14 * swing, 0), head=(2, 28, -4 * wave(t)), foot_l=foot(t), foot_r=foot(t + 0.5),
                toe_l=-18 * swing, toe_r=18 * swing, hand_l=(1.25, 1.1, 0.45 - 0.8 * swing),
                hand_r=(1.25, 1.1, 0.45 + 0.8 * swing), tail=(55, -60 + 14 * wave(t, 2)))


def run(t: float) -> Pose:
    """A headlong charge with pumping fists."""
    swing, bounce = wave(t, 1, -0.3), wave(t, 2, 0.58)

    def fist(forward: float) -> tuple:
        return 1.3, 1.5 + 0.5 * forward ** 2, 0.6 + 1.35 * forward

    return pose(STAND, yaw=16, stretch=1 + 0.05 * bounce, hip=(0, -0.02 + 0.16 * bounce, -0.1), lean=(26, 0, 0),
                bend=(0, 18 * swing, 0), head=(-2 - 4 * bounce, 28, 0), grin=0, gasp=1, hand_l=fist(-swing),
                hand_r=fist(swing), foot_l=stride(t, 0.5, 1, 0.7, ANKLE, -0.1), toe_l=toe_roll(t),
                foot_r=stride(t + 0.5, 0.5, 1, 0.7, ANKLE, -0.1), toe_r=toe_roll(t + 0.5), tail=(15, -20 + 20 * bounce))


def fly(t: float) -> Pose:
    """Rides the barrel like a rodeo bull, one fist in the air."""
    buck = wave(t)
    return pose(STAND, yaw=14, shift=(0, 0.12 * buck, 0), tumble=(4 * wave(t, 1, 0.25), 0, 0), hip=(0, 0.55, -0.2),
                lean=(12 + 5 * buck, 0, 0), head=(-4 * buck, 30, 0), feet=(1.0, 0.85, 0.45), toes=-25, grin=0, gasp=1,
                hand_r=(0.45, 2.05, 1.1), hand_l=(1.4, 4.2 + 0.2 * wave(t, 2), -1 + 0.4 * wave(t, 2, 0.25)),
                tail=(25, -15 + 20 * wave(t, 2)))


def spear(t: float) -> Pose:
    guard = pose(STAND, yaw=12, head=(2, 32, 0), foot_l=(0.6, ANKLE, -0.55), foot_r=(0.6, ANKLE, 0.5),
                 hand_l=(1.15, 1.75, 0.1), hand_r=(1.1, 1.6, 0.9), spear_turn=(-14, -12, 0))
    drawn = pose(guard, hip=(0, -0.2, -0.45), lean=(0, 0, 0), bend=(0, 22, 0), hand_l=(1.25, 2.0, -1.1), stretch=0.95,
                 spear_turn=(-4, -12, 0))
    thrust = pose(guard, hip=(0, -0.25, 0.3), lean=(26, 0, 0), bend=(0, -24, 0), hand_l=(0.95, 1.75, 1.7),
                  grin=0, gasp=1, hand_r=(1.3, 1.9, -0.6), spear_turn=(0, -12, 0))
    return keyed({0: guard, 0.2: guard, 0.45: drawn, 0.55: thrust, 0.72: thrust}, loop=True)(t)


def boomerang(t: float) -> Pose:
    ready = pose(STAND, hand_l=(1.6, 1.5, 0.3))
    wound = pose(STAND, lean=(-8, 0, 0), bend=(0, 25, 0), hand_l=(1.5, 3.7, -1.3), hand_r=(1.1, 2.1, 1.3), stretch=1.05)
    thrown = pose(STAND, lean=(30, 0, 0), bend=(0, -22, 0), hand_l=(1.0, 2.1, 2.2), hand_r=(1.3, 1.6, -0.6), grin=0,
                  gasp=1)
    waiting = pose(STAND, head=(-6, 12, 0), hand_l=(1.5, 2.5, 1.6))
    caught = pose(ready, lean=(2, 0, 0), hand_l=(1.5, 2.4, 0.3), stretch=0.94)
    base = keyed({0: ready, 0.17: wound, 0.25: thrown, 0.36: thrown, 0.55: STAND, 0.8: waiting, 0.85: waiting,
                  0.91: caught}, loop=True)(t)
    flight = min(1.0, max(0.0, (t - 0.24) / 0.61))
    away = (0, -0.7 * wave(flight), BOOMERANG_RANGE * wave(flight, 0.5))
    return pose(base, boomerang=away, boomerang_turn=(-20 + 1800 * flight, 0, 0))


def stomp(t: float) -> Pose:
    """Lands, stamps with each foot, and roars before he sets off."""

    def raised(foot: str, roll: float) -> Pose:
        return pose(ROAR, lean=(0, 0, roll), hands=(1.9, 2.9, 0.3), stretch=1.06, **{foot: (1.0, 1.3, 0.6)})

    stamp = pose(CROUCH, yaw=42, head=(2, 8, 0), feet=(0.85, ANKLE, 0))
    return keyed({0: drop(0), 0.06: pose(stamp, stretch=0.68), 0.2: raised("foot_l", 12), 0.27: stamp,
                  0.4: raised("foot_r", -12), 0.47: stamp, 0.58: FISTS_UP,
                  0.84: pose(FISTS_UP, head=(-16, 8, 9 * wave(t, 9)), stretch=1.12), 0.93: CROUCH, 1: run(0)})(t)


def drop(t: float) -> Pose:
    flail = (0, 0.2 * wave(t), 0)
    return pose(FISTS_UP, head=(10, 8, 0), hand_l=FISTS_UP["hand_l"] + flail, hand_r=FISTS_UP["hand_r"] - flail,
                feet=(0.85, 0.5, 0.3), toes=15)


def fitted(motion: Motion, shoulder: float) -> Motion:
    """Adapts a motion to an ape's breadth, and puts the props into its left hand."""

    def fit(t: float) -> Pose:
        base = motion(t)
        left, right = (base[name] + (shoulder - SHOULDER, 0, 0) for name in ("hand_l", "hand_r"))
        grip = rotation((0, base["yaw"], 0)) @ Vector(left + (0, 0.45, 0.45))
        return pose(base, hand_l=left, hand_r=right, spear=left + (0, -0.2, 0.2), boomerang=base["boomerang"] + grip)

    return fit


def mirrored(motion: Motion) -> Motion:
    """The same motion with left and right exchanged."""

    def mirror(t: float) -> Pose:
        base = motion(t)
        limbs = {f"{limb}_{a}": base[f"{limb}_{b}"] for limb in ("hand", "foot", "toe") for a, b in ("lr", "rl")}
        angles = {name: base[name] * (1, -1, -1) for name in ("lean", "bend", "head")}
        return pose(base, yaw=-base["yaw"], **limbs, **angles)

    return mirror


def enemy_clips(shoulder: float) -> list[Clip]:
    leap = pose(FISTS_UP, yaw=22, feet=(0.75, 0.85, 0.45), toes=10, stretch=1)
    pounding = {0: STAND, 0.12: REARING, 0.25: FISTS_UP, 0.32: pose(FISTS_UP, stretch=1.12), 0.37: REARING,
                0.41: SMASH, 0.55: REARING, 0.63: SMASH, 0.75: pose(SMASH, stretch=0.97)}
    squashed = pose(STRUCK, stretch=0.45, feet=(0.85, ANKLE, 0))
    clips = [
        Clip("idle", 2.4, idle),
        Clip("idle_pound", 1.6, keyed(pounding, loop=True)),
        Clip("chest_drum", 1.6, chest_drum),
        Clip("walk", 0.8, walk),
        Clip("run", 0.5, run),
        Clip("jump", 0.6, keyed({0: CROUCH, 0.3: pose(FISTS_UP, stretch=1.2, feet=(0.45, 0.1, -0.2), toes=55),
                                 1: leap}), loop=False),
        Clip("fly", 1, fly),
        Clip("spear", 1.4, spear),
        Clip("boomerang", 2.4, boomerang),
        Clip("strike", 0.7, keyed({0: STAND, 0.1: REARING, 0.22: FISTS_UP, 0.32: REARING, 0.4: SMASH, 0.65: SMASH,
                                   1: idle(0)}), loop=False),
        Clip("death", 0.9, keyed({0: STRUCK, 0.1: squashed, 0.25: squashed,
                                  0.45: pose(STRUCK, stretch=1.15, shift=(0, 0.7, 0), tumble=(-25, 0, 0)), 0.72: FLAT,
                                  0.85: pose(FLAT, shift=(0, -0.9, 0), feet=(0.7, 0.7, 0.9)), 1: FLAT}), loop=False),
        Clip("death_air", 1, lambda t: pose(STRUCK, yaw=8, head=(-10, 45, 0), hand_l=(1.5, 2.9, -1.2),
                                            stretch=curve([0, 0.1, 0.3, 1], [1, 0.6, 1.1, 1], t),
                                            tumble=(curve([0, 0.15, 1], [0, -10, -520], t), 0, 0)), loop=False),
    ]
    return [replace(clip, motion=fitted(clip.motion, shoulder)) for clip in clips]


def boss_clips(shoulder: float) -> list[Clip]:
    clips = [Clip("idle", 2.4, idle), Clip("drop", 0.6, drop), Clip("stomp", 2, stomp, loop=False),
             Clip("run", 0.7, run)]
    return [replace(clip, motion=mirrored(fitted(clip.motion, shoulder))) for clip in clips]
