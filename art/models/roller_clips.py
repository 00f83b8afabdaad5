"""How the rolling friends move on their feet. The 3D camera sees them from behind, so poses face straight ahead."""
from toolkit.motion import Pose, blink, curve, keyed, pose, stride, toe_roll, wave
from toolkit.rig import NEUTRAL

ANKLE = 0.24  # The height of an ankle whose foot is on the ground.

STAND = pose(NEUTRAL, hip=(0, -0.05, 0), hands=(0.95, 1.3, 0.15), feet=(0.42, ANKLE, 0), elbows=0.5,
             tail=(-10, 10, 10, 5), ears=0, spin=0, squash=1, scarf=-70)
CROUCH = pose(STAND, stretch=0.84, hip=(0, -0.4, -0.1), lean=(20, 0, 0), hands=(1.0, 1.05, -0.35), head=(-6, 0, 0),
              feet=(0.45, ANKLE, 0.05), ears=-20, tail=(-20, 0, 5, 0), scarf=-55)
TUCK = pose(STAND, stretch=0.9, shift=(0, -0.35, 0), hip=(0, 0.45, -0.15), lean=(20, 0, 0), bend=(28, 0, 0),
            head=(55, 0, 0), hands=(0.5, 1.55, 1.0), feet=(0.32, 1.35, 0.75), toes=30, eyes=0.2, grin=0,
            ears=-45, tail=(55, 45, 40, 30), scarf=-25)
REACH = pose(STAND, stretch=1.16, head=(-20, 0, 0), hands=(0.75, 3.5, 0.3), feet=(0.3, 0.1, -0.1), toes=40,
             tail=(40, 15, 5, 0), ears=-35, scarf=-95)
FLAT = pose(STAND, tumble=(-90, 0, 0), shift=(0, -1.45, -0.3), head=(-15, 25, 0), hands=(1.4, 2.4, 0.3),
            feet=(0.6, 0.5, 0.3), toes=-20, tail=(-40, 0, 0, 0), dazed=1, grin=0, gasp=1, ears=40)


def idle(t: float) -> Pose:
    """Breathes, looks about, flicks an ear and sways the tail."""
    breath, sway = wave(t, 2), wave(t)
    return pose(STAND, stretch=1 + 0.02 * breath, hip=(0.04 * sway, -0.08 + 0.03 * breath, 0), lean=(2, 0, 2 * sway),
                head=(-2 * breath, 16 * wave(t, 1, 0.2), -4 * sway), eyes=blink(t, 0.4, 0.9),
                hands=(0.95 + 0.03 * breath, 1.3 + 0.05 * wave(t, 2, 0.15), 0.18),
                ears=12 * max(0.0, wave(t, 1, 0.6)) ** 4, tail=(-10, 10 + 6 * breath, 10, 5 + 12 * wave(t, 2, 0.2)),
                tail_sway=12 * sway)


def gait(t: float, speed: float) -> Pose:
    """A stride from a walk (0) to a flat-out sprint (1): longer steps, a deeper lean and arms that pump harder."""
    swing, bounce = wave(t, 1, -0.3), wave(t, 2, 0.58)
    reach, lift = 0.35 + 0.75 * speed, 0.35 + 0.75 * speed

    def pump(forward: float) -> tuple:
        back = 1.7 * speed * max(0.0, -forward)  # A sprinter's arms stream out behind.
        return 0.85 + 0.1 * speed, 1.45 + 0.35 * forward ** 2 * (1 - speed) + 0.25 * speed, 0.2 + (
            0.35 + 0.65 * speed) * forward - back * 0.3

    return pose(STAND, stretch=1 + 0.04 * bounce * (0.5 + speed), hip=(0, -0.07 + (0.05 + 0.12 * speed) * bounce, 0.05),
                lean=(4 + 32 * speed, -8 * swing, 0), bend=(3 + 10 * speed, 18 * swing, 0),
                head=(-4 - 20 * speed, -6 * swing, 2 * swing), ears=-10 - 40 * speed + 8 * bounce,
                foot_l=stride(t, 0.36, reach, lift * 0.6, ANKLE),
                foot_r=stride(t + 0.5, 0.36, reach, lift * 0.6, ANKLE),
                toe_l=toe_roll(t) * (0.4 + 0.6 * speed), toe_r=toe_roll(t + 0.5) * (0.4 + 0.6 * speed),
                hand_l=pump(-swing), hand_r=pump(swing), elbows=0.4, scarf=-70 + 48 * speed + 10 * speed * wave(t, 4),
                tail=[lift_ + (6 + 10 * speed) * wave(t, 2, 0.6 + 0.17 * i)
                      for i, lift_ in enumerate((-20 + 25 * speed, 5 + 10 * speed, 10, 5))], tail_sway=10 * swing)


def leaning(speed: float, side: float):
    """The run banked into a turn; `side` is 1 for a turn to the hero's left."""
    return lambda t: pose(gait(t, speed), lean=(4 + 26 * speed, -8 * wave(t, 1, -0.3), -18 * side),
                          head=(-4 - 20 * speed, 22 * side, 10 * side), tail_sway=-25 * side)


def skid(t: float) -> Pose:
    """Digs both heels in, leaning back with the arms thrown out for balance."""
    judder = 0.03 * wave(t, 4)
    return pose(STAND, stretch=0.94, hip=(0, -0.3 + judder, -0.35), lean=(-22, 0, 0), bend=(-8, 0, 0),
                head=(8, 0, 0), hand_l=(1.5, 2.2 + judder, 0.5), hand_r=(1.5, 2.0 - judder, 0.7),
                foot_l=(0.4, ANKLE, 0.85), foot_r=(0.45, ANKLE, 0.35), toes=-35, gasp=1, grin=0, ears=30,
                tail=(20, 10, 0, 0), scarf=-110 + 6 * wave(t, 4))


def fall(t: float) -> Pose:
    """Drops with the arms windmilling and the tail streaming up."""
    flap = wave(t)
    return pose(STAND, stretch=1.05, head=(10, 0, 0), hand_l=(1.35, 2.8 + 0.3 * flap, 0.4),
                hand_r=(1.35, 2.8 - 0.3 * flap, 0.4), foot_l=(0.45, 0.55 + 0.15 * flap, 0.35),
                foot_r=(0.45, 0.5 - 0.15 * flap, -0.15), toes=15, gasp=1, grin=0, ears=-50 + 8 * flap,
                tail=(45, 20 + 8 * flap, 10, 10 * wave(t, 1, 0.25)), scarf=35 + 10 * wave(t, 2))


def spring(t: float) -> Pose:
    """Shot upwards: stretched tall, then opening out at the top."""
    top = pose(REACH, stretch=1.05, hands=(1.3, 3.2, 0.4), feet=(0.5, 0.45, 0.1), toes=10)
    return keyed({0: pose(CROUCH, stretch=0.7), 0.15: pose(REACH, stretch=1.35), 0.7: REACH, 1: top})(t)


def grind(t: float) -> Pose:
    """Rides a rail side-on, knees bent, arms out like a tightrope walker, wobbling now and then."""
    wobble = wave(t) * 0.6 + wave(t, 3, 0.2) * 0.4
    return pose(STAND, yaw=-70, stretch=0.95, hip=(0.04 * wobble, -0.25, 0), lean=(8, 0, 8 * wobble),
                bend=(0, 0, -6 * wobble), head=(-6, 62, 4 * wobble), hand_l=(1.75, 2.15 + 0.25 * wobble, 0.1),
                hand_r=(1.75, 2.15 - 0.25 * wobble, -0.1), foot_l=(0.5, ANKLE, 0.3), foot_r=(0.5, ANKLE, -0.3),
                toes=0, ears=-30, tail=(20, 10, 5, 5 * wobble), tail_sway=-30 * wobble,
                scarf=-30 + 10 * wave(t, 4))


def select_flourish(strong: float) -> Pose:
    """The end of a select-screen pose: one fist up, grinning at the player."""
    return pose(STAND, stretch=1.06, head=(-8, 0, 10), hand_l=(1.25, 3.45, 0.45), hand_r=(1.0, 1.65, 0.45),
                feet=(0.55, ANKLE, 0), tail=(30, 20, 10, 10), ears=-10 * strong, tail_sway=20)


def victory(t: float) -> Pose:
    """A hop with both fists up, a spin in the air and a proud landing, to the camera."""
    cheer = pose(STAND, hands=(1.1, 3.3, 0.5), head=(-12, 0, 0), stretch=1.1, ears=-20, tail=(40, 20, 10, 10),
                 tail_sway=15)
    air = pose(TUCK, shift=(0, 1.9, 0), eyes=1, grin=1, head=(0, 0, 0), stretch=1)
    proud = pose(STAND, hands=(1.0, 1.55, 0.0), elbows=3, head=(-8, 0, 6), feet=(0.55, ANKLE, 0), bend=(-6, 0, 0),
                 tail_sway=20)
    base = keyed({0: STAND, 0.1: pose(CROUCH, stretch=0.8), 0.22: pose(cheer, shift=(0, 1.2, 0)), 0.42: air,
                  0.58: pose(CROUCH, stretch=0.8), 0.7: cheer, 0.85: proud, 1: proud})(t)
    return pose(base, yaw=curve([0, 0.24, 0.55, 1], [0, 0, 360, 360], t), eyes=blink(t, 0.9))
