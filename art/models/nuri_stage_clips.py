"""Nuri on the courses' gadgets, hurt, beaten, transformed and cheering."""
from nuri_poses import (AIRBORNE, ANKLE, BRACED, CROUCH, FLAT, RISE, STAND, STARTLED, TUCK, curled, flutter, held,
                        tail_swing)
from toolkit.motion import Clip, Pose, blink, curve, keyed, pose, wave

WALL = 1.0  # How far ahead the wall is while he clings to it.
GRIP = (1.3, 2.9, 0.3)  # Where his hands hold a handle or a rope overhead, his arms in a Y beside his head.
STAR = pose(AIRBORNE, hands=(1.7, 3.1, 0.3), feet=(0.8, 0.7, 0), grin=1)
SUPERHERO = pose(STAND, hip=(0, 0.6, 0), lean=(78, 0, 0), head=(-68, 0, 0), hand_l=(0.55, 2.1, 2.4),
                 hand_r=(0.9, 1.7, -0.4), foot_l=(0.35, 1.15, -1.6), foot_r=(0.4, 1.35, -1.4), toes=80,
                 tail=(75, 10, 0, 0), scarf=(0, 5, 5), tuft=-40)


def wall_cling(t: float) -> Pose:
    """Claws dug into the wall ahead, sliding slowly down it."""
    judder = 0.04 * wave(t, 3)
    return pose(STAND, hip=(0, 0.1 + judder, 0.35), lean=(-8, 0, 0), head=(10, 0, 0), grin=0, gasp=1,
                hand_l=(0.6, 3.0 + judder, WALL - 0.1), hand_r=(0.6, 2.6 - judder, WALL - 0.1),
                foot_l=(0.4, 1.0, WALL - 0.25), foot_r=(0.4, 0.55, WALL - 0.25), toes=-70,
                tail=(-30, -10, 0, 0), scarf=flutter((-70, -10, 0), 4, t), eyes=blink(t, 0.6))


def hang(both: bool):
    """Hangs from a grip overhead by one or both hands, his legs swinging."""

    def motion(t: float) -> Pose:
        swing = wave(t)
        return pose(STAND, hip=(0, 0.3, 0), lean=(-6 * swing, 0, 4 * swing), head=(-12, 0, 0),
                    hand_l=GRIP if both else (1.15, 3.0, 0.3), hand_r=GRIP if both else (1.4, 2.1, 0.4),
                    foot_l=(0.35, 0.9, 0.5 * swing + 0.1), foot_r=(0.35, 1.0, 0.5 * swing - 0.2), toes=40,
                    tail=tail_swing((-40, -10, 0, 0), 10, t), scarf=flutter((-70, -10, 0), 6, t), grin=1)

    return motion


def pushing(t: float) -> Pose:
    """Shoulder to the block, sneakers slipping as he shoves."""
    shove = wave(t)
    return pose(STAND, hip=(0, -0.35, -0.4), lean=(40, 0, 0), head=(-30, 0, 0), hands=(0.55, 2.0 + 0.05 * shove, 0.95),
                elbows=1.4, foot_l=(0.4, ANKLE + 0.15 * max(0.0, shove), -0.6 + 0.3 * shove),
                foot_r=(0.4, ANKLE + 0.15 * max(0.0, -shove), -0.6 - 0.3 * shove), toes=30, grin=0, gasp=1,
                tail=(20, 0, 0, 0), scarf=(-60, -10, 0))


def hurt(direction: tuple):
    """Thrown back from a blow that comes from `direction` (outwards, up, forward), dazed, then upright again."""
    x, _, z = direction
    tip = (-25 * z, 0, 25 * x)
    thrown = pose(STARTLED, lean=tip, hip=(-0.5 * x, 0.4, -0.5 * z), dazed=1, tuft=-35)
    return keyed({0: STAND, 0.12: thrown, 0.45: pose(thrown, hip=(-0.6 * x, -0.2, -0.6 * z), stretch=0.85),
                  0.7: pose(BRACED, dazed=1), 1: STAND})


def death(t: float) -> Pose:
    return keyed({0: pose(STARTLED, stretch=0.85), 0.15: pose(STARTLED, shift=(0, 0.8, 0), dazed=1),
                  0.45: pose(STARTLED, shift=(0, 0.6, -0.4), tumble=(-50, 0, 0), dazed=1),
                  0.7: pose(FLAT, shift=(0, -1.05, -0.3)), 0.85: pose(FLAT, feet=(0.5, 0.8, 0.8)), 1: FLAT})(t)


def drown(t: float) -> Pose:
    """Flails, then sinks with a last paddle."""
    paddle = wave(t, 4)
    base = pose(STARTLED, hand_l=(1.3, 2.9 + 0.5 * paddle, 0.4), hand_r=(1.3, 2.9 - 0.5 * paddle, 0.4),
                feet=(0.5, 0.6 + 0.2 * paddle, 0.2), eyes=1.2)
    return pose(base, shift=(0, -2.5 * curve([0, 0.5, 1], [0, 0.2, 1], t), 0),
                dazed=1 if t > 0.7 else 0)


def bubble_breath(t: float) -> Pose:
    gulp = pose(STAND, hip=(0, 0.3, 0), head=(-25, 0, 0), hands=(0.5, 2.9, 0.7), feet=(0.4, 0.5, 0.1), grin=0, gasp=1)
    full = pose(STAND, stretch=1.12, hip=(0, 0.5, 0), head=(-5, 0, 0), hands=(1.3, 1.6, 0.4), feet=(0.4, 0.45, 0),
                eyes=0.5)
    return keyed({0: AIRBORNE, 0.2: gulp, 0.45: pose(gulp, gasp=0), 0.6: full, 1: held(full, 0)})(t)


def skydive(t: float) -> Pose:
    """Belly down, limbs spread, scarf snapping behind him."""
    bob = wave(t)
    return pose(STAND, hip=(0, 0.7 + 0.05 * bob, 0), lean=(85, 0, 3 * bob), head=(-60, 0, 0),
                hand_l=(1.7, 2.1 + 0.1 * bob, 1.0), hand_r=(1.7, 2.1 - 0.1 * bob, 1.0),
                foot_l=(0.9, 1.5, -1.4), foot_r=(0.9, 1.5, -1.4), toes=100, tail=(70, 10, 0, 0),
                scarf=flutter((10, 10, 10), 14, t, 4), tuft=-45)


def rocket(t: float) -> Pose:
    """Holds on to a rocket's handles overhead, legs trailing."""
    shake = 0.03 * wave(t, 10)
    return pose(SUPERHERO, hip=(shake, 0.4, 0), lean=(55, 0, 0), head=(-50, 0, 0), hands=(0.35, 3.0, 1.6),
                foot_l=(0.35, 0.9 + shake, -1.5), foot_r=(0.35, 1.1 - shake, -1.3), grin=0, gasp=1,
                scarf=flutter((0, 5, 5), 12, t, 5))


def struggle(t: float) -> Pose:
    """Caught by the leg, he tugs and kicks to pull free."""
    tug = wave(t, 2)
    return pose(BRACED, hip=(0, -0.4, -0.3 + 0.15 * tug), lean=(30, 15 * tug, 0), head=(-25, 0, 0),
                hands=(1.0, 1.6 + 0.3 * tug, 0.8), foot_l=(0.4, ANKLE, -0.8), foot_r=(0.4, 0.6 + 0.3 * tug, 0.5),
                tail=tail_swing((20, 10, 0, 0), 15, t, 2), scarf=flutter((-50, 0, 0), 8, t, 2))


def float_up(t: float) -> Pose:
    drift = wave(t)
    return pose(AIRBORNE, hip=(0, 0.4 + 0.1 * drift, 0), hands=(1.5, 2.3 + 0.2 * drift, 0.3), feet=(0.5, 0.7, 0.1),
                head=(-15, 0, 0), scarf=flutter((-30, 10, 10), 8, t), eyes=blink(t, 0.5))


def stumble(t: float) -> Pose:
    trip = pose(STARTLED, lean=(35, 0, 0), hip=(0, -0.1, 0.3), foot_l=(0.4, 0.7, -0.7), foot_r=(0.4, ANKLE, 0.4),
                hand_l=(1.3, 2.3, 1.2), hand_r=(1.4, 2.6, 0.3))
    return keyed({0: STAND, 0.25: trip, 0.55: pose(trip, lean=(15, 0, 10)), 1: STAND})(t)


def quick_step(side: int):
    step = pose(STAND, hip=(0.45 * side, -0.2, 0), lean=(5, 0, -18 * side), foot_l=(0.38 + 0.4 * (side > 0), 0.6, 0),
                foot_r=(0.38 + 0.4 * (side < 0), 0.6, 0), hands=(1.1, 1.7, 0.3), scarf_sway=-30 * side)
    return keyed({0: STAND, 0.45: step, 1: pose(STAND, hip=(0, -0.1, 0))})


def swirl(t: float) -> Pose:
    """Caught in a whirlpool, he spins on his back with his legs in the air."""
    return pose(FLAT, yaw=360 * t, dazed=1, feet=(0.7, 1.1, 0.5 * wave(t, 2)), hands=(1.5, 2.0, 0.3))


def change(t: float) -> Pose:
    """Curls up round the gem, bursts open as the golden form and strikes a pose."""
    gem = (0, 2.0 + 2.9 * curve([0, 0.3, 0.6, 1], [0, 0.1, 1, 1], t), 0.9)
    burst = pose(RISE, stretch=1.2, hands=(1.7, 3.3, 0.2), feet=(0.6, 0.5, 0), head=(-20, 0, 0), grin=1)
    proud = pose(STAND, hand_l=(0.6, 1.6, 0.1), hand_r=(1.6, 3.4, 0.6), head=(-12, 0, 8), feet=(0.55, ANKLE, 0))
    base = keyed({0: STAND, 0.15: CROUCH, 0.3: curled(0, 0), 0.6: curled(0, 0), 0.7: burst, 0.85: proud,
                  1: proud})(t)
    return pose(base, gem=gem, gem_turn=(0, 720 * t, 0))


def win(t: float) -> Pose:
    """Spins into a jump, lands facing the player and flashes a victory sign with a wink."""
    front = pose(STAND, yaw=180)
    sign = pose(front, hand_r=(1.3, 3.3, 0.6), hand_l=(0.7, 1.55, 0.15), elbows=2, head=(-12, 0, 10),
                feet=(0.55, ANKLE, 0), tail=(-5, 30, 40, 40), eyes=1)
    base = keyed({0: STAND, 0.12: CROUCH, 0.3: pose(RISE, shift=(0, 1.2, 0), yaw=180), 0.45: pose(BRACED, yaw=180),
                  0.6: sign, 1: sign})(t)
    return pose(base, eyes=blink(t, 0.75, width=0.06) if t > 0.6 else 1, scarf=flutter((-50, -5, 5), 6, t, 3),
                yaw=base["yaw"] + curve([0, 0.12, 0.45, 1], [0, 0, 360, 360], t))


CLIPS = [
    Clip("wall_cling", 0.6, wall_cling),
    Clip("wall_jump", 0.5, keyed({0: wall_cling(0), 0.3: pose(CROUCH, hip=(0, 0.3, 0.2), lean=(-10, 0, 0)),
                                  1: pose(RISE, yaw=180, tumble=(-30, 0, 0))}), loop=False),
    Clip("wall_lose", 0.5, keyed({0: wall_cling(0), 1: pose(STARTLED, lean=(-30, 0, 0))}), loop=False),
    Clip("pulley", 0.9, hang(False)),
    Clip("up_reel", 0.9, hang(True)),
    Clip("rope", 1.2, hang(True)),
    Clip("pushing", 0.8, pushing, events=((0.25, "Footstep"), (0.75, "Footstep"))),
    Clip("spring", 0.5, keyed({0: CROUCH, 0.3: pose(RISE, stretch=1.25, hands=(0.6, 3.5, 0.1), feet=(0.3, 0.4, 0)),
                               1: held(pose(RISE, hands=(0.7, 3.4, 0.1), feet=(0.35, 0.5, -0.1)), 0)}), loop=False),
    Clip("dash_ring", 0.5, keyed({0: AIRBORNE, 0.4: SUPERHERO, 1: SUPERHERO}), loop=False),
    Clip("jump_board", 0.7, keyed({0: CROUCH, 0.25: pose(RISE, lean=(-15, 0, 0), hands=(1.7, 3.0, -0.3)),
                                   1: pose(AIRBORNE, lean=(-20, 0, 0), hands=(1.8, 2.8, -0.2), grin=1)}), loop=False),
    Clip("trick_jump", 0.6, lambda t: held(pose(AIRBORNE, hands=(1.6, 2.8, 0), feet=(0.55, 0.55, 0)), t)),
    Clip("trick_success", 0.7, keyed({0: AIRBORNE, 0.6: pose(STAR, tumble=(-360, 0, 0)),
                                      1: pose(AIRBORNE, tumble=(-360, 0, 0))}), loop=False),
    Clip("hurt", 0.9, hurt((0, 0, 1)), loop=False),
    Clip("hurt_back", 0.9, hurt((0, 0, -1)), loop=False),
    Clip("hurt_left", 0.9, hurt((1, 0, 0)), loop=False),
    Clip("hurt_right", 0.9, hurt((-1, 0, 0)), loop=False),
    Clip("death", 1.2, death, loop=False),
    Clip("drown", 1.6, drown, loop=False),
    Clip("bubble_breath", 1.0, bubble_breath, loop=False),
    Clip("skydive", 0.8, skydive),
    Clip("rocket", 0.5, rocket),
    Clip("cannon_aim", 1.2, lambda t: curled(0, 0, pose(TUCK, lean=(55 + 10 * wave(t), 0, 8 * wave(t, 1, 0.25)),
                                                         eyes=1))),
    Clip("struggle", 0.6, struggle),
    Clip("float", 1.6, float_up),
    Clip("stumble", 0.8, stumble, loop=False),
    Clip("quick_step_left", 0.25, quick_step(1), loop=False, events=((0, "QuickStepLeft"),)),
    Clip("quick_step_right", 0.25, quick_step(-1), loop=False, events=((0, "QuickStepRight"),)),
    Clip("swirl", 0.8, swirl),
    Clip("fly", 0.6, lambda t: pose(SUPERHERO, hip=(0, 0.6 + 0.06 * wave(t), 0), scarf=flutter((0, 5, 5), 12, t, 4))),
    Clip("change", 1.8, change, loop=False),
    Clip("win", 3, win, loop=False),
]
