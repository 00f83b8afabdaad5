"""Random taps, drags, keys and focus changes, from starting points that between them reach every scene."""

import shutil
from collections import Counter
from dataclasses import dataclass, field
from datetime import datetime, timedelta
from random import Random
from xml.etree import ElementTree

from game import LANGUAGES, MAPS, STAGES, Bench, Saved, saved_game, store

SIZES = ["1280x720", "960x720", "1600x720", "640x360", "720x1280"]
HOURS_AWAY = [0, 1, 4, 24, 24, 24, 100, -30]
PATIENCE = 150
"""Seconds within which random input must find the way out of a scene."""
SIDE_SCENE_VISIT = 30
"""Seconds."""
THREE_D_COURSES = ["kelvane_hero", "roller_sandbox"]


@dataclass
class Start:
    name: str
    saved: Saved
    script: list[str] = field(default_factory=lambda: ["boot"])
    spells: int = 3
    """Of random input, each followed by a search for the way out. None for a scene that need have no exit."""


def about_to_win(won: int, scene: str, level: int | str) -> Start:
    script = [f'boot "{MAPS[won // STAGES]}"', f'level "{scene}" {level}', "autoplay-for 200"]
    return Start(f"winning level {level}", saved_game(won, coins=2100, bananas=2, stock=1), script)


def main_road() -> list[Start]:
    rich = {"coins": 50000, "bananas": 40, "stock": 5}
    return [
        Start("fresh install", {}),
        Start("rich player", saved_game(30, **rich)),
        about_to_win(5, "_World 1 Banana", 6),
        Start("nearly broke", saved_game(7, coins=600, bananas=1)),
        Start("overview", saved_game(200, **rich), ['boot "All Maps"']),
        *(Start(name, saved_game(world * STAGES + 18, **rich), [f'boot "{name}"']) for world, name in enumerate(MAPS)),
        about_to_win(STAGES - 1, "_World 2 Banana", STAGES),
        about_to_win(5 * STAGES + 19, "_World 1 Banana", 5 * STAGES + 20),
        about_to_win(10, "_Bonus Level Clouds", "bonus"),
        Start("final scene", saved_game(350), ['boot "Final Scene"']),
    ]


def scene_names(bench: Bench) -> tuple[list[str], list[str], list[str]]:
    """Of the main road, of the scenes beside it, and of the 3D heroes' own games (from build index 20 on)."""
    scenes = ElementTree.parse(bench.assets / "scenes/build_list.xml").getroot()
    listed = {scene.get("file"): scene.get("name") for scene in scenes}
    extras = [f"extras/{path.stem}" for path in sorted(bench.assets.glob("scenes/extras/*.xml"))]
    main = [name for file, name in listed.items() if file not in extras]
    own = [scene.get("name") for scene in scenes if int(scene.get("index")) >= 20]
    return main, [listed.get(file, file.removeprefix("extras/")) for file in extras], own


def spells(start: Start, random: Random) -> list[str]:
    if not start.spells:
        return [f"fumble {SIDE_SCENE_VISIT} {random.randrange(10**9)}"]
    script = []
    for _ in range(start.spells):
        script.append(f"fumble {random.randint(5, 40)} {random.randrange(10**9)}")
        if random.random() < 0.3:
            script.append(f"autoplay-for {random.randint(10, 90)}")
        script.append(f"fumble-out {PATIENCE} {random.randrange(10**9)}")
    return script


def play(bench: Bench, start: Start, launches: int, random: Random) -> list[str]:
    """Launches the game several times on one data folder, and returns the lines that report what was covered."""
    data = bench.folder()
    now = datetime(2028, 2, 27, 22)
    script = store(start.saved | {"choosenLanguage": random.choice(LANGUAGES)}) + start.script
    report = []
    for _ in range(launches):
        before = shutil.copytree(data, bench.folder(), dirs_exist_ok=True)
        options = ["--seed", random.randrange(10**9), "--size", random.choice(SIZES), "--now", now.isoformat()]
        launch = bench.launch(script + spells(start, random), *options, "--data-dir", data)
        report += launch.output
        if launch.status != 0 or launch.log:
            launch.command[-1] = str(before)
            bench.fault(f"random input from {start.name}", launch)
        else:
            shutil.rmtree(before)
        now += timedelta(hours=random.choice(HOURS_AWAY), minutes=20)
        script = ["boot"]
    return report


def run(bench: Bench, random: Random, short: bool) -> str:
    main, beside, own = scene_names(bench)
    starts = main_road() + [Start(name, saved_game(30, 3000, 3), [f'boot "{name}"'], spells=0) for name in own + beside]
    if short:
        # A course of each 3D hero, for the stick, the buttons and the pad, beside a sample of the rest.
        heroes = [start for start in starts if start.name in THREE_D_COURSES]
        starts = starts[:3] + heroes + random.sample([start for start in starts[3:] if start not in heroes], 2)
    seconds: Counter[str] = Counter()
    tapped = set()
    while not seconds or not short and seconds.total() < 3600:
        cases = [(start, 2 if start.spells and not short else 1, Random(random.random())) for start in starts]
        for report in bench.each(lambda case: play(bench, *case), cases):
            for line in report:
                spent, separator, scene = line.partition(" s in ")
                if separator:
                    seconds[scene] += float(spent)
                else:
                    tapped.add(line)
        if bench.faults:
            break

    lines = [f"{seconds.total():.0f} s of random input in {len(seconds)} scenes, aimed at {len(tapped)} different objects"]
    lines += [f"  {spent:6.0f} s  {scene}" for scene, spent in seconds.most_common()]
    if missed := [scene for scene in main + beside if scene not in seconds]:
        lines.append(f"  none in: {', '.join(missed)}")
    return "\n".join(lines)
