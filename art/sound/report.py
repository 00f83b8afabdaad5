#!/usr/bin/env python3
"""Measures the committed clips whose names begin with an argument (all, without one), as sox hears them.

Prints each group's peak and RMS, and names every clip that peaks above -1 dBFS, starts or ends with a jump, whose loop
does not meet its start, or whose numbered list has no spare (the game never picks a list's last clip). Needs sox and
NumPy; the exit status is 1 when a clip fails. With --table and a table's name (kelvane, stage or roller), prints
instead that table of clips in README.md.
"""

import re
import subprocess
import sys
from collections import defaultdict

import kelvane_clips
import numpy as np
import roller_clips
import stage_clips
from make import CLIPS, SOUNDS

HIGHEST_PEAK = -1.0  # dBFS.
EDGE = 0.02  # Of the clip's peak: the most that its first and last samples may reach.
SEAM = 4  # Times a typical step between samples: the most that a loop's end may step to its start.
TABLES = {"kelvane": kelvane_clips, "stage": stage_clips, "roller": roller_clips}
# What the lines of the voices are.
LINES = {"jump": "jump cry", "boost": "boost shout", "test": "laugh or cheer", "all_right": "cheer",
         "combat": "strike shout", "pain": "cry of pain", "hit": "grunt as his machine is hit",
         "hit_player": "gloat as his machine catches the hero"}  # fmt: skip


def stats(path) -> dict[str, float]:
    """Sox's figures in decibels."""
    report = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    return {key: float(value) for key, value in re.findall(r"^(Pk lev dB|RMS lev dB)\s+(\S+)", report, re.M)}


def decoded(path) -> np.ndarray:
    """The samples as the game hears them, after the encoder."""
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "float", "-b", "32", "-c", "1", "-"], capture_output=True,
                         check=True).stdout  # fmt: skip
    return np.frombuffer(raw, np.float32)


def faults(sound: np.ndarray, peak_db: float, loops: bool) -> list[str]:
    """What is wrong with a clip, in words."""
    found = [f"peaks at {peak_db:.1f} dB"] if peak_db > HIGHEST_PEAK else []
    peak = np.abs(sound).max()
    if loops:
        steps = np.abs(np.diff(sound))
        if abs(sound[0] - sound[-1]) > SEAM * np.percentile(steps, 90) + 1e-4:
            found.append("jumps at its seam")
    elif max(abs(sound[0]), abs(sound[-1])) > EDGE * peak:
        found.append("starts or ends with a jump")
    return found


def group(name: str) -> str:
    """Clips of one list or of one kind: a ground's steps, a voice's jumps, the hero's loops."""
    folder, _, file = name.rpartition("/")
    kind = re.sub(r"_\d+$", "", file)
    if folder.endswith("/ground"):
        kind = {"step": "steps", "landing": "landings", "brake": "brakes"}[kind.split("_", 1)[1]]
    elif folder.endswith("/hero") or folder.split("/")[0] in ("stage", "roller") and "/voice/" not in name:
        kind = "loops" if CLIPS[name].loops else "one-shots"
    kinds = "/voice/" in name or folder.endswith(("/ground", "/hero")) or folder.split("/")[0] in ("stage", "roller")
    return f"{folder}/{kind}" if kinds else folder


def lists(names: list[str]) -> dict[str, list[str]]:
    """Numbered clips by the list that they make up."""
    found = defaultdict(list)
    for name in names:
        if re.search(r"_\d+$", name):
            found[re.sub(r"_\d+$", "", name)].append(name)
    return found


def seconds(path) -> float:
    """A clip's length."""
    return float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True).stdout)


def described(name: str, spare: bool) -> str:
    """What a clip is, in a few words."""
    folder, _, file = name.split("/", 1)[1].rpartition("/")
    line, take = re.fullmatch(r"(.*?)(?:_(\d+))?", file).groups()
    if folder == "ground":
        material, kind = line.split("_", 1)
        what = {"step": "footstep", "landing": "landing", "brake": "braking skid"}[kind] + f" on {material}"
    elif folder.startswith("voice/"):
        what = f"{folder.split('/')[1].title()}'s {LINES[line]}"
    elif folder == "feet" and line != "landing":
        what = f"{line.split('_')[0].title()}'s footstep"
    else:
        make = CLIPS[name].make
        what = {"navigate": "Moving between entries.", "accept": "Choosing an entry.", "return": "Going back."}.get(
            file, getattr(make, "func", make).__doc__.split("\n")[0])
    what = what.rstrip(".") + (f", take {take}" if take else "")
    return what + (" (the spare)" if spare else "")


def table(names: list[str], clips) -> None:
    """One row a clip of a table of clips."""
    whole = getattr(clips, "WHOLE", ())  # Lists that the game picks among all their clips: none is a spare.
    spares = {takes[-1] for series, takes in lists(names).items() if not series.startswith(whole)}
    print("| file | what it is | list or field | s |\n|---|---|---|---|")
    for name in names:
        path = SOUNDS / f"{name}.ogg"
        file = name.split("/", 1)[1]
        print(f"| `{file}` | {described(name, name in spares)} | {clips.field(name)} | {seconds(path):.2f} |")


def main() -> None:
    """Prints each group's figures and each fault."""
    if "--table" in sys.argv:
        clips = TABLES[sys.argv[sys.argv.index("--table") + 1]]
        table(list(clips.CLIPS), clips)
        return
    groups = defaultdict(list)
    chosen = [name for name in CLIPS if name.startswith(tuple(sys.argv[1:]) or "")]
    failed = False
    for series, names in lists(chosen).items():
        if len(names) < 2:
            print(f"{series}: a list of one clip has no spare")
            failed = True
    for name in chosen:
        path = SOUNDS / f"{name}.ogg"
        figures = stats(path)
        for fault in faults(decoded(path), figures["Pk lev dB"], CLIPS[name].loops):
            print(f"{name}: {fault}")
            failed = True
        groups[group(name)].append((figures["Pk lev dB"], figures["RMS lev dB"]))
    print(f"{'group':34}{'clips':>6}{'peak dB':>16}{'RMS dB':>16}")
    for name, figures in groups.items():
        peaks, levels = zip(*figures)
        print(f"{name:34}{len(figures):6}{min(peaks):8.1f} {max(peaks):6.1f}{min(levels):8.1f} {max(levels):6.1f}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
