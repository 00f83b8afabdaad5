"""Nuri's key poses and his gaits. The courses' camera mostly sees his back, so poses face straight ahead (+z)."""
from nuri_effects import BALL, GEM
from toolkit.motion import Motion, Pose, pose, stride, toe_roll, wave
from toolkit.rig import NEUTRAL

ANKLE = 0.26  # The height of an ankle whose sneaker is on the ground.
CHEST = 1.95  # The chest's height at rest.
SPIN = 1080  # Degrees that the ball turns in one loop of a rolling clip.

STAND = pose(NEUTRAL, size=1, hip=(0, -0.05, 0), hands=(0.82, 1.3, 0.22), feet=(0.38, ANKLE, 0.02), elbows=0.7,
             tail=(-10, -4, 4, 16), scarf=(-74, -12, -4), scarf_sway=0, ball=BALL, ball_turn=(0, 0, 0),
             board=(0, 0, 0), board_turn=(0, 0, 0), gem=GEM, gem_turn=(0, 0, 0))
CROUCH = pose(STAND, stretch=0.86, hip=(0, -0.38, -0.12), lean=(22, 0, 0), head=(-14, 0, 0), hands=(0.85, 1.0, 0.45),
              feet=(0.42, ANKLE, 0.05), tail=(4, 0, 0, 10), scarf=(-55, -10, -4))
# Curled up round the chest's resting place, which is where the whole figure tumbles about.
TUCK = pose(STAND, stretch=0.95, hip=(0, 1.4, -0.95), lean=(85, 0, 0), bend=(75, 0, 0), head=(110, 0, 0), eyes=0,
            hands=(0.35, 2.65, -0.2), feet=(0.3, 2.25, -0.45), toes=45, tail=(100, 70, 50, 30),
            scarf=(-40, -40, -30), tuft=30)
BALLED = 0.8  # The size of the curled-up figure, which fits inside the ball.
RISE = pose(STAND, stretch=1.12, lean=(-4, 0, 0), head=(-10, 0, 0), hand_l=(0.95, 2.95, 0.45), hand_r=(0.9, 2.7, -0.1),
            foot_l=(0.36, 0.6, 0.35), foot_r=(0.36, 0.3, -0.25), toe_l=20, toe_r=55, tail=(-30, -10, 0, 10),
            scarf=(-20, -5, 0), tuft=-20)
AIRBORNE = pose(STAND, stretch=1.04, head=(6, 0, 0), hands=(1.35, 2.45, 0.15), foot_l=(0.45, 0.6, 0.3),
                foot_r=(0.45, 0.5, -0.15), toe_l=5, toe_r=30, tail=(10, 15, 10, 10), scarf=(35, 20, 10), tuft=15)
BRACED = pose(CROUCH, stretch=0.8, hip=(0, -0.45, -0.2), hands=(1.2, 1.2, 0.6), elbows=1.2, grin=0, gasp=1)
STARTLED = pose(STAND, stretch=1.12, lean=(-20, 0, 0), head=(-20, 0, 0), hand_l=(1.2, 2.7, 0.7),
                hand_r=(1.25, 2.6, 0.5), feet=(0.55, 0.6, 0.6), toes=-35, grin=0, gasp=1, eyes=1.15,
                tail=(30, 15, 5, 0), tuft=-30)
FLAT = pose(STAND, tumble=(-88, 0, 0), shift=(0, -1.15, -0.3), head=(25, 20, 0), hands=(1.4, 2.3, -0.4),
            foot_l=(0.5, 0.45, 0.35), foot_r=(0.6, 0.3, -0.3), toes=10, tail=(-60, -10, -5, -20), dazed=1, grin=0,
            gasp=1, scarf=(-20, -10, 0))


def flutter(base: tuple, strength: float, t: float, cycles: int = 2) -> list:
    """Scarf lifts that ripple from the knot to the ends."""
    return [lift + strength * (1 + i * 0.5) * wave(t, cycles, 0.2 * i) for i, lift in enumerate(base)]


def tail_swing(base: tuple, strength: float, t: float, cycles: int = 1) -> list:
    return [lift + strength * wave(t, cycles, 0.15 * i) for i, lift in enumerate(base)]


def curled(t: float, spin: float = SPIN, base: Pose = TUCK) -> Pose:
    """Rolled up tight and turning forwards; the ball's scales hide him when the game shows `spinBall`."""
    return pose(base, size=BALLED, shift=(0, BALL[1] - CHEST * float(base["stretch"]) * BALLED, 0),
                tumble=(spin * t, 0, 0), ball_turn=(spin * t, 0, 0))


def gait(speed: float) -> Motion:
    """Walk (0) to sprint (1). Every gait lands the left sneaker at 0 and the right at half way, so that the
    animator can blend neighbouring speeds without the feet drifting apart; at a sprint the arms sweep back."""
    reach, lift, width = 0.45 + 0.72 * speed, 0.2 + 0.75 * speed, 0.36 - 0.05 * speed
    swept = min(1.0, max(0.0, (speed - 0.6) / 0.4))

    def hand(forward: float, bounce: float) -> tuple:
        pump = (0.78, 1.42 + 0.3 * forward ** 2 * (0.4 + speed) + 0.05 * bounce, 0.15 + (0.4 + 0.6 * speed) * forward)
        back = (0.85, 1.55 + 0.08 * forward, -1.0 - 0.12 * forward)
        return tuple(a + (b - a) * swept for a, b in zip(pump, back))

    def motion(t: float) -> Pose:
        swing, bounce = wave(t, 1, -0.3), wave(t, 2, 0.58)
        lean = 4 + 26 * speed
        return pose(STAND, stretch=1 + 0.04 * bounce * (0.5 + speed),
                    hip=(0, -0.06 - 0.1 * speed + (0.04 + 0.12 * speed) * bounce, 0.08 * speed),
                    lean=(lean, -7 * swing, 0), bend=(2 + 6 * speed, (14 + 10 * speed) * swing * (1 - 0.6 * swept), 0),
                    head=(-lean * 0.7 - 3 * bounce, 0, 3 * swing), tuft=-10 - 20 * speed + 8 * wave(t, 2, 0.3),
                    foot_l=stride(t, width, reach, lift, ANKLE), foot_r=stride(t + 0.5, width, reach, lift, ANKLE),
                    toe_l=toe_roll(t) * (0.5 + 0.5 * speed), toe_r=toe_roll(t + 0.5) * (0.5 + 0.5 * speed),
                    hand_l=hand(-swing, bounce), hand_r=hand(swing, bounce), elbows=0.5,
                    tail=tail_swing((3 + 12 * speed, 3 + 4 * speed, 2, 4), 5 + 4 * speed, t, 2),
                    tail_sway=10 * swing * (1 - speed),
                    scarf=flutter((-68 + 58 * speed, -12 + 16 * speed, -4 + 8 * speed), 3 + 7 * speed, t,
                                  2 + 2 * (speed > 0.5)),
                    scarf_sway=6 * wave(t, 1, 0.4))

    return motion


def held(base: Pose, t: float, drift: float = 0.03) -> Pose:
    """A held pose that still breathes."""
    return pose(base, hip=base["hip"] + (0, drift * wave(t, 2), 0), scarf=flutter(base["scarf"], 4, t))

