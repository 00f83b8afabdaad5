"""The hero's animations. The runner's camera sees his right side, so those poses turn towards it (negative yaw)."""
from toolkit.motion import Clip, Motion, Pose, blink, curve, keyed, pose, stride, toe_roll, wave
from toolkit.rig import NEUTRAL

ANKLE = 0.22  # The height of an ankle whose foot is on the ground.

STAND = pose(NEUTRAL, hip=(0, -0.06, 0), hands=(0.88, 1.2, 0.15), feet=(0.42, ANKLE, 0), tail=(-5, 45, 45, 5))
SIDE = pose(STAND, yaw=-16, head=(0, -28, 0))
CROUCH = pose(SIDE, stretch=0.8, hip=(0, -0.4, -0.1), lean=(22, 0, 0), hands=(1.0, 0.95, -0.4), head=(8, -28, 0),
              tail=(-10, 15, 20, 0), tuft=25)
RISE = pose(SIDE, stretch=1.18, lean=(4, 0, 0), head=(-16, -28, 0), hand_l=(0.85, 3.0, 1.1), hand_r=(1.0, 1.4, -0.7),
            foot_l=(0.35, 0.75, 0.5), foot_r=(0.35, 0.15, -0.35), toe_l=25, toe_r=70, tail=(-50, -5, 20, 20), tuft=-35)
LEAP = pose(RISE, stretch=1.02, lean=(10, 0, 0), head=(-8, -30, 0), hand_l=(0.9, 2.7, 1.2), hand_r=(1.1, 2.0, -0.9),
            foot_l=(0.38, 0.95, 0.75), foot_r=(0.38, 0.55, -0.75), toe_l=0, toe_r=95, tail=(-25, 20, 30, 15), tuft=-10)
TUCK = pose(SIDE, stretch=0.9, hip=(0, 0.15, -0.2), lean=(20, 0, 0), bend=(25, 0, 0), head=(28, -20, 0), eyes=0,
            hands=(0.62, 1.35, 0.75), feet=(0.36, 0.95, 0.4), toes=35, tail=(-50, -25, -25, -10))
SEATED = pose(STAND, hip=(0, -0.98, 0), lean=(-8, 0, 0), bend=(10, 0, 0), hands=(0.95, 0.42, -0.15),
              feet=(0.62, 0.3, 0.95), toes=-62, tail=(25, 35, 30, 5), tail_sway=-22)
FLAT = pose(SIDE, yaw=-12, tumble=(-90, 0, 0), shift=(0, -1.25, 0), head=(22, -42, 0), hand_l=(1.3, 2.5, -0.3),
            hand_r=(1.35, 1.7, -0.45), foot_l=(0.5, 0.4, 0.35), foot_r=(0.6, 0.3, -0.35), toes=10,
            tail=(-75, -15, -5, -30), dazed=1, grin=0, gasp=1)
STARTLED = pose(SIDE, stretch=1.15, lean=(-18, 0, 0), head=(-18, -38, 0), hand_l=(1.2, 2.8, 0.9), eyes=1.15, grin=0,
                gasp=1, hand_r=(1.2, 1.9, -1.2), feet=(0.6, 0.6, 0.7), toes=-35, tail=(30, 15, 5, 0), tuft=-30)


def idle(t: float) -> Pose:
    breath, sway = wave(t, 2), wave(t)
    return pose(STAND, stretch=1 + 0.02 * breath, hip=(0.05 * sway, -0.09 + 0.035 * breath, 0), lean=(2, 0, 2 * sway),
                yaw=-14, head=(-2 * breath - 2, -22 + 8 * wave(t, 1, 0.2), -4 * sway), eyes=blink(t, 0.42),
                hands=(0.9 + 0.04 * breath, 1.2 + 0.05 * wave(t, 2, 0.15), 0.18), tuft=8 * wave(t, 2, 0.2),
                tail=(-5, 45 + 6 * breath, 45, 5 + 14 * wave(t, 2, 0.2)), tail_sway=10 * sway)


def menu_idle(t: float) -> Pose:
    """Sits and wiggles his feet, follows a butterfly, scratches his head and waves at the player."""
    watch = pose(SEATED, grin=0)
    scratch = pose(SEATED, head=(4, 8, -14), bend=(6, 0, -6), grin=0,
                   hand_l=(1.3, 2.15 + 0.12 * wave(t, 22), 0.4))
    hello = pose(SEATED, head=(-5, -4, 11), bend=(4, 0, -7), stretch=1.04,
                 hand_r=(1.5 + 0.25 * wave(t, 16), 1.95 - 0.1 * wave(t, 16), 0.6))
    base = keyed({0: SEATED, 0.08: SEATED, 0.15: pose(watch, head=(-20, 30, -5)), 0.22: pose(watch, head=(-24, 5, 0)),
                  0.29: pose(watch, head=(-16, -30, 6)), 0.35: watch, 0.4: scratch, 0.54: scratch,
                  0.61: pose(SEATED, stretch=0.94), 0.67: hello, 0.86: hello, 0.93: SEATED}, loop=True)(t)
    kick = wave(t, 7)
    return pose(base, stretch=base["stretch"] + 0.015 * wave(t, 5), toe_l=-62 + 16 * kick, toe_r=-62 - 16 * kick,
                eyes=min(blink(t, 0.1, 0.34, 0.95, width=0.013), blink(t, 0.48, width=0.09)),
                tail_sway=-22 + 7 * wave(t, 4), tail=(25, 35, 30, 5 + 18 * wave(t, 4, 0.2)), tuft=8 * wave(t, 5, 0.2))


def shop_pose(t: float) -> Pose:
    """Hands on hips, he turns from side to side so that the back item shows, then throws his arms wide."""
    proud = pose(STAND, hands=(0.9, 1.6, 0.05), elbows=3, feet=(0.5, ANKLE, 0), bend=(-7, 0, 0))
    left = pose(proud, yaw=62, head=(-4, -40, 6), hip=(-0.08, -0.08, 0))
    right = pose(proud, yaw=-62, head=(-4, 40, -6), hip=(0.08, -0.08, 0))
    flourish = pose(proud, hands=(1.55, 2.35, 0.35), stretch=1.05, head=(-7, 0, 8), hip=(0, 0, 0))
    base = keyed({0: proud, 0.1: left, 0.26: left, 0.42: right, 0.58: right, 0.68: pose(proud, stretch=0.92),
                  0.74: flourish, 0.88: pose(flourish, stretch=1, head=(-4, 0, -6))}, loop=True)(t)
    return pose(base, hip=base["hip"] + (0, 0.03 * wave(t, 6), 0), eyes=blink(t, 0.2, 0.52, 0.68, width=0.016),
                tail_sway=14 * wave(t, 3), tuft=8 * wave(t, 6, 0.2))


def run(t: float) -> Pose:
    swing, bounce = wave(t, 1, -0.3), wave(t, 2, 0.58)

    def pump(forward: float) -> tuple:
        return 0.8, 1.55 + 0.32 * forward ** 2 - 0.04 * forward + 0.1 * bounce, 0.3 + 0.95 * forward

    return pose(SIDE, stretch=1 + 0.05 * bounce, hip=(0, -0.05 + 0.17 * bounce, 0.1), lean=(17, -8 * swing, 0),
                bend=(4, 22 * swing, 0), head=(2 - 4 * bounce, -28, 3 * swing), tuft=-22 + 18 * wave(t, 2, 0.3),
                foot_l=stride(t, 0.33, 1.05, 0.85, ANKLE), foot_r=stride(t + 0.5, 0.33, 1.05, 0.85, ANKLE),
                toe_l=toe_roll(t), toe_r=toe_roll(t + 0.5), hand_l=pump(-swing), hand_r=pump(swing), elbows=0.3,
                tail=[lift + 13 * wave(t, 2, 0.6 + 0.17 * i) for i, lift in enumerate((-18, 18, 25, 10))])


def fall(t: float) -> Pose:
    flap = wave(t)
    return pose(SIDE, stretch=1.05, lean=(4, 0, 0), head=(10, -30, 0), tuft=12 * wave(t, 2),
                hand_l=(1.1, 2.75 + 0.25 * flap, 1.1), hand_r=(1.1, 2.35 - 0.25 * flap, -1.05),
                foot_l=(0.42, 0.5 + 0.15 * flap, 0.45), foot_r=(0.42, 0.45 - 0.15 * flap, -0.2), toe_l=5, toe_r=35,
                tail=(15, 30 + 8 * flap, 18, 12 * wave(t, 1, 0.25)))


def gliding(t: float) -> Pose:
    """Belly down and limbs spread, he hangs from his tail, which whirls like a rotor."""
    bob = wave(t)
    return pose(SIDE, yaw=-22, hip=(0, 0.75 + 0.06 * bob, -0.7), lean=(72, 0, 0), bend=(-14, 0, 0),
                head=(2, -24, 4 * bob), hand_l=(1.45, 2.2 + 0.15 * bob, 1.0), hand_r=(1.6, 1.9 - 0.15 * bob, 0.55),
                foot_l=(0.65, 2.1 + 0.18 * bob, -1.75), foot_r=(0.7, 1.7 - 0.18 * bob, -1.7), toes=125,
                tail=(-4, 0, 0, -80), tail_twist=720 * t, whirl=1, tuft=-28 + 10 * wave(t, 3))


def slam(t: float) -> Pose:
    """Curls up for an instant, then drops feet first with his fists overhead."""
    drop = pose(SIDE, stretch=1.25, head=(16, -30, 0), hand_l=(1.2, 3.3, 0.9), hand_r=(1.0, 2.9, -1.25),
                feet=(0.22, 0.15, 0.1), toes=15, tail=(65, 15, 5, 0), tuft=-20)
    return keyed({0: LEAP, 0.3: pose(TUCK, stretch=0.8), 0.7: pose(drop, stretch=1.35), 1: drop})(t)


def wall_stop(t: float) -> Pose:
    """Bumps into the wall and stays leaning on it."""
    rest = pose(SIDE, yaw=-10, hip=(0, -0.12, -0.25), lean=(4, 0, 0), head=(-8, -42, 0), hands=(0.55, 2.15, 0.85),
                foot_l=(0.4, ANKLE, 0.25), foot_r=(0.4, ANKLE, -0.6), grin=0)
    bump = pose(rest, stretch=1.14, hip=(0, 0, 0.1), lean=(-6, 0, 0), head=(-14, -60, 0), eyes=0, gasp=1, tuft=35,
                tail=(50, 40, 20, 0))
    recoil = pose(rest, stretch=0.92, hip=(0, -0.2, -0.4), head=(-14, -36, 8), gasp=1, tuft=-25)
    return keyed({0: SIDE, 0.15: bump, 0.5: recoil, 1: rest})(t)


def wall_slide(t: float) -> Pose:
    judder = 0.04 * wave(t, 3)
    return pose(SIDE, yaw=-6, hip=(0, judder, -0.05), lean=(-6, 0, 0), head=(-4, -72, 0), grin=0, gasp=1,
                hand_l=(0.6, 3.1 + judder, 0.95), hand_r=(0.6, 2.1 - judder, 0.9), foot_l=(0.45, 1.2, 0.85),
                foot_r=(0.45, 0.6, 0.85), toes=-80, tail=(35, 25, 15, 15 * wave(t)), tuft=12 * wave(t, 3))


def vine(lead: str, trail: str, flourish: float) -> Motion:
    """Hangs by his far hand, which leaves his face clear, and swings his legs from behind him to well in front."""

    def swing(amount: float) -> Pose:
        limbs = {"hand_l": (0.75, 4.3, 0.5), "hand_r": (1.2, 2.0 + 0.3 * amount, flourish * amount),
                 lead: (0.35, 0.3 + 0.9 * amount ** 2, 1.5 * amount), trail: (0.4, 0.3 + 0.45 * amount ** 2, amount)}
        return pose(SIDE, hip=(0, 0.15 * amount ** 2, 0.4 * amount), lean=(-32 * amount, 0, 0), toes=20 - 60 * amount,
                    head=(-8 - 8 * amount, -32, 0), tail=(-15 - 15 * amount, 15, 25, 10), tuft=-25, **limbs)

    return keyed({0: swing(-0.7), 0.2: swing(-0.95), 0.8: swing(1), 1: swing(0.85)})


def grab(t: float) -> Pose:
    """Catches a ledge, sags, and scrabbles to pull himself up."""
    hang = pose(SIDE, yaw=-8, head=(-18, -45, 0),
                hand_l=(0.8, 3.2, 1.2), hand_r=(0.6, 2.5, 1.25), feet=(0.4, 0.4, 0.4), toes=20, grin=0)
    base = keyed({0: hang, 0.25: pose(hang, hip=(0, -0.35, 0.15), feet=(0.4, 0, 0.6), gasp=1, tuft=30),
                  1: pose(hang, hip=(0, 0.4, 0.1), lean=(14, 0, 0), feet=(0.4, 1.1, 0.7), toes=-40, grin=1)})(t)
    kick = (0, 0.25 * wave(t, 2), 0)
    return pose(base, foot_l=base["foot_l"] + kick, foot_r=base["foot_r"] - kick)


def death_air(t: float) -> Pose:
    """Jolted by the blow, he tips on to his back with his limbs trailing above him."""
    falling = pose(FLAT, tumble=(-65, 0, 0), shift=(0, -0.7, 0), hands=(1.3, 1.7, 0.8), feet=(0.55, 0.7, 0.8))
    return keyed({0: STARTLED, 0.2: pose(STARTLED, stretch=0.85), 0.4: pose(STARTLED, tumble=(-20, 0, 0)),
                  1: falling})(t)


def death_lie(t: float) -> Pose:
    return pose(FLAT, head=(22 + 4 * wave(t), -42 + 6 * wave(t, 1, 0.25), 0), toe_l=10 + 14 * wave(t, 2),
                hip=(0, 0, 0.03 * wave(t)))


def dance(t: float) -> Pose:
    """A hip-swinging boogie facing the player, a leaping twirl and a cheer."""
    front = pose(STAND, yaw=-82, feet=(0.55, ANKLE, 0))
    dip = pose(front, stretch=0.88, hip=(0, -0.35, 0), hands=(0.8, 1.6, 0.6), tuft=20)
    left = pose(front, hip=(0.3, 0, 0), lean=(0, 0, 12), bend=(0, 0, -8), head=(-6, 10, -12), hand_l=(1.7, 3.0, 0.45),
                hand_r=(0.5, 1.5, 0.55), foot_r=(0.8, 0.65, 0.3), toe_r=-30, tail_sway=25, stretch=1.06, tuft=-15)
    right = pose(front, hip=(-0.3, 0, 0), lean=(0, 0, -12), bend=(0, 0, 8), head=(-6, -10, 12), hand_r=(1.7, 3.0, 0.45),
                 hand_l=(0.5, 1.5, 0.55), foot_l=(0.8, 0.65, 0.3), toe_l=-30, tail_sway=-25, stretch=1.06, tuft=-15)
    twirl = pose(front, shift=(0, 1.7, 0), stretch=1.12, hands=(1.6, 2.4, 0), feet=(0.3, 0.6, -0.1), toes=50, eyes=0)
    cheer = pose(front, hands=(1.55, 3.1, 0.55), head=(-10, 0, 7), feet=(0.65, ANKLE, 0), tail_sway=20)
    base = keyed({0: SIDE, 0.06: dip, 0.13: left, 0.19: dip, 0.26: right, 0.32: dip, 0.39: pose(left, eyes=0),
                  0.45: dip, 0.52: pose(right, eyes=0), 0.6: pose(dip, stretch=0.76), 0.71: twirl,
                  0.81: pose(dip, stretch=0.78), 0.88: pose(cheer, stretch=1.12), 0.94: pose(cheer, stretch=0.97),
                  1: cheer})(t)
    return pose(base, yaw=base["yaw"] - curve([0, 0.62, 0.8, 1], [0, 0, 360, 360], t))


CLIPS = [
    Clip("idle", 2.4, idle),
    Clip("menu_idle", 8, menu_idle),
    Clip("shop_pose", 6, shop_pose),
    Clip("run", 0.6, run),
    Clip("jump_start", 0.5, keyed({0: CROUCH, 0.25: RISE, 1: LEAP}), loop=False),
    Clip("fall", 0.6, fall),
    Clip("land", 0.3, keyed({0: fall(0), 0.3: CROUCH, 1: run(0)}), loop=False),
    Clip("double_jump", 0.7, keyed({0: RISE, 0.2: pose(TUCK, tumble=(70, 0, 0)), 0.7: pose(TUCK, tumble=(300, 0, 0)),
                                    1: pose(fall(0), tumble=(360, 0, 0))}), loop=False),
    Clip("glide_start", 0.3, keyed({0: fall(0), 0.6: pose(gliding(0), stretch=1.1, tail_twist=-200),
                                    1: gliding(0)}), loop=False),
    Clip("glide_loop", 0.6, gliding),
    Clip("slam", 0.4, slam, loop=False),
    Clip("wall_stop", 0.6, wall_stop, loop=False),
    Clip("wall_slide", 0.6, wall_slide),
    Clip("vine", 0.9, vine("foot_r", "foot_l", -1.1), loop=False),
    Clip("vine_mirror", 0.9, vine("foot_l", "foot_r", 1.1), loop=False),
    Clip("grab", 0.7, grab, loop=False),
    Clip("death_start", 1.1, keyed({
        0: pose(STARTLED, stretch=0.85), 0.12: pose(STARTLED, shift=(0, 0.6, 0)),
        0.36: pose(STARTLED, shift=(0, 1.3, 0), tumble=(-55, 0, 0), dazed=1), 0.6: pose(FLAT, shift=(0, -1.4, 0)),
        0.75: pose(FLAT, shift=(0, -0.9, 0), feet=(0.5, 0.8, 0.9)), 0.88: FLAT, 1: death_lie(0)}), loop=False),
    Clip("death_air", 0.8, death_air, loop=False),
    Clip("death_lie", 1.6, death_lie),
    Clip("dance", 3.225, dance, loop=False),
]
