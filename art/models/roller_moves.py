"""The rolling friends' moves, their ball form's spin and the whole clip list, in the order that the README gives."""
from typing import Callable

from roller_clips import (ANKLE, CROUCH, FLAT, REACH, STAND, TUCK, fall, gait, grind, idle, leaning, skid, spring,
                          victory)
from toolkit.motion import Clip, Pose, keyed, pose, wave


def curl(t: float) -> Pose:
    """Rolled up tight and turning head over heels, the body's own ball."""
    return pose(TUCK, tumble=(360 * t, 0, 0))


def homing(t: float) -> Pose:
    """Curled and stretched along the flight, spinning fast."""
    return pose(TUCK, stretch=0.8, tumble=(360 * t, 0, 0), ears=-70)


def bounce(t: float) -> Pose:
    """Drops curled and stretched, flattens against the ground and springs back round."""
    down = pose(TUCK, stretch=1.3, shift=(0, -0.1, 0))
    return keyed({0: TUCK, 0.35: down, 0.55: pose(TUCK, stretch=0.6, shift=(0, -0.7, 0)), 0.75: pose(TUCK, stretch=1.2),
                  1: TUCK})(t)


def stomp(t: float) -> Pose:
    """Plunges feet first with the fists overhead, hits the ground in a crouch and straightens up."""
    plunge = pose(REACH, stretch=1.3, shift=(0, 0.8, 0), feet=(0.3, 0.1, 0.05), gasp=0, grin=1)
    impact = pose(CROUCH, stretch=0.7, hip=(0, -0.5, -0.05), hands=(1.3, 0.9, 0.5), feet=(0.7, ANKLE, 0.05),
                  ears=35, eyes=0.3)
    return keyed({0: TUCK, 0.25: plunge, 0.4: impact, 0.65: pose(impact, stretch=0.85), 1: pose(STAND, ears=10)})(t)


def line_dash(t: float) -> Pose:
    """Flies flat out along the line of rings, one fist ahead, legs trailing."""
    flutter = wave(t, 2)
    return pose(STAND, tumble=(70, 0, 0), shift=(0, -0.2, 0), head=(-15, 0, 0), hand_l=(0.55, 3.55, 0.4),
                hand_r=(1.2, 1.55, -0.45), foot_l=(0.35, 0.35 + 0.08 * flutter, -0.25),
                foot_r=(0.45, 0.6 - 0.08 * flutter, -0.15), toes=80, ears=-80, tail=(60, 10, 0, 10 * flutter),
                scarf=-75 + 8 * wave(t, 4))


def hurt(t: float) -> Pose:
    """Thrown backwards by a hit, limbs flung forward, then curling to land."""
    jolt = pose(STAND, stretch=1.1, lean=(-28, 0, 0), bend=(-18, 0, 0), head=(-22, 0, 0), hand_l=(1.3, 2.5, 1.1),
                hand_r=(1.35, 2.2, 1.2), foot_l=(0.55, 0.6, 0.8), foot_r=(0.45, 0.45, 0.55), toes=-40, eyes=1.2,
                gasp=1, grin=0, ears=60, tail=(50, 20, 10, 0), scarf=10)
    return keyed({0: pose(jolt, stretch=0.85), 0.2: jolt, 0.6: pose(jolt, tumble=(-25, 0, 0)),
                  1: pose(CROUCH, gasp=1, grin=0, ears=40)})(t)


def death(t: float) -> Pose:
    """Reels, sits down hard and topples on to the back, seeing stars."""
    reel = pose(STAND, stretch=1.05, lean=(-10, 0, 8), head=(-10, 15, 12), dazed=1, grin=0, gasp=1, ears=50,
                hands=(1.3, 2.0, 0.6))
    sit = pose(reel, hip=(0, -0.85, -0.3), lean=(-25, 0, 0), feet=(0.6, ANKLE, 0.9), toes=-50, hands=(1.3, 0.8, -0.5))
    return keyed({0: pose(reel, stretch=0.9), 0.2: reel, 0.45: sit, 0.7: pose(FLAT, shift=(0, -1.25, -0.3)),
                  1: FLAT})(t)


def landing(after: Callable[[float], Pose]) -> Callable[[float], Pose]:
    """Lands from a fall: a squash, then on into the pose that follows."""
    return keyed({0: fall(0), 0.35: pose(CROUCH, stretch=0.75), 1: after(0)})


def ball_spin(t: float) -> Pose:
    """The ball form rolling forwards, one turn per cycle."""
    return pose(STAND, spin=360 * t)


def ball_charge(t: float) -> Pose:
    """The ball form revving in place: spinning with a throb, pressed down."""
    return pose(STAND, spin=720 * t, squash=0.86 + 0.06 * wave(t, 2))


def clips(select_pose: Callable[[float], Pose], select_seconds: float) -> list[Clip]:
    """Every clip; only the select pose is each hero's own."""
    ball = ("Ball",)
    return [
        Clip("idle", 2.4, idle),
        Clip("walk", 0.9, lambda t: gait(t, 0)),
        Clip("jog", 0.6, lambda t: gait(t, 0.4)),
        Clip("run", 0.45, lambda t: gait(t, 0.75)),
        Clip("sprint", 0.34, lambda t: gait(t, 1)),
        Clip("run_left", 0.45, leaning(0.75, 1)),
        Clip("run_right", 0.45, leaning(0.75, -1)),
        Clip("skid", 0.4, skid),
        Clip("jump", 0.3, keyed({0: CROUCH, 0.4: REACH, 1: TUCK}), loop=False),
        Clip("curl", 0.4, curl),
        Clip("homing", 0.25, homing),
        Clip("bounce", 0.5, bounce, loop=False),
        Clip("stomp", 0.6, stomp, loop=False),
        Clip("spring", 0.6, spring, loop=False),
        Clip("fall", 0.6, fall),
        Clip("land", 0.3, landing(idle), loop=False),
        Clip("land_run", 0.25, landing(lambda t: gait(t, 0.75)), loop=False),
        Clip("grind", 1.2, grind),
        Clip("line_dash", 0.4, line_dash),
        Clip("hurt", 0.6, hurt, loop=False),
        Clip("death", 1.2, death, loop=False),
        Clip("select_pose", select_seconds, select_pose),
        Clip("victory", 2.4, victory, loop=False),
        Clip("ball_spin", 0.3, ball_spin, bones=ball),
        Clip("ball_charge", 0.3, ball_charge, bones=ball),
    ]
