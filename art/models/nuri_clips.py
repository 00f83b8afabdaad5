"""Nuri's clips on the ground and in the air; `nuri_ride_clips` and `nuri_stage_clips` hold the rest."""
import nuri_ride_clips
import nuri_stage_clips
from nuri_poses import (AIRBORNE, ANKLE, BRACED, CROUCH, RISE, SPIN, STAND, TUCK, curled, flutter, gait, held,
                        tail_swing)
from toolkit.motion import Clip, Motion, Pose, blink, keyed, pose, wave

STEPS = ((0, "Footstep"), (0.5, "Footstep"))
WALK, JOG, RUN, SPRINT = gait(0), gait(0.35), gait(0.7), gait(1)


def idle(t: float) -> Pose:
    breath, sway = wave(t, 2), wave(t)
    return pose(STAND, stretch=1 + 0.02 * breath, hip=(0.04 * sway, -0.06 + 0.03 * breath, 0), lean=(2, 0, 2 * sway),
                head=(-2 * breath, 10 * wave(t, 1, 0.2), -4 * sway), eyes=blink(t, 0.42),
                hands=(0.82 + 0.03 * breath, 1.3 + 0.05 * wave(t, 2, 0.15), 0.22), tuft=6 * wave(t, 2, 0.2),
                tail=tail_swing(STAND["tail"], 5, t), tail_sway=8 * sway, scarf=flutter(STAND["scarf"], 2, t, 1))


def idle_stretch(t: float) -> Pose:
    """Reaches up on tiptoe with a yawn, then shakes his scales back into place."""
    reach = pose(STAND, stretch=1.12, hands=(0.55, 3.6, 0.05), toes=-40, hip=(0, 0.1, 0), head=(-25, 0, 0), eyes=0,
                 grin=0, gasp=1, tail=(-25, -10, 0, 20))
    shake = pose(STAND, stretch=0.95, head=(0, 0, 0), tuft=25)
    base = keyed({0: STAND, 0.15: reach, 0.45: pose(reach, stretch=1.16), 0.6: shake, 0.9: STAND, 1: STAND})(t)
    rattle = 12 * wave(t, 12) * (0.6 < t < 0.85)
    return pose(base, lean=(0, rattle, rattle * 0.5), tail_sway=2 * rattle, tuft=base["tuft"] + rattle)


def idle_bounce(t: float) -> Pose:
    """Curls into a ball, bounces twice on the spot and pops open with a grin."""
    hop = max(0.0, wave(t * 2.5 - 0.3, 1, 0.25) * 0.9) * (0.2 < t < 0.75)
    base = keyed({0: STAND, 0.15: CROUCH, 0.22: curled(0, 0), 0.7: curled(0, 0),
                  0.8: pose(RISE, stretch=1.15, hands=(1.3, 2.9, 0.3)), 0.9: STAND, 1: STAND})(t)
    return pose(base, shift=base["shift"] + (0, hop, 0))


def idle_scarf(t: float) -> Pose:
    """Looks down at his scarf, tosses an end over his shoulder and dusts off his hands."""
    look = pose(STAND, head=(20, 30, 8), hand_r=(0.55, 2.1, 0.55), hand_l=(0.6, 1.8, 0.5))
    toss = pose(STAND, head=(-8, -25, -6), hand_r=(-0.2, 2.9, -0.3), scarf=(30, 40, 20), scarf_sway=40, stretch=1.05)
    dust = pose(STAND, hand_l=(0.35, 1.55, 0.55), hand_r=(0.3, 1.6, 0.6), head=(12, 0, 0))
    base = keyed({0: STAND, 0.2: look, 0.4: look, 0.55: toss, 0.7: pose(STAND, scarf=(-40, -10, 0)), 0.78: dust,
                  0.9: STAND, 1: STAND})(t)
    clap = (0.05 * wave(t, 18), 0, 0)
    return pose(base, hand_l=base["hand_l"] + clap, eyes=blink(t, 0.62))


def brake(t: float) -> Pose:
    """Skids with his heels dug in and his arms flung back; loops while the brake holds."""
    judder = 0.03 * wave(t, 6)
    return pose(CROUCH, hip=(0, -0.3 + judder, -0.45), lean=(-18, 0, 0), bend=(-8, 0, 0), head=(12, 0, 0),
                foot_l=(0.4, ANKLE, 0.75), foot_r=(0.42, ANKLE, 0.35), toes=-35, hands=(1.2, 1.9, -0.55),
                grin=0, gasp=1, tail=(-20, -10, 0, 10), scarf=flutter((-10, 10, 20), 8, t, 3))


def fall(t: float) -> Pose:
    flap = wave(t)
    return pose(AIRBORNE, hand_l=(1.35, 2.45 + 0.2 * flap, 0.15), hand_r=(1.35, 2.45 - 0.2 * flap, 0.15),
                foot_l=(0.45, 0.6 + 0.12 * flap, 0.3), foot_r=(0.45, 0.5 - 0.12 * flap, -0.15),
                scarf=flutter(AIRBORNE["scarf"], 10, t, 3), tail=tail_swing(AIRBORNE["tail"], 8, t))


def land(t: float) -> Pose:
    return keyed({0: fall(0), 0.3: pose(CROUCH, stretch=0.8), 1: idle(0)})(t)


def ball(t: float) -> Pose:
    return curled(t)


def homing(t: float) -> Pose:
    """Dashes at the target curled up, tipped a little towards it, spinning twice as fast."""
    return curled(t, 2 * SPIN, pose(TUCK, lean=(70, 0, 0)))


def trick(tumble: tuple, spread: Pose) -> Motion:
    """A rebound off an enemy: spreads out, turns as `tumble` says and ends ready to fall."""
    return keyed({0: curled(0, 0), 0.2: pose(spread, tumble=tuple(a * 0.3 for a in tumble)),
                  0.75: pose(spread, tumble=tumble), 1: pose(fall(0), tumble=tumble)})


STAR = pose(AIRBORNE, hands=(1.8, 2.9, 0.1), feet=(0.8, 0.7, 0.1), grin=1, head=(-10, 0, 0))
POINT = pose(AIRBORNE, hand_l=(0.9, 3.4, 0.9), hand_r=(1.3, 2.2, -0.3), head=(-15, 0, 0))
PIKE = pose(TUCK, eyes=1, hands=(0.5, 0.9, 1.2), feet=(0.35, 0.6, 1.3), head=(20, 0, 0))
HOMING_TRICKS = [trick((-360, 0, 0), STAR), trick((0, 360, 0), POINT), trick((0, 0, 360), STAR),
                 trick((-360, 360, 0), PIKE), trick((-720, 0, 0), PIKE)]


def stomp(t: float) -> Pose:
    """Drops straight down, feet first and fists overhead."""
    return pose(STAND, stretch=1.2, hands=(0.7, 3.4, 0.1), feet=(0.2, 0.2 + 0.05 * wave(t, 2), 0.05), toes=20,
                head=(12, 0, 0), grin=0, gasp=0, scarf=flutter((70, 20, 10), 10, t, 3), tail=(40, 20, 10, 5), tuft=-35)


def airboost(t: float) -> Pose:
    """Shoots ahead level, arms swept back and body straight."""
    return pose(STAND, hip=(0, 0.5, 0), lean=(80, 0, 0), head=(-70, 0, 0), hands=(0.7, 1.6, -1.4),
                foot_l=(0.35, 1.0 + 0.05 * wave(t, 4), -1.6), foot_r=(0.35, 1.1 - 0.05 * wave(t, 4), -1.5), toes=80,
                scarf=flutter((0, 5, 5), 12, t, 4), tail=(70, 10, 0, 0), tuft=-40)


def slide(t: float) -> Pose:
    """A baseball slide: low on his back with one leg out front, one hand trailing."""
    grind = 0.02 * wave(t, 6)
    return pose(STAND, hip=(0, -0.72 + grind, -0.4), lean=(-45, 0, 0), bend=(15, 0, 0), head=(35, 0, 0),
                foot_l=(0.35, 0.3, 1.25), foot_r=(0.45, 0.25, 0.35), toe_l=-40, toe_r=10,
                hand_l=(1.25, 0.5, -0.45), hand_r=(1.0, 1.4, 0.45), tail=(-40, -10, 0, 10),
                scarf=flutter((-5, 10, 10), 8, t, 3))


def squat(t: float) -> Pose:
    return held(pose(CROUCH, stretch=0.8, hip=(0, -0.6, -0.15), lean=(35, 0, 0), head=(-30, 0, 0),
                     hands=(0.6, 0.9, 0.65), tail=(30, 30, 20, 20), eyes=blink(t, 0.5)), t)


def crawl(t: float) -> Pose:
    """Scurries on all fours under low ceilings."""
    step = wave(t)

    def paw(phase: float, side: float) -> tuple:
        return side, 0.2 + 0.2 * max(0.0, wave(t, 1, phase)), 0.5 * wave(t, 1, phase + 0.25)

    return pose(STAND, hip=(0, -0.55, -0.35), lean=(70, 5 * step, 0), head=(-65, 0, 0), stretch=0.9,
                hand_l=tuple(a + b for a, b in zip(paw(0, 0.6), (0, 0, 1.0))),
                hand_r=tuple(a + b for a, b in zip(paw(0.5, 0.6), (0, 0, 1.0))),
                foot_l=paw(0.5, 0.4), foot_r=paw(0, 0.4), toes=50, tail=tail_swing((25, 10, 0, 0), 8, t),
                scarf=(-60, -10, 0))


def squat_kick(t: float) -> Pose:
    kick = pose(squat(0), foot_l=(0.3, 0.9, 1.4), toe_l=-60, lean=(-20, 0, 0), grin=0, gasp=1)
    return keyed({0: squat(0), 0.35: kick, 0.6: kick, 1: squat(0)})(t)


def drift(side: int):
    """Leans into a turn to his `side` (1 left, -1 right), one hand brushing the ground."""

    def motion(t: float) -> Pose:
        rumble = 0.02 * wave(t, 8)
        return pose(CROUCH, hip=(0.3 * side, -0.5 + rumble, 0), lean=(18, 12 * side, -24 * side),
                    head=(-16, 18 * side, 14 * side), hand_l=(1.5 if side > 0 else 1.0, 0.3 if side > 0 else 1.8, 0.1),
                    hand_r=(1.0 if side > 0 else 1.5, 1.8 if side > 0 else 0.3, 0.1), foot_l=(0.5, ANKLE, 0.3),
                    foot_r=(0.5, ANKLE, -0.3), toes=10, scarf=flutter((-10, 5, 10), 8, t, 3),
                    scarf_sway=-25 * side, tail=(10, 10, 0, 0), tail_sway=-25 * side)

    return motion


CLIPS = [
    Clip("idle", 2.4, idle, events=((1, "IdleLoop"),)),
    Clip("idle_stretch", 3, idle_stretch, loop=False),
    Clip("idle_bounce", 2.4, idle_bounce, loop=False),
    Clip("idle_scarf", 3.2, idle_scarf, loop=False),
    Clip("walk", 1.0, WALK, events=STEPS),
    Clip("jog", 0.75, JOG, events=STEPS),
    Clip("run", 0.55, RUN, events=STEPS),
    Clip("sprint", 0.42, SPRINT, events=STEPS),
    Clip("brake", 0.5, brake),
    Clip("jump", 0.5, keyed({0: CROUCH, 0.25: RISE, 1: pose(RISE, stretch=1.02)}), loop=False),
    Clip("jump_ball", 0.25, keyed({0: RISE, 1: curled(0)}), loop=False),
    Clip("ball", 0.3, ball),
    Clip("hurdle", 0.6, keyed({0: RUN(0), 0.3: pose(RISE, lean=(30, 0, 0)), 0.6: pose(STAR, tumble=(200, 0, 0)),
                               1: pose(curled(0, 0), tumble=(360, 0, 0))}), loop=False),
    Clip("fall", 0.6, fall),
    Clip("land", 0.3, land, loop=False, events=((0, "Land"),)),
    Clip("homing", 0.3, homing),
    *(Clip(f"homing_trick_{i + 1}", 0.6, motion, loop=False) for i, motion in enumerate(HOMING_TRICKS)),
    Clip("stomp", 0.3, stomp),
    Clip("stomp_land", 0.5, keyed({0: stomp(0), 0.2: pose(BRACED, stretch=0.7), 1: idle(0)}), loop=False,
         events=((0, "Land"),)),
    Clip("airboost", 0.4, airboost),
    Clip("slide", 0.5, slide),
    Clip("squat", 1.2, squat),
    Clip("squat_kick", 0.35, squat_kick, loop=False),
    Clip("crawl", 0.8, crawl, events=STEPS),
    Clip("drift_left", 0.6, drift(1)),
    Clip("drift_right", 0.6, drift(-1)),
    *nuri_ride_clips.CLIPS,
    *nuri_stage_clips.CLIPS,
]
