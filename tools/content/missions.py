"""The mission table: one record for each level, and a last one without targets for the bonus levels."""

import itertools
import random
import struct
from pathlib import Path
from typing import Iterator
from xml.sax.saxutils import escape

import languages
import mission_tuning as tuning
from mission_tuning import KINDS, Kind

SOURCES = languages.SOURCES

SEED = 7  # Another seed deals every level other missions.
SHUFFLE = 6  # Levels by which a kind may come round before its turn.

Missions = dict[Kind, int]
"""A level's targets, in the order of KINDS."""


def on_curve(curve: list[tuple[int, float]], level: int) -> float:
    """The curve's value at a level that it spans."""
    (start, low), (end, high) = next(pair for pair in itertools.pairwise(curve) if level <= pair[1][0])
    return low + (high - low) * (level - start) / (end - start)


ALL_HEROES = frozenset(tuning.HERO_ROUND)


def road_heroes() -> frozenset[str]:
    """The heroes that play the main road: the runner, and the 3D heroes that have joined it."""
    return frozenset({"runner", *tuning.ROAD_3D_HEROES})


def hero_of(level: int, heroes: frozenset[str] = ALL_HEROES) -> str:
    """Who plays the level: its place in the world's round of heroes, unless it introduces a kind that only the runner
    can do, or that hero cannot play yet."""
    within = (level - 1) % tuning.LEVELS_PER_WORLD
    hero = tuning.HERO_ROUND[within % len(tuning.HERO_ROUND)]
    if hero not in heroes or hero == "roller" and level < tuning.ROLLER_FROM or level <= tuning.TUTORIAL_LEVELS:
        return "runner"
    debuts = {kind.name for kind in KINDS if kind.debut == level}
    return hero if hero == "runner" or debuts <= tuning.course_kinds(hero) else "runner"


def island_of(level: int) -> str:
    """The island of the level's map, whose course a 3D hero runs."""
    return tuning.ISLANDS[(level - 1) // tuning.LEVELS_PER_WORLD]


def course_of(level: int, hero: str) -> str:
    """The course that a 3D hero runs: his island's, and for the fast hero every other one of his levels there the
    island's boss course."""
    island = island_of(level)
    if hero != "kelvane" or not tuning.KELVANE_BOSS_COURSES:
        return island
    first = (level - 1) // tuning.LEVELS_PER_WORLD * tuning.LEVELS_PER_WORLD + 1
    earlier = sum(1 for other in range(first, level) if hero_of(other) == "kelvane")
    return f"{island}_boss" if earlier % 2 else island


def deal_kinds(heroes: frozenset[str]) -> Iterator[list[Kind]]:
    """The kinds of each level in turn, favouring those that have waited longest among those that its hero can do."""
    dice = random.Random(SEED)
    last_seen: dict[Kind, int] = {}
    for level in range(1, tuning.LEVELS + 1):
        hero = hero_of(level, heroes)
        chosen = [kind for kind in KINDS if kind.debut == level]
        if not chosen:
            count = min(int(on_curve(tuning.MISSION_COUNT, level) + dice.random() + dice.random() - 0.5), 3)
            can_do = tuning.course_kinds(hero) if hero != "runner" else {kind.name for kind in KINDS}
            by_family: dict[str, Kind] = {}
            for kind in sorted(last_seen, key=lambda kind: last_seen[kind] + SHUFFLE * dice.random()):
                if last_seen[kind] < level - 1 and kind.name in can_do:
                    by_family.setdefault(kind.family, kind)
            if not by_family:  # Every kind that the hero can do was asked for in the level before.
                by_family = {kind.family: kind for kind in last_seen if kind.name in can_do}
            chosen = list(by_family.values())[: max(count, 1)]
        last_seen |= dict.fromkeys(chosen, level)
        yield sorted(chosen, key=KINDS.index)


def enemy_chance(level: int) -> float:
    """As the level assembly works it out on the first tour."""
    cycle, within = divmod(level - 1, tuning.LEVELS_PER_DIFFICULTY_CYCLE)
    difficulty = cycle + within // tuning.LEVELS_PER_DIFFICULTY
    return tuning.ENEMY_CHANCES[min(difficulty, len(tuning.ENEMY_CHANCES) - 1)]


def single(number: float) -> float:
    """Rounded to single precision, in which the game reckons."""
    return struct.unpack("f", struct.pack("f", number))[0]


def placed(target: int, pieces: float) -> int:
    """How many of a quota the level assembly has placed within so many pieces, counted from 1. It places the next one
    in the piece that the whole part of a sum names, which starts at `QUOTA_PIECES / target` and grows by as much with
    each one, in single precision. So a quota of 1 waits for the seventh piece."""
    step = total = single(tuning.QUOTA_PIECES / target)
    due = []
    for _ in range(target):
        due.append(int(total))
        total = single(total + step)
    return sum(piece <= pieces for piece in due)


def offered(kind: Kind, level: int, pieces: float, target: int = 0) -> float:
    """How many of a kind so many pieces hold, in a level that asks for `target` of them."""
    forced = placed(target, pieces) if kind.quota and target > 0 else 0
    return forced + pieces * (kind.fixed + kind.in_slots * enemy_chance(level))


def course_target(kind: Kind, hero: str, mission_count: int, course: str = "") -> int:
    """What good play gets of a kind in the share of the shortest course that its missions may take, and never more
    than it gets of what the course holds."""
    if kind.name == "distance":
        return tuning.COURSE_METRES[hero][course]
    seconds = tuning.COURSE_SECONDS * tuning.COURSE_SHARE * tuning.EFFORT_BY_COUNT[mission_count]
    offered_then = tuning.COURSE_OFFERS[hero][kind.name] * seconds * kind.good
    holds = tuning.course_holds(hero, course).get(kind.name)
    if holds is not None:
        offered_then = min(offered_then, holds * kind.good)
    return max(int(offered_then / kind.step), 1) * kind.step


def course_score(hero: str, missions: Missions, level: int) -> int:
    """As for the runner: a share of the points that good play gathers until its other missions are done, and for the
    whole of its distance, a share that grows from the second world on."""
    offers = tuning.COURSE_OFFERS[hero]
    others = {kind: target for kind, target in missions.items() if kind != DISTANCE} or missions
    seconds = max(target / (offers[kind.name] * kind.good) for kind, target in others.items())
    points = sum(offers[kind.name] * kind.good * seconds * kind.points for kind in KINDS if kind.name in offers)
    points += missions.get(DISTANCE, 0) * tuning.POINTS_PER_METRE
    share = on_curve(tuning.THREE_STAR_SHARE, max(level, tuning.LEVELS_PER_WORLD))
    score = max(round(points * share / tuning.SCORE_STEP), 1) * tuning.SCORE_STEP
    # Doing the missions and nothing else must not earn three stars.
    done = sum(target * (tuning.POINTS_PER_METRE if kind.name == "distance" else kind.points)
               for kind, target in missions.items())
    return max(score, (done // tuning.SCORE_STEP + 1) * tuning.SCORE_STEP)


def target_of(kind: Kind, level: int, mission_count: int) -> int:
    """The most that good play gets in the level's time."""
    pieces = on_curve(tuning.SECONDS, level) * tuning.RUNNING_SPEED / tuning.PIECE_LENGTH
    pieces *= tuning.EFFORT_BY_COUNT[mission_count]
    if kind.quota:
        quotas = range(1, tuning.QUOTA_PIECES + 1)
        return max((n for n in quotas if offered(kind, level, pieces, n) * kind.good >= n), default=1)
    target = max(round(offered(kind, level, pieces) * kind.good / kind.step), 1) * kind.step
    return max(target, tuning.LEAST_METRES) if kind.name == "distance" else target


def pieces_to_win(level: int, missions: Missions) -> float:
    """The pieces that good play runs until it has done the missions, to a tenth."""
    pieces = 1.0
    while any(offered(kind, level, pieces, target) * kind.good < target for kind, target in missions.items()):
        pieces += 0.1
    return pieces


def three_star_score(level: int, missions: Missions) -> int:
    """Most of what good play gathers, asked for or not, until it has done the missions."""
    pieces = pieces_to_win(level, missions)
    points = sum(offered(kind, level, pieces, missions.get(kind, 0)) * kind.good * kind.points for kind in KINDS)
    if any(kind.name == "distance" for kind in missions):
        points += pieces * tuning.METRES_PER_PIECE * tuning.POINTS_PER_METRE
    return round(points * on_curve(tuning.THREE_STAR_SHARE, level) / tuning.SCORE_STEP) * tuning.SCORE_STEP


def record(level: int, missions: Missions, score: int, wordings: list[dict[str, str]], hero: str = "runner") -> str:
    """Thirteen targets, the three-star score and the descriptions, which the game reads by position. A 3D hero's
    record also names the island whose course it runs."""
    fields = [(kind.name, missions.get(kind, 0)) for kind in KINDS] + [("points", score)]
    for code, wording in zip(languages.CODES, wordings):
        lines = [languages.with_number(wording[kind.name], target) for kind, target in missions.items()]
        fields.append((code, escape("\n".join(lines)).replace("\n", "&#10;")))
    elements = "".join(f"<{name}>{value}</{name}>" for name, value in fields)
    course = f' course="{course_of(level, hero)}" island="{island_of(level)}"' if hero != "runner" else ""
    return f'<mission level="{level}" hero="{hero}"{course}>{elements}</mission>'


DISTANCE = next(kind for kind in KINDS if kind.name == "distance")


def with_distance(kinds: list[Kind]) -> list[Kind]:
    """A 3D level's kinds with a distance among them, in place of the last where there is no room."""
    if DISTANCE in kinds:
        return kinds
    room = max(tuning.EFFORT_BY_COUNT) - 1
    return sorted([*kinds[:room], DISTANCE], key=KINDS.index)


def levels(heroes: frozenset[str] = ALL_HEROES) -> Iterator[tuple[str, Missions]]:
    """The hero and the missions of each level in turn."""
    for level, kinds in enumerate(deal_kinds(heroes), 1):
        hero = hero_of(level, heroes)
        if hero == "runner":
            yield hero, {kind: target_of(kind, level, len(kinds)) for kind in kinds}
        else:
            course = course_of(level, hero)
            kinds = with_distance(kinds)
            yield hero, {kind: course_target(kind, hero, len(kinds), course) for kind in kinds}


def generate(assets: Path) -> dict[str, str]:
    """One record a line."""
    wordings = [language["missions"] for language in languages.read_all(assets).values()]
    records = []
    for level, (hero, missions) in enumerate(levels(road_heroes()), 1):
        score = three_star_score(level, missions) if hero == "runner" else course_score(hero, missions, level)
        records.append(record(level, missions, score, wordings, hero))
    records.append(record(tuning.LEVELS + 1, {}, 0, wordings))
    return {"Missions.xml": "\n".join(["<missions>", *records, "</missions>", ""])}
