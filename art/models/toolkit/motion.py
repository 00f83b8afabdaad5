"""Clips as functions of time. A pose is a dictionary of controls, which `rig.py` turns into bone transforms."""
from dataclasses import dataclass
from math import pi, sin
from typing import Callable

import numpy as np

Pose = dict[str, object]
Motion = Callable[[float], Pose]  # Takes the clip's progress, from 0 to 1.

# Shorthands that set both sides. Sideways values count outwards, so one value gives a symmetric pose.
BOTH_SIDES = {"hands": "hand", "feet": "foot", "toes": "toe"}
# Seconds by which loose parts trail the body.
LAG = {"head": 0.04, "tail": 0.07, "scarf": 0.05}
# A running foot lands, passes under the hips, pushes off, kicks up, swings through, reaches and lands again.
STRIDE_TIMES = [0, 0.16, 0.33, 0.5, 0.68, 0.85, 1]


def pose(base: Pose | None = None, **controls: object) -> Pose:
    """`base` with some controls changed."""
    result = dict(base or {})
    for name, value in controls.items():
        for control in ([BOTH_SIDES[name] + side for side in ("_l", "_r")] if name in BOTH_SIDES else [name]):
            result[control] = np.array(value, dtype=float)
    return result


def wave(t: float, cycles: float = 1, delay: float = 0) -> float:
    """A sine from -1 to 1 with `cycles` periods in the clip, `delay` periods late."""
    return sin(2 * pi * (t * cycles - delay))


def blink(t: float, *moments: float, width: float = 0.035) -> float:
    """How open the eyes are when they blink at the given moments."""
    return min(1.0, *(max(0.0, 1.4 * abs(t - moment) / width - 0.4) for moment in moments))


def curve(times: list[float], values: list, t: float, loop: bool = False) -> np.ndarray:
    """Passes smoothly through the values without overshooting, easing wherever one turns back."""
    values = np.array(values, dtype=float)
    i = int(np.clip(np.searchsorted(times, t, side="right") - 1, 0, len(times) - 2))
    slopes = [(b - a) / (end - start) for a, b, start, end in zip(values, values[1:], times, times[1:])]
    slopes = [slopes[-1], *slopes, slopes[0]] if loop else [slopes[0], *slopes, 0 * slopes[0]]

    def tangent(key: int) -> np.ndarray:
        product, total = slopes[key] * slopes[key + 1], slopes[key] + slopes[key + 1]
        return np.where(product > 0, 2 * product / np.where(product > 0, total, 1), 0)

    span = times[i + 1] - times[i]
    s = min(1.0, max(0.0, (t - times[i]) / span))
    eased = values[i] + (values[i + 1] - values[i]) * s * s * (3 - 2 * s)
    return eased + span * s * (1 - s) * (tangent(i) * (1 - s) - tangent(i + 1) * s)


def keyed(keys: dict[float, Pose], loop: bool = False) -> Motion:
    """Moves through whole poses keyed by progress. A loop returns to its first pose by itself."""
    keys = {**keys, 1: keys[0]} if loop else keys
    return lambda t: {name: curve(list(keys), [key[name] for key in keys.values()], t, loop) for name in keys[0]}


def stride(t: float, width: float, reach: float, lift: float, ground: float, centre: float = 0) -> tuple:
    """Where a running foot is, as (outwards, up, forward)."""
    path = [(0, 0.7), (0, 0), (0.05, -0.8), (0.95, -1.05), (0.35, 0), (0.65, 1), (0, 0.7)]
    height, forward = curve(STRIDE_TIMES, path, t % 1, loop=True)
    return width, ground + height * lift, centre + forward * reach


def toe_roll(t: float) -> float:
    """The pitch of the foot that `stride` moves, in degrees."""
    return float(curve(STRIDE_TIMES, [-15, 0, 35, 110, 40, -30, -15], t % 1, loop=True))


@dataclass(frozen=True)
class Clip:
    name: str
    seconds: float
    motion: Motion
    loop: bool = True
    bones: tuple[str, ...] = ()  # When given, the clip keys only these bones, and the other clips leave them alone.
    events: tuple[tuple[float, str], ...] = ()  # (progress, name): calls that the game makes as the clip passes.

    def at(self, t: float) -> Pose:
        """The pose at progress `t`, with follow-through. A clip that plays once catches up by its end."""
        result = dict(self.motion(t % 1 if self.loop else t))
        for control, lag in ((control, lag) for control, lag in LAG.items() if control in result):
            late = (t - lag / self.seconds) % 1 if self.loop else max(0.0, t - (1 - t) * lag / self.seconds)
            result[control] = self.motion(late)[control]
        return result
