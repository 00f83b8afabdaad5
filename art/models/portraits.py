"""Flat pictures of the hero for the popups, which have no room in depth for a model."""
import monkey
from icons import IMAGES, icon
from monkey_clips import ANKLE, SEATED, STAND
from toolkit.motion import pose
from toolkit.render import posed

PORTRAIT_SIZE = 320
TAIL_ASIDE = {"tail": (-10, 10, 25, 25), "tail_sway": 28}

POSES = {
    "pointing": pose(STAND, yaw=18, head=(-4, -6, 7), bend=(-5, 0, 4), hand_l=(1.9, 2.5, 0.3), hand_r=(0.9, 1.6, 0.05),
                     elbows=3, feet=(0.55, ANKLE, 0), **TAIL_ASIDE),
    "cheering": pose(STAND, yaw=8, stretch=1.05, head=(-10, 0, 9), hand_l=(1.75, 3.1, 0.55), hand_r=(1.85, 2.7, 0.55),
                     foot_l=(0.85, 0.8, 0.4), toe_l=-30, foot_r=(0.5, ANKLE, 0), tuft=-15, **TAIL_ASIDE),
    "dazed": pose(SEATED, yaw=14, head=(-4, -4, -13), bend=(6, 0, -6), hand_l=(1.35, 2.1, 0.4), grin=0, gasp=1, dazed=1,
                  tuft=30, **TAIL_ASIDE),
    "resting": pose(SEATED, yaw=10, head=(2, 0, 12), eyes=0, grin=0, **TAIL_ASIDE),
}


def write_all() -> None:
    folder = IMAGES / "portraits"
    folder.mkdir(exist_ok=True)
    model = monkey.build()
    for name, controls in POSES.items():
        icon(posed(model, controls), size=PORTRAIT_SIZE).save(folder / f"{name}.png", optimize=True)
