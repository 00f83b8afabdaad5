"""Whatever is stored under a key, the game starts and can be played without an error."""

import re
from random import Random

from game import MAPS, Bench, Saved, saved_game, store

INT_MAX = 2**31 - 1

SOUND = saved_game(70, coins=3000, bananas=3, stock=1) | {
    "AktivniItemi": "2#2#0",
    "BonusLevel": "_".join(["1#0#-1#-1"] * 6),
    "choosenLanguage": "_de",
    "OtkljucaniItemi": "8#8#4",
    "UnrewardedChestWorld1": "Kovceg_1_4_1",
    "VremeBrojaca": 5000.0,
    "VremeQuit": "2026-02-28T09:00:00",
    "WatchVideoWorld1": "1#2",
    "LevelReward": 5,
    **{f"TrenutniNivoNaOstrvu{world}": 1 for world in range(6)},
    # The rolling hero's options: volumes in decibels, sensitivities of the camera's turning.
    **{"MUSIC_VOL": -12.0, "SFX_VOL": -20.0, "X_SENS": 1.5, "Y_SENS": 0.8, "X_INV": 1, "Y_INV": 0},
    **dict.fromkeys(["UserSveKupovineHats", "UserSveKupovineShirts", "UserSveKupovineBackPacks"], "1#0#1#0#0#0#0#0#"),
    **dict.fromkeys(
        "AlreadyRated CurrentStars JezikPromenjen LanguageFlag LikeCorvella LikeDurnsey musicOn otisaoDaLajkuje "
        "PoslednjiOdigranNivo ProveriVreme PrvoPokretanjeIgre scheduledNotification soundOn TotalPoints Tour".split(),
        1,
    ),
}
"""A good value for every key that a scene reads."""

TOUR = [
    *("boot MainScene", "wait 1.5", "poke-if-shown ButtonCollect", "wait 8", "poke Custumization", "wait 1.6"),
    *('poke "Buy Button"', "poke ButtonPowerUps", "wait 1", 'poke "Shop POWERUP Magnet"', "focus false", "focus true"),
    *('load "All Maps"', "wait 1", f'load "{MAPS[0]}"', "wait 5", "poke-if-shown Button_CollectReward"),
    *('level "_World 1 Banana" 2', "wait 3", "send _GameManager CoinAdded", "send _GameManager ShowWinScreen", "wait 5"),
    *("load corner_menu", "wait 0.5", "load card_shop", "wait 0.5"),
    # The rolling hero's course, its pause panel and options, which read and write its stored options.
    *("load roller_sandbox", "wait 1", "key Enter", "wait 0.2", "key Space", "wait 0.5", "key Left", "wait 0.5"),
    "fumble 0.1 1",  # For its check of the balances.
    "print prefs",
]

NUMBERS = [-1, 0, 7, 67, 100000, INT_MAX, -INT_MAX - 1]
FLOATS = [-1.0, 0.5, 3e38, -3e38, float("nan"), float("inf"), float("-inf")]
GARBAGE = ["", "#", "_", "###___", "nonsense", "../../settings", "\udcff\udcfe\x01", "{} %s %n", "9" * 30, "1#" * 20000]


def bad_values(good: int | float | str, random: Random) -> list[int | float | str]:
    if not isinstance(good, str):
        return [*NUMBERS, *FLOATS, random.choice(GARBAGE)]
    values = [random.choice(NUMBERS), random.choice(FLOATS), *GARBAGE, good * 3]
    values += [good[: random.randrange(len(good))] for _ in range(2)]
    for field in map(str, [*NUMBERS, "x", ""]):
        values.append(re.sub(r"-?\d+", lambda number: field if random.random() < 0.5 else number[0], good))
    return values


def check(bench: Bench, damage: Saved) -> None:
    launch = bench.launch(store(SOUND | damage) + TOUR)
    if launch.status != 0:
        bench.fault(f"stored {({key: str(value)[:20] for key, value in damage.items()})}", launch)


def run(bench: Bench, random: Random, short: bool) -> str:
    sound = bench.launch(store(SOUND) + TOUR)
    if sound.status != 0 or sound.log:
        bench.fault("the sound saved game is refused", sound)
    if unknown := sound.preferences().keys() - SOUND.keys():
        bench.fault(f"the game stores {unknown}, for which SOUND has no value", sound)

    # Each bad value is tried once. A launch damages several keys, but few enough for the rest to lead the game to them.
    waiting = [(key, value) for key, good in SOUND.items() for value in bad_values(good, random)]
    random.shuffle(waiting)
    cases: list[Saved] = []
    for key, value in waiting:
        case = next((case for case in cases if key not in case and len(case) < 8), None)
        if case is None:
            cases.append(case := {})
        case[key] = value
    cases = cases[:12] if short else cases
    bench.each(lambda damage: check(bench, damage), cases)
    return f"{sum(map(len, cases))} bad values under {len(set().union(*cases))} keys, in {len(cases)} launches"
