"""Nuri on rails, on the snowboard and on ice."""
from nuri_poses import ANKLE, CROUCH, RISE, STAND, curled, flutter, tail_swing
from toolkit.motion import Clip, Motion, Pose, keyed, pose, stride, toe_roll, wave

# On a rail his sneakers sit one behind the other across it, his arms out for balance.
RAIL = pose(CROUCH, stretch=0.9, yaw=0, hip=(0, -0.3, 0), lean=(12, 0, 0), head=(-10, 0, 0),
            foot_l=(0.3, ANKLE, 0.3), foot_r=(-0.05, ANKLE, -0.3), toes=5, hands=(1.7, 2.0, 0.05), elbows=1.4,
            tail=(20, 10, 0, 0), scarf=(-5, 5, 10))
# On the board he stands side on, left foot forward, facing his left; the board keeps pointing ahead.
BOARD = pose(STAND, yaw=80, hip=(0, -0.32, 0), lean=(14, 0, 0), head=(-6, -70, 0), feet=(0.45, ANKLE + 0.2, 0),
             toes=0, hand_l=(1.3, 1.8, 0.5), hand_r=(1.2, 1.5, -0.6), elbows=1.1, board=(0, 0, 0),
             board_turn=(0, 0, 0), tail=(2, 4, 0, 0), scarf=(-10, 5, 10), scarf_sway=-40)


def ride(base: Pose, roll: float = 0, sway: float = 0.06):
    """A balancing loop on `base`, leaning `roll` degrees to the right."""

    def motion(t: float) -> Pose:
        wobble = wave(t)
        hip = base["hip"] + (sway * wobble - 0.012 * roll, 0.03 * wave(t, 2), 0)
        hands = (0.12 * wave(t, 1, 0.2), -0.004 * roll + 0.1 * wave(t, 1, 0.1), 0)
        return pose(base, hip=hip, lean=base["lean"] + (0, 0, roll + 5 * wobble),
                    head=base["head"] + (0, 0, -roll * 0.5), hand_l=base["hand_l"] + hands,
                    hand_r=base["hand_r"] - hands, scarf=flutter(base["scarf"], 9, t, 3),
                    scarf_sway=base["scarf_sway"] - 0.8 * roll, tail_sway=-roll, tail=tail_swing(base["tail"], 6, t))

    return motion


def hop(base: Pose, step: float) -> Pose:
    """Half way through a hop to the rail `step` to his left."""
    return pose(base, shift=(step, 0.9, 0), stretch=1.08, feet=(0.3, 0.5, 0), toes=20, lean=(0, 0, -18 * step))


def board_trick(turn: tuple, grab: Pose) -> Motion:
    """Rises off the kicker, turns by `turn` with the board, grabbing it in his own way, and lands."""
    tricked = pose(grab, tumble=turn, board_turn=turn)
    start = tuple(a * 0.15 for a in turn)
    return keyed({0: BOARD, 0.15: pose(grab, tumble=start, board_turn=start),
                  0.85: tricked, 1: pose(BOARD, tumble=turn, board_turn=turn)})


def grabbing(hand: str, at: tuple) -> Pose:
    return pose(BOARD, hip=(0, 0.1, 0), stretch=0.85, lean=(30, 0, 0), feet=(0.4, ANKLE + 0.5, 0), **{hand: at},
                grin=1, scarf=(20, 20, 20))


TOE = grabbing("hand_l", (0.5, 0.6, 0.5))
TAIL = grabbing("hand_r", (0.4, 0.5, -0.8))
MUTE = pose(grabbing("hand_l", (0.2, 0.55, 0.2)), hand_r=(1.6, 2.6, 0))
STRETCH = pose(BOARD, hip=(0, 0.4, 0), hands=(1.7, 2.9, 0), stretch=1.1, feet=(0.45, ANKLE + 0.35, 0))
BOARD_TRICKS = [board_trick((0, 360, 0), TOE), board_trick((0, -360, 0), TAIL), board_trick((-360, 0, 0), MUTE),
                board_trick((360, 0, 0), STRETCH), board_trick((0, 540 + 180, 0), MUTE),
                board_trick((0, 0, 360), TOE), board_trick((-360, 360, 0), TAIL), board_trick((0, -720, 0), STRETCH)]


def skate(t: float) -> Pose:
    """Long gliding pushes on ice, swinging his arms from side to side."""
    glide = wave(t, 1, -0.25)

    def foot(phase: float) -> tuple:
        x, y, z = stride(phase, 0.45, 0.6, 0.25, ANKLE)
        return x + 0.35 * max(0.0, -z), y, z * 0.8

    return pose(STAND, hip=(0.25 * glide, -0.2, 0), lean=(22, 10 * glide, -8 * glide), head=(-15, -10 * glide, 0),
                foot_l=foot(t), foot_r=foot(t + 0.5), toe_l=toe_roll(t) * 0.4, toe_r=toe_roll(t + 0.5) * 0.4,
                hand_l=(1.2 + 0.2 * glide, 1.7, 0.6 * glide), hand_r=(1.2 - 0.2 * glide, 1.7, 0.6 * glide),
                tail=tail_swing((15, 10, 0, 0), 6, t), tail_sway=-20 * glide, scarf=flutter((-25, 0, 5), 6, t),
                scarf_sway=15 * glide)


def grind_damage(t: float) -> Pose:
    """Knocked off balance on the rail, windmills his arms and finds his feet again."""
    spin = wave(t, 2)
    shaken = pose(RAIL, lean=(-12, 0, 20 * spin), hand_l=(1.4, 2.6 + 0.4 * spin, 0.5),
                  hand_r=(1.4, 2.6 - 0.4 * spin, -0.5),                  grin=0, gasp=1, eyes=1.15, tuft=-25)
    return keyed({0: RAIL, 0.15: shaken, 0.8: pose(shaken, lean=(0, 0, 0)), 1: ride(RAIL)(0)})(t)


CLIPS = [
    Clip("grind", 0.8, ride(RAIL)),
    Clip("grind_left", 0.8, ride(RAIL, -22)),
    Clip("grind_right", 0.8, ride(RAIL, 22)),
    Clip("grind_switch_left", 0.3, keyed({0: RAIL, 0.5: hop(RAIL, 1), 1: RAIL}), loop=False),
    Clip("grind_switch_right", 0.3, keyed({0: RAIL, 0.5: hop(RAIL, -1), 1: RAIL}), loop=False),
    Clip("grind_jump", 0.45, keyed({0: RAIL, 0.3: pose(RISE, stretch=1.15), 1: curled(0, 0)}), loop=False,
         events=((0.3, "GrindJump"),)),
    Clip("grind_damage", 0.6, grind_damage, loop=False),
    Clip("snowboard", 0.8, ride(BOARD, 0, 0.04)),
    Clip("snowboard_drift_left", 0.6, ride(pose(BOARD, lean=(14, 0, -26), hip=(0.25, -0.5, 0)), 0)),
    Clip("snowboard_drift_right", 0.6, ride(pose(BOARD, lean=(32, 0, 18), hip=(-0.25, -0.5, 0)), 0)),
    Clip("snowboard_jump", 0.45, keyed({0: pose(BOARD, stretch=0.8, hip=(0, -0.6, 0)),
                                        1: pose(BOARD, stretch=1.1, hip=(0, 0.25, 0), hands=(1.5, 2.6, 0))}),
         loop=False),
    Clip("snowboard_air", 0.8, ride(pose(BOARD, hip=(0, 0.1, 0), feet=(0.45, ANKLE + 0.35, 0), hands=(1.5, 2.4, 0),
                                         scarf=(25, 20, 15)), 0, 0.03)),
    Clip("snowboard_land", 0.35, keyed({0: pose(BOARD, stretch=0.75, hip=(0, -0.6, 0)), 1: BOARD}), loop=False,
         events=((0, "Land"),)),
    Clip("snowboard_grind", 0.8, ride(pose(BOARD, lean=(22, 0, 0), hands=(1.7, 2.1, 0)), 0, 0.08)),
    *(Clip(f"board_trick_{i}", 0.9, motion, loop=False) for i, motion in enumerate(BOARD_TRICKS)),
    Clip("skate", 1.1, skate, events=((0.33, "Footstep"), (0.83, "Footstep"))),
]
