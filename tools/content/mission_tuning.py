"""The numbers that tune the mission table. docs/texts.md says how missions.py uses them."""

from typing import NamedTuple

LEVELS = 396

RUNNING_SPEED = 18  # Units a second.
PIECE_LENGTH = 144  # Units.
UNITS_PER_METRE = 4

# The curves are (level, value), joined by straight lines.
# Seconds that good play should take. Luck makes most levels up to a third shorter or longer, and a good player should
# take 30 to 90 s.
SECONDS = [(1, 54), (5, 58), (20, 64), (66, 68), (200, 71), (LEVELS, 75)]
MISSION_COUNT = [(1, 1.0), (4, 1.2), (12, 1.7), (66, 2.1), (LEVELS, 2.6)]  # On average.
THREE_STAR_SHARE = [(1, 0.8), (66, 0.88), (LEVELS, 0.95)]  # Of the points that good play gathers.

# What is asked of each mission when a level has one, two or three: the level lasts until the slowest is done.
EFFORT_BY_COUNT = {1: 1.0, 2: 0.8, 3: 0.68}

# A distance alone never ends within the 40 s that earn three stars outright.
LEAST_METRES = 220

# The level assembly's rules: how likely an enemy slot is to be filled, by difficulty from 1, and the number of pieces
# over which it spreads a quota, which is also the most that a quota can be.
ENEMY_CHANCES = [0.12, 0.17, 0.22, 0.25, 0.3, 0.32, 0.4, 0.5, 0.6, 0.72, 0.75, 0.77, 0.8, 0.85, 0.95, 1.0]
LEVELS_PER_DIFFICULTY_CYCLE = 20
LEVELS_PER_DIFFICULTY = 4
QUOTA_PIECES = 7


class Kind(NamedTuple):
    """One kind of mission, and what an average terrain piece offers of it."""

    name: str  # The key of its text.
    family: str  # A level has at most one mission of a family.
    debut: int  # The level that introduces it, alone.
    fixed: float  # Found in a piece whatever the difficulty.
    in_slots: float  # Found on top of that when every enemy slot is filled.
    good: float  # The share that good play gets.
    points: int  # For each; 0 where another row already counts them.
    step: int = 1  # Targets are multiples of this.
    quota: bool = False  # The level assembly places as many as are asked for.


METRES_PER_PIECE = PIECE_LENGTH / UNITS_PER_METRE

# In the order of a record's targets.
# fmt: off
KINDS = [
    #    name                 family      debut fixed slots good  points
    Kind("baboons",           "baboons",   3,   0.42, 0.7,  0.65, 45),
    Kind("flying_baboons",    "baboons",  11,   0,    1.0,  0.55, 60, quota=True),
    Kind("boomerang_baboons", "baboons",  18,   0,    0.3,  0.70, 70, quota=True),
    Kind("gorillas",          "gorillas",  9,   0.25, 1.85, 0.55, 50),
    Kind("flying_gorillas",   "gorillas", 15,   0,    1.0,  0.60, 0,  quota=True),
    Kind("spear_gorillas",    "gorillas", 20,   0,    0.3,  0.70, 0,  quota=True),
    Kind("diamonds",          "diamonds",  4,   2.0,  0,    0.60, 50),
    Kind("coins",             "coins",     1,   30,   0,    0.65, 10, step=10),
    Kind("distance",          "distance",  6,   METRES_PER_PIECE, 0, 1, 0,  step=10),
    Kind("barrels",           "barrels",   2,   1.3,  2.0,  0.75, 20),
    Kind("red_diamonds",      "diamonds",  7,   0.67, 0,    0.55, 0,  quota=True),
    Kind("blue_diamonds",     "diamonds", 13,   0.67, 0,    0.55, 0,  quota=True),
    Kind("green_diamonds",    "diamonds", 17,   0.67, 0,    0.55, 0,  quota=True),
]
# fmt: on

POINTS_PER_METRE = 1  # Only in a level with a distance mission.
SCORE_STEP = 50

# Who plays which level. Each world of LEVELS_PER_WORLD levels runs through HERO_ROUND, one level after another; the
# fast 3D hero ("kelvane") takes a third of it after the runner's tutorial, and the rolling one ("roller") a sixth,
# from world 1's second half on. A level that introduces a kind of mission that its hero cannot do stays the runner's.
LEVELS_PER_WORLD = 66
TUTORIAL_LEVELS = 1
ROLLER_FROM = LEVELS_PER_WORLD // 2 + 1
HERO_ROUND = ["runner", "kelvane", "runner", "kelvane", "runner", "roller"]
ISLANDS = ["banana", "savanna", "jungle", "temple", "volcano", "ice"]  # By world: the island of its map and courses.

# The 3D heroes that take their share of the main road. One joins once the bot wins its levels on its six courses;
# until then its share stays the runner's.
ROAD_3D_HEROES: set[str] = {"kelvane", "roller"}

# Until the bot beats the villain's craft at the end of a boss course, the fast hero's levels run his island's plain
# course only; then every other one of them on an island is its boss course.
KELVANE_BOSS_COURSES = True

# The fast hero's courses hold rings and robots, so that his levels ask for coins and kills too.
KELVANE_RINGS_AND_ENEMIES = True

# What each of his courses holds as its files place it: rings, each a coin, and walking robots, the only enemies that
# a kill mission of his counts (the fliers over the pits and the bosses are others). A level asks for no more than
# good play gets of what its course holds.
KELVANE_COURSE_HOLDS = {
    "banana": {"coins": 114, "baboons": 6},
    "savanna": {"coins": 114, "baboons": 6},
    "jungle": {"coins": 117, "baboons": 6},
    "temple": {"coins": 114, "baboons": 5},
    "volcano": {"coins": 104, "baboons": 4},
    "ice": {"coins": 102, "baboons": 6},
    "banana_boss": {"coins": 48, "baboons": 3},
    "savanna_boss": {"coins": 61, "baboons": 3},
    "jungle_boss": {"coins": 59, "baboons": 3},
    "temple_boss": {"coins": 61, "baboons": 3},
    "volcano_boss": {"coins": 55, "baboons": 3},
    "ice_boss": {"coins": 64, "baboons": 3},
}

# What a 3D hero's course offers for each second of good play, which runs it along +x: distance (the camera's way
# along x over UNITS_PER_METRE), diamonds, rings (counted as coins) and walking robots (counted as baboons).
# A course lasts at least COURSE_SECONDS of good play, and its missions ask for what the first COURSE_SHARE of that
# offers, so that they can be done before the goal, which wins the level whatever is left open.
COURSE_SECONDS = 45
COURSE_SHARE = 0.8
COURSE_OFFERS = {
    "kelvane": {"distance": 45 / UNITS_PER_METRE, "diamonds": 0.3, "coins": 3.0, "baboons": 0.12},
    "roller": {"distance": 30 / UNITS_PER_METRE, "diamonds": 0.25, "coins": 2.5, "baboons": 0.15},
}


# How far a 3D level's distance mission asks its hero to go on each course, in metres: nearly to the goal, and on a boss
# course into the yard beyond the wall that holds the hero while he fights, which he crosses only once the boss is
# beaten. Every 3D level asks for it, so that it lasts about as long as its course and the boss fight; the camera trails
# the hero by a few units, and the goal wins the level whatever is left open.
COURSE_METRES = {
    "kelvane": {
        "banana": 540, "savanna": 590, "jungle": 550, "temple": 550, "volcano": 540, "ice": 500,
        "banana_boss": 370, "savanna_boss": 370, "jungle_boss": 380, "temple_boss": 380, "volcano_boss": 370,
        "ice_boss": 390,
    },
    "roller": {"banana": 390, "savanna": 370, "jungle": 370, "temple": 350, "volcano": 360, "ice": 370},
}


def course_holds(hero: str, course: str) -> dict[str, int]:
    """What a 3D hero's course holds of the kinds that it counts; empty where it is not counted."""
    return KELVANE_COURSE_HOLDS.get(course, {}) if hero == "kelvane" and KELVANE_RINGS_AND_ENEMIES else {}


def course_kinds(hero: str) -> set[str]:
    """The kinds of mission that a 3D hero's level may ask for."""
    if hero == "kelvane" and not KELVANE_RINGS_AND_ENEMIES:
        return {"diamonds", "distance"}
    return set(COURSE_OFFERS[hero])
