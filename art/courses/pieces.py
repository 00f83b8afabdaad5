"""The road pieces of the kit, as paths of frames. Each starts at the origin running along +x with its top level, and
all but the ramp end level too, so that any piece can follow any other and share its first ring with the last one's."""
from dataclasses import replace
from math import atan2, cos, degrees, pi, radians, sin
from typing import Callable

from mathutils import Matrix, Quaternion, Vector

from road import DEPTH, Frame

UP = Vector((0, 1, 0))
RING_SPACING = 3.0  # Along straight road; curves get a ring for every few degrees instead.


def smooth(t: float) -> float:
    return t * t * (3 - 2 * t)


def ramped(t: float, ease: float) -> float:
    """Climbs from 0 to 1 at a steady rate between easings of `ease` at either end, with no kink."""
    rate = 1 / (1 - ease)
    if t < ease:
        return rate * t * t / (2 * ease)
    if t > 1 - ease:
        return 1 - rate * (1 - t) ** 2 / (2 * ease)
    return rate * (t - ease / 2)


def traced(centre: Callable[[float], Vector], up: Callable[[float, Vector], Vector], steps: int,
           wall: Callable[[float], float] = lambda _: 0.0) -> list[Frame]:
    """Frames along a centre line given for t from 0 to 1, with the up direction given by t and the way ahead."""
    frames, distance = [], 0.0
    for i in range(steps + 1):
        t = i / steps
        ahead = (centre(min(1.0, t + 1e-4)) - centre(max(0.0, t - 1e-4))).normalized()
        if i:
            distance += (centre(t) - frames[-1].at).length
        towards = up(t, ahead)
        towards = (towards - ahead * towards.dot(ahead)).normalized()
        frames.append(Frame(centre(t), ahead, towards, distance, wall(t)))
    return frames


def level(_: float, __: Vector) -> Vector:
    return UP


def straight(length: float) -> list[Frame]:
    return traced(lambda t: Vector((length * t, 0, 0)), level, max(1, round(length / RING_SPACING)))


def slope(rise: float, length: float, ease: float = 0.5) -> list[Frame]:
    """Up or down by `rise`; with a small `ease`, most of it is one steady gradient."""
    steps = max(4, round(length / RING_SPACING * 1.5))
    return traced(lambda t: Vector((length * t, rise * ramped(t, ease), 0)), level, steps)


def banked_curve(degrees: float, radius: float, bank: float) -> list[Frame]:
    """A turn to the left (negative degrees turn right), leaning into it most at its middle."""
    turn = radians(degrees)
    lean = radians(bank)
    side = 1 if degrees > 0 else -1

    def centre(t: float) -> Vector:
        a = turn * t
        return Vector((radius * sin(abs(a)), 0, side * radius * (1 - cos(a))))

    def up(t: float, ahead: Vector) -> Vector:
        return Quaternion(ahead, side * lean * sin(pi * t)) @ UP

    return traced(centre, up, max(8, round(abs(degrees) / 4)))


def loop(radius: float, shift: float) -> list[Frame]:
    """A full loop, moving `shift` to the left on the way round so that the road can pass itself."""

    def centre(t: float) -> Vector:
        a = 2 * pi * t
        return Vector((radius * sin(a), radius * (1 - cos(a)), shift * smooth(t)))

    def up(t: float, _: Vector) -> Vector:
        return Vector((0, radius, shift * smooth(t))) - centre(t)

    return traced(centre, up, 64)


def half_pipe(length: float, ramp: float) -> list[Frame]:
    """Straight road whose sides rise into walls over `ramp` units at either end."""
    steps = max(8, round(length / 2))

    def wall(t: float) -> float:
        along = t * length
        return min(1.0, along / ramp, (length - along) / ramp)

    return traced(lambda t: Vector((length * t, 0, 0)), level, steps, wall)


def ramp(length: float, rise: float) -> list[Frame]:
    """A kicker that steepens to its lip, where the road ends."""
    return traced(lambda t: Vector((length * t, rise * t * t, 0)), level, max(6, round(length / 1.5)))


def chain(*pieces: list[Frame]) -> list[Frame]:
    """The pieces one after another: each starts where, and as, the last one ended."""
    frames = list(pieces[0])
    for piece in pieces[1:]:
        end = frames[-1]
        heading = radians(round(degrees(atan2(-end.ahead.z, end.ahead.x)), 1))  # Square to the axes again.
        place = Matrix.Translation(end.at) @ Matrix.Rotation(heading, 4, "Y")
        frames += [frame.moved(place, end.distance) for frame in piece[1:]]
    return frames


def deepened(frames: list[Frame], depth: float) -> list[Frame]:
    """The same frames with sides that grow from the usual depth to `depth`, for road that climbs away from what is
    under it; the first ring stays as every piece's is."""
    last = frames[-1].distance or 1
    return [replace(frame, depth=DEPTH + (depth - DEPTH) * frame.distance / last) for frame in frames]
