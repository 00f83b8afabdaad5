"""The mission table's reckoning of how long a level lasts."""

import sys
import unittest
from collections import Counter
from pathlib import Path
from unittest import mock
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).parents[2] / "tools/content"))
ASSETS = Path(__file__).parents[2] / "assets"

import mission_tuning as tuning
import missions


class MissionTable(unittest.TestCase):
    def test_a_quota_arrives_in_the_pieces_that_the_level_assembly_forces_it_into(self) -> None:
        # The assembly adds up 7 / q in single precision, which brings the last of a quota of 6 a piece early.
        due_in = {1: [7], 2: [3, 7], 3: [2, 4, 7], 5: [1, 2, 4, 5, 7], 6: [1, 2, 3, 4, 5, 6], 7: [1, 2, 3, 4, 5, 6, 7]}
        for quota, pieces in due_in.items():
            for run in (0.5, 1, 2.9, 3, 6.9, 7, 12):
                with self.subTest(quota=quota, pieces=run):
                    self.assertEqual(missions.placed(quota, run), sum(piece <= run for piece in pieces))

    def test_good_play_wins_every_runner_level_with_room_for_luck_either_way(self) -> None:
        shortest, longest = 40, 75  # Seconds, which leave room for luck within the 30 to 90 s that a level should last.
        for level, (hero, targets) in enumerate(missions.levels(), 1):
            if hero != "runner":
                continue
            seconds = missions.pieces_to_win(level, targets) * tuning.PIECE_LENGTH / tuning.RUNNING_SPEED
            with self.subTest(level=level, missions={kind.name: target for kind, target in targets.items()}):
                self.assertGreaterEqual(seconds, shortest)
                self.assertLessEqual(seconds, longest)


    def test_each_world_gives_a_third_to_the_fast_hero_and_a_sixth_to_the_rolling_one_after_the_tutorial(self) -> None:
        heroes = [hero for hero, _ in missions.levels()]
        self.assertEqual(heroes[: tuning.TUTORIAL_LEVELS], ["runner"] * tuning.TUTORIAL_LEVELS)
        self.assertNotIn("roller", heroes[: tuning.ROLLER_FROM - 1])
        for world in range(len(tuning.ISLANDS)):
            share = Counter(heroes[world * tuning.LEVELS_PER_WORLD:(world + 1) * tuning.LEVELS_PER_WORLD])
            with self.subTest(world=world + 1, share=share):
                self.assertAlmostEqual(share["kelvane"] / tuning.LEVELS_PER_WORLD, 1 / 3, delta=0.05)
                roller = 1 / 12 if world == 0 else 1 / 6  # Only in world 1's second half.
                self.assertAlmostEqual(share["roller"] / tuning.LEVELS_PER_WORLD, roller, delta=0.03)

    def test_a_3d_level_asks_for_its_distance_and_what_its_hero_gets_before_the_shortest_course_ends(self) -> None:
        for level, (hero, targets) in enumerate(missions.levels(), 1):
            if hero == "runner":
                continue
            offers = tuning.COURSE_OFFERS[hero]
            with self.subTest(level=level, hero=hero, missions={kind.name: n for kind, n in targets.items()}):
                self.assertTrue(targets)
                self.assertLessEqual({kind.name for kind in targets}, tuning.course_kinds(hero))
                self.assertIn("distance", {kind.name for kind in targets})
                for kind, target in targets.items():
                    if kind.name == "distance":
                        self.assertEqual(target, tuning.COURSE_METRES[hero][missions.course_of(level, hero)])
                    else:
                        self.assertLessEqual(target, offers[kind.name] * kind.good * tuning.COURSE_SECONDS)

    def test_a_3d_level_s_distance_ends_near_its_goal_and_on_a_boss_course_only_past_the_fight(self) -> None:
        def x_of(path: str, **attributes: str) -> float:
            for placed in ElementTree.parse(ASSETS / f"prefabs/{path}.xml").iter("object"):
                if all(placed.get(name, "").endswith(value) for name, value in attributes.items()):
                    return float(placed.get("position", "0").split()[0])
            raise AssertionError(f"{path} has no {attributes}")

        goal = x_of("kelvane/courses/sections/goal", name="Goal")
        wall = x_of("kelvane/courses/sections/craft_arena", name="Stop Wall")
        way = x_of("kelvane/courses/sections/craft_arena", name="{way}")
        self.assertEqual((wall, way), (x_of("kelvane/courses/sections/water_arena", name="Stop Wall"),
                                       x_of("kelvane/courses/sections/water_arena", name="{way}")))
        for hero, courses in tuning.COURSE_METRES.items():
            for course, metres in courses.items():
                with self.subTest(hero=hero, course=course):
                    units = metres * tuning.UNITS_PER_METRE
                    if hero == "roller":
                        end = x_of(f"roller/courses/{course}", name="Goal")
                    elif course.endswith("_boss"):
                        arena = x_of(f"kelvane/courses/{course}", prefab="_arena")
                        self.assertGreater(units, arena + wall + 10)  # Past the wall, with the camera behind him.
                        end = arena + way
                    else:
                        end = x_of(f"kelvane/courses/{course}", prefab="sections/goal") + goal
                    self.assertLess(units, end - 30)
                    self.assertGreater(units, end * 0.9 if not course.endswith("_boss") else end - 80)

    def test_the_fast_hero_asks_for_no_more_coins_or_kills_than_his_course_holds(self) -> None:
        asked = Counter()
        for level, (hero, targets) in enumerate(missions.levels(), 1):
            if hero != "kelvane":
                continue
            holds = tuning.KELVANE_COURSE_HOLDS[missions.course_of(level, hero)]
            with self.subTest(level=level, missions={kind.name: n for kind, n in targets.items()}):
                self.assertNotIn("gorillas", {kind.family for kind in targets})
                for kind, target in targets.items():
                    asked[kind.name] += 1
                    if kind.name in holds:
                        self.assertLessEqual(target, holds[kind.name] * kind.good)
        self.assertGreater(asked["coins"], 20)
        self.assertGreater(asked["baboons"], 20)

    def test_what_the_fast_hero_s_courses_hold_is_what_their_files_place(self) -> None:
        walkers = {f"kelvane/stage/{kind}" for kind in ("fighter", "crab", "bumper", "beetle", "rotor")}

        def held(prefab: str) -> Counter:
            found = Counter()
            for placed in ElementTree.parse(ASSETS / f"prefabs/{prefab}.xml").iter("object"):
                kind = placed.get("prefab", "")
                if kind == "kelvane/stage/ring_row":
                    found["coins"] += int(placed.get("count", 5))
                elif kind == "kelvane/stage/ring":
                    found["coins"] += 1
                elif kind in walkers:
                    found["baboons"] += 1
                elif kind.startswith("kelvane/courses/sections/"):
                    found += held(kind)
            return found

        for course, holds in tuning.KELVANE_COURSE_HOLDS.items():
            with self.subTest(course=course):
                self.assertEqual(dict(held(f"kelvane/courses/{course}")), holds)

    def test_a_record_names_its_hero_and_a_3d_one_its_course_and_island(self) -> None:
        heroes = {hero: level for level, (hero, _) in reversed(list(enumerate(missions.levels(), 1)))}
        self.assertEqual(len(heroes), 3)
        for hero, level in heroes.items():
            with self.subTest(hero=hero, level=level):
                line = missions.record(level, {}, 0, [{}] * 0, hero)
                island = missions.island_of(level)
                course = f' course="{island}" island="{island}"' if hero != "runner" else ""
                self.assertTrue(line.startswith(f'<mission level="{level}" hero="{hero}"{course}>'), line[:80])
        self.assertEqual(missions.island_of(tuning.LEVELS), "ice")
        # With boss courses, the fast hero's levels on an island take its two courses in turn; the boss course stands
        # for every island. Without, they all run the plain one.
        for first in range(1, tuning.LEVELS, tuning.LEVELS_PER_WORLD):
            world = range(first, first + tuning.LEVELS_PER_WORLD)
            own = [level for level in world if missions.hero_of(level) == "kelvane"]
            island = missions.island_of(first)
            with mock.patch.object(tuning, "KELVANE_BOSS_COURSES", True):
                courses = [missions.course_of(level, "kelvane") for level in own]
            self.assertEqual(courses[:2], [island, f"{island}_boss"])
            self.assertLessEqual(abs(courses.count(island) - courses.count(f"{island}_boss")), 1)
            self.assertTrue((ASSETS / f"prefabs/kelvane/courses/{island}_boss.xml").is_file())
            with mock.patch.object(tuning, "KELVANE_BOSS_COURSES", False):
                self.assertEqual({missions.course_of(level, "kelvane") for level in own}, {island})

    def test_a_3d_hero_without_its_courses_leaves_its_levels_to_the_runner(self) -> None:
        heroes = Counter(hero for hero, _ in missions.levels(frozenset({"runner", "kelvane"})))
        self.assertEqual(heroes["roller"], 0)
        self.assertGreater(heroes["kelvane"], tuning.LEVELS // 4)
        self.assertEqual(set(hero for hero, _ in missions.levels(frozenset({"runner"}))), {"runner"})


if __name__ == "__main__":
    unittest.main()
