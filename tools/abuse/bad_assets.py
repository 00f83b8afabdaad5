"""A damaged asset gives a default or a clear error, and never a crash or a hang."""

import re
import shutil
from collections import Counter, defaultdict
from pathlib import Path
from random import Random
from typing import Callable
from xml.etree import ElementTree

from game import Bench, saved_game, store
from random_input import scene_names

CASES_PER_KIND = {True: 2, False: 40}
"""By whether the round is the short one."""

VALUES = ["", "0", "-1", "0.00001", "99999", "2147483647", "-2147483648", "1e30", "-1e30", "nan", "x", "../..", "{", "1 2"]
PLAYER = store(saved_game(70, coins=3000, bananas=3) | {"choosenLanguage": "_de", "AktivniItemi": "2#2#0"})


def truncate(data: bytes, random: Random) -> bytes:
    return data[: random.choice([0, random.randrange(min(len(data), 64)), random.randrange(len(data) * 9 // 10)])]


def garble(data: bytes, random: Random) -> bytes:
    """Headers decide the most, so the first bytes are hit more often."""
    garbled = bytearray(data)
    reach = min(len(data), random.choice([32, 2000, 50000, len(data)]))
    for _ in range(random.choice([1, 4, 30])):
        garbled[random.randrange(reach)] = random.randrange(256)
    return bytes(garbled)


def change_digits(data: bytes, random: Random) -> bytes:
    """Keeps a model's description well formed, while its counts, offsets and indices go wrong."""
    changed = bytearray(data)
    digits = [digit.start() for digit in re.finditer(rb'(?<=":)\d|(?<=":\[)\d', data)]
    for place in random.sample(digits, random.choice([1, 5])):
        changed[place] = random.choice(b"123456789")
    return bytes(changed)


def change_values(data: bytes, random: Random) -> bytes:
    """Keeps the XML well formed. One attribute goes wrong wherever it stands, in one of its numbers or as a whole."""
    root = ElementTree.fromstring(data)
    name = random.choice(sorted({name for element in root.iter() for name in element.attrib}) + [None])
    value, whole = random.choice(VALUES), random.random() < 0.3
    for element in root.iter():
        if name is None and not len(element):
            element.text = value * random.choice([1, 200])
        elif name in element.attrib and random.random() < 0.7:
            numbers = list(re.finditer(r"-?[\d.]+", old := element.get(name)))
            start, end = (0, len(old)) if whole or not numbers else random.choice(numbers).span()
            element.set(name, old[:start] + value + old[end:])
    return ElementTree.tostring(root)


def change_elements(data: bytes, random: Random) -> bytes:
    """Keeps the XML well formed. An element is dropped, doubled, emptied or deprived of an attribute."""
    root = ElementTree.fromstring(data)
    pairs = [(parent, child) for parent in root.iter() for child in parent]
    parent, child = random.choice(pairs or [(ElementTree.Element("none"), root)])
    match random.randrange(4):
        case 0:
            parent[:] = [other for other in parent if other is not child]
        case 1:
            parent.append(child)
        case 2:
            parent[:] = []
        case _:
            child.attrib.pop(random.choice([*child.attrib, ""]), None)
    return ElementTree.tostring(root)


Damage = Callable[[bytes, Random], bytes]
DAMAGES: dict[str, list[Damage]] = {
    ".xml": [truncate, garble, change_elements, change_elements, *[change_values] * 5],
    ".glb": [truncate, garble, change_digits, change_digits],
    ".page": [truncate, garble],
    ".ogg": [truncate, garble],
}


def kind_of(asset: str) -> str:
    """Files that one reader takes, such as "prefabs/runner/*.xml"."""
    path = Path(asset)
    depth = {"prefabs": 2, "texts": 3}.get(path.parts[0], 1)
    return f"{Path(*path.parent.parts[:depth])}/*{path.suffix}" if path.parent.parts else asset


def visit(scene: str) -> list[str]:
    """A script that opens the scene, draws it, and plays for long enough to use most of what it has loaded."""
    script = [*PLAYER, f'boot "{scene}"']
    if scene.startswith(("_World", "_Bonus")):
        script = [*PLAYER, "boot", f'level "{scene}" {"bonus" if "Bonus" in scene else 40}', "wait 8"]
    return [*script, "wait 1", "print stats", "fumble 5 1", "print assets"]


def check(bench: Bench, asset: str, scene: str, random: Random) -> str:
    damage = random.choice(DAMAGES[Path(asset).suffix])
    overlay = bench.folder()
    (overlay / asset).parent.mkdir(parents=True, exist_ok=True)
    (overlay / asset).write_bytes(damage((bench.assets / asset).read_bytes(), random))
    launch = bench.launch(visit(scene), "--size", "640x360", "--keep-going", "--assets", overlay)

    # A file that reads well but lacks what another one refers to is noticed where the reference is followed.
    located = damage is not truncate and re.search(r'error: (scene "|\S+\.xml:\d+)', launch.log)
    if launch.crashed or launch.status == 1 and asset not in launch.log and not located:
        bench.fault(f"{damage.__name__} on {asset}", launch)
        return "faults"
    shutil.rmtree(overlay)
    if asset in launch.log:
        return "named the file"
    return "played on" if launch.status == 0 else "named the object or file that depends on it"


def run(bench: Bench, random: Random, short: bool) -> str:
    main, beside, _ = scene_names(bench)
    scenes = ["MainScene", "_World 1 Banana"] if short else main[1:] + beside
    users = defaultdict(list)
    for scene, launch in zip(scenes, bench.each(lambda scene: bench.launch(visit(scene), "--size", "640x360"), scenes)):
        if launch.status != 0:
            bench.fault(f"{scene} with sound assets", launch)
        for line in launch.output:
            if Path(line).suffix in DAMAGES:
                users[line].append(scene)

    kinds = defaultdict(list)
    for asset in sorted(users):
        kinds[kind_of(asset)].append(asset)
    assets = [asset for kind in kinds.values() for asset in random.choices(kind, k=CASES_PER_KIND[short])]
    cases = [(asset, random.choice(users[asset]), Random(random.random())) for asset in assets]
    outcomes = Counter(bench.each(lambda case: check(bench, *case), cases))
    lines = [f"{len(cases)} damaged copies of {len(set(assets))} files of {len(kinds)} kinds"]
    return "\n".join(lines + [f"  {count} {outcome}" for outcome, count in outcomes.most_common()])
