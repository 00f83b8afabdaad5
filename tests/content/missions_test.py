"""The mission table's reckoning of how long a level lasts."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools/content"))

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

    def test_good_play_wins_every_level_with_room_for_luck_either_way(self) -> None:
        shortest, longest = 40, 75  # Seconds, which leave room for luck within the 30 to 90 s that a level should last.
        for level, targets in enumerate(missions.levels(), 1):
            seconds = missions.pieces_to_win(level, targets) * tuning.PIECE_LENGTH / tuning.RUNNING_SPEED
            with self.subTest(level=level, missions={kind.name: target for kind, target in targets.items()}):
                self.assertGreaterEqual(seconds, shortest)
                self.assertLessEqual(seconds, longest)


if __name__ == "__main__":
    unittest.main()
