"""What the stage objects share: a rig of plain bones that clips move directly, their colours and their previews."""
from pathlib import Path

import numpy as np
from mathutils import Vector

from toolkit.mesh import rotation
from toolkit.motion import Clip, Pose, curve
from toolkit.rig import Model, Rig, Transform

# Bright enough to read at speed, against any island's ground.
CHROME, DEEP_STEEL, NAVY = "#dfe8f2", "#6f7f96", "#2a3f7a"
SPRING_RED, PAD_YELLOW, PANEL_BLUE, ARROW = "#f0382f", "#ffd21f", "#2f6fe0", "#fff27a"
RING_GOLD, RING_SHINE, RING_SHADOW = "#ffc21a", "#fff3a6", "#e08a00"
MEDAL_RED, MEDAL_DARK = "#e8263a", "#96122a"
LASER = "#ff5aa0"
GLOW = {"lit": False, "outline": 0}


class PropRig(Rig):
    """Bones that hold their rest pose unless a pose moves them: "B_at" shifts bone B, "B_turn" turns it (pitch, yaw,
    roll) and "B_size" scales it."""

    def solve(self, controls: Pose) -> dict[str, Transform]:
        local = {}
        for bone, at in self.position.items():
            shift = Vector(controls.get(bone + "_at", (0, 0, 0)))
            turn = rotation(controls.get(bone + "_turn", (0, 0, 0)))
            size = Vector(controls.get(bone + "_size", (1, 1, 1)))
            local[bone] = Transform(at - self.position.get(self.parent[bone], Vector()) + shift, turn, size)
        return local


def moves(rest: Pose, keys: dict[float, Pose], loop: bool = False):
    """A clip's motion through poses keyed by progress, each filled in from `rest`; a loop returns to its first."""
    full = {t: {name: np.array(key.get(name, value), dtype=float) for name, value in rest.items()}
            for t, key in keys.items()}
    if loop:
        full[1] = full[0]
    times = sorted(full)
    return lambda t: {name: curve(times, [full[time][name] for time in times], t, loop) for name in rest}


def still(name: str, rest: Pose, seconds: float = 1) -> Clip:
    """A clip that holds the rest pose, for an animator's resting state."""
    return Clip(name, seconds, moves(rest, {0: {}, 1: {}}), loop=True)


def turning(rest: Pose, bone: str, axis: int, turns: float = 1) -> object:
    """A motion that turns one bone steadily about one axis, `turns` times a loop."""

    def motion(t: float) -> Pose:
        angle = [0.0, 0.0, 0.0]
        angle[axis] = 360 * turns * t
        return {**{name: np.array(value, dtype=float) for name, value in rest.items()},
                bone + "_turn": np.array(angle)}

    return motion


def seen(mesh, down: float, yaw: float):
    """A mesh turned by `yaw` and looked at from `down` degrees above."""
    return mesh.placed(turn=(0, yaw, 0)).placed(turn=(down, 0, 0))


def draw(model: Model, folder: Path, centre: tuple[float, float], span: float) -> None:
    """A turnaround from the chasing camera's height, and a strip of each clip as a hero running at it sees it."""
    from preview import FRAMES, sheet
    from toolkit.mesh import join
    from toolkit.render import posed, render

    folder.mkdir(parents=True, exist_ok=True)
    name = model.name.replace("/", "_")
    rest = model.clips[0].at(0) if model.clips else {}
    if not model.rig:
        posed = lambda rigid, _: join(part.mesh.placed(part.at) for part in rigid.parts if part.mesh)
    views = [(14, 180), (14, 140), (0, 90), (50, 180), (14, 0)]  # (looking down, yaw)
    sheet([("", render(seen(posed(model, rest), *view), 360, centre, span)) for view in views], 5,
          folder / f"{name}.png")
    cells = []
    for clip in model.clips:
        for frame in range(FRAMES):
            figure = posed(model, clip.at(frame / (FRAMES - (not clip.loop))))
            cells.append(("" if frame else clip.name, render(seen(figure, 14, 150), 200, centre, span)))
    if cells:
        sheet(cells, FRAMES, folder / f"{name}_clips.png")
