"""SIGKILL in the middle of a save: the next start has the old state or the new one."""

import shutil
import signal
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path
from random import Random

from game import MAPS, Bench, Launch, Saved, saved_game, store

KILLS_PER_DEED = {True: 8, False: 60}
"""By whether the round is the short one."""


@dataclass
class Deed:
    name: str
    saved: Saved
    script: list[str]
    keys: list[str]
    """That change together."""
    files: list[str] = field(default_factory=list)
    """Of the data folder, that change with the keys."""
    prepare: list[str] = field(default_factory=lambda: ["boot showcase"])
    """Brings a fresh data folder to the state before the deed."""
    start: list[str] = field(default_factory=lambda: ["boot MainScene", "frames 5"])
    """The next start, which must read what the deed left."""


YESTERDAY = {"VremeQuit": "2026-02-28T09:00:00", "LevelReward": 5}
OPEN_SHOP = ["boot MainScene", "wait 1", "tap Custumization", "wait 1.6"]
KELVANE_STAGE = ["boot MainMenu", "wait 1", 'tap "Play Button"', "until-scene Loading 5", 'until-scene "Test Stage" 10']
KELVANE_STAGE += ["wait 1"]
DEEDS = [
    Deed(
        "a level win",
        saved_game(3) | {"TotalPoints": 0, "CurrentStars": 9},
        ["boot", 'level "_World 1 Banana" 4', "wait 3", "send _GameManager CoinAdded", "send _GameManager ShowWinScreen"]
        + ['until tappable "Button Next_Win" true'],
        ["AllLevels", "CurrentStars", "TotalMoney", "TotalPoints"],
    ),
    Deed("buying a hat", saved_game(3, coins=5000), [*OPEN_SHOP, 'tap "Buy Button"'], ["TotalMoney", "UserSveKupovineHats"]),
    Deed(
        "paying a gate",
        saved_game(4, bananas=3),
        [f'boot "{MAPS[0]}"', "wait 1.5", "tap Chests/Kovceg_1_4_1", "wait 0.6", "tap Button_UnlockBonusYES"],
        ["TotalBananas", "BonusLevel"],
    ),
    Deed(
        "the mystery box",
        saved_game(3) | YESTERDAY,
        ["boot MainScene", "wait 1.5", "tap ButtonCollect"],
        ["PowerUps", "TotalBananas", "VremeQuit"],
    ),
    Deed(
        "the fast hero's settings",
        saved_game(3),
        ["boot MainMenu", "wait 1", "send Menu SetMusicVolume 30", "frames 5"],
        [],
        ["Settings.kelv"],
        prepare=["boot MainMenu", "frames 5"],
        start=["boot MainMenu", "frames 5"],
    ),
    Deed(
        "the fast hero's progress",
        saved_game(3),
        [*KELVANE_STAGE, "stick 0 1", "until x Player > 152 within 20", "wait 0.5"],
        [],
        ["SaveData.kelv"],
        prepare=["boot MainMenu", "frames 5"],
        start=["boot MainMenu", "frames 5"],
    ),
    Deed(
        "the rolling hero's options",
        saved_game(3),
        ["boot roller_sandbox", "wait 1", "key Enter", "wait 0.2", "key Space", "wait 0.2", "key Down", "key Left"]
        + ["wait 0.5"],
        ["SFX_VOL"],
        prepare=["boot roller_sandbox", "frames 5"],
        start=["boot roller_sandbox", "frames 5"],
    ),
]


def stored_state(bench: Bench, deed: Deed, data: Path) -> tuple[list[str | bytes | None], Launch]:
    """What the next start finds."""
    files = [(data / name).read_bytes() if (data / name).exists() else None for name in deed.files]
    launch = bench.launch(["print prefs", *deed.start], "--data-dir", data)
    return [launch.preferences().get(key) for key in deed.keys] + files, launch


def interrupt(bench: Bench, deed: Deed, random: Random, kills: int) -> Counter[str]:
    prepared = bench.folder()
    # Only the boot scene runs, which stores what a first start does.
    bench.launch([*store(deed.saved), *deed.prepare], "--data-dir", prepared)

    def copy() -> Path:
        return shutil.copytree(prepared, bench.folder(), dirs_exist_ok=True)

    def play(data: Path, kill_at: int) -> Launch:
        switch = {"LD_PRELOAD": str(bench.build / "libkill-switch.so"), "KILL_FOLDER": str(data), "KILL_AT": str(kill_at)}
        return bench.launch(deed.script, "--data-dir", data, environment=switch)

    data = copy()
    whole = play(data, kill_at=0)
    old, new = (stored_state(bench, deed, folder)[0] for folder in (copy(), data))
    if whole.status != 0 or any(before == after for before, after in zip(old, new)):
        bench.fault(f"{deed.name} does not change all of {deed.keys + deed.files}", whole)
        return Counter()

    def kill(at: int) -> str:
        data = copy()
        killed = play(data, at)
        state, next_start = stored_state(bench, deed, data)
        # Saves that queue up while one is written go out as one, so a run may need fewer calls than the first did.
        finished = killed.status == 0 and killed.log.count("disk call") < at
        if killed.status != -signal.SIGKILL and not finished:
            bench.fault(f"{deed.name} was not killed at disk call {at}", killed)
        elif next_start.status != 0 or next_start.log:
            bench.fault(f"the start after a kill at disk call {at} of {deed.name}", next_start)
        elif state not in (old, new):
            changed = [key for key, value, before in zip(deed.keys + deed.files, state, old) if value != before]
            bench.fault(f"a kill at disk call {at} of {deed.name} stored only {changed}", next_start)
        elif finished and state != new:
            bench.fault(f"{deed.name} ended before disk call {at} without storing all of it", next_start)
        else:
            shutil.rmtree(data)
            return "finished" if finished else "old" if state == old else "new"
        return "faulty"

    calls = range(1, whole.log.count("disk call") + 1)
    if not calls:
        bench.fault("the kill switch saw no disk call", whole)
    return Counter(bench.each(kill, random.sample(calls, min(kills, len(calls)))))


def run(bench: Bench, random: Random, short: bool) -> str:
    outcomes = {deed.name: interrupt(bench, deed, random, KILLS_PER_DEED[short]) for deed in DEEDS}
    lines = [f"{sum(counts.total() for counts in outcomes.values())} kills"]
    lines += [
        f"  {name}: {counts['old']} left the old state, {counts['new']} the new"
        + (f", {counts['finished']} ended in fewer calls" if counts["finished"] else "")
        for name, counts in outcomes.items()
    ]
    return "\n".join(lines)
