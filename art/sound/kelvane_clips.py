"""The clips of the pangolin hero's stages: his feet on each ground, his moves, his voices, the menu, the displays."""

import re
from functools import partial

import chimes
import grounds
import hero_voices
import moves
import notation as gm
from clips import Clip, button, series

QUALITY = 3  # Short mono effects keep their character at a smaller size.


def clip(make, decibels: float, loops: bool = False) -> Clip:
    """One of the hero's clips."""
    return Clip(make, decibels, loops, QUALITY)


def ground(name: str) -> dict[str, Clip]:
    """A ground's footsteps, its landing and its braking skid."""
    folder = f"kelvane/ground/{name}"
    return {
        **series(f"{folder}_step", partial(grounds.footstep, name), list(range(grounds.STEPS)), -27, QUALITY),
        f"{folder}_landing": clip(partial(grounds.landing, name), -21),
        f"{folder}_brake": clip(partial(grounds.brake, name), -21),
    }


def voice(name: str) -> dict[str, Clip]:
    """Every take of every line of a voice. A line of a single take, the pulley's cheer, is Oriskel's alone."""
    clips = {}
    for line, takes in hero_voices.LINES.items():
        make = partial(hero_voices.take, name, line)
        if len(takes) > 1:
            clips |= series(f"kelvane/voice/{name}/{line}", make, list(range(len(takes))), -17, QUALITY)
        elif name == "oriskel":
            clips[f"kelvane/voice/{name}/{line}"] = clip(partial(make, 0), -17)
    return clips


HERO = {
    "jump": clip(moves.jump, -20),
    "spin_ball": clip(moves.ball, -19),
    "homing": clip(moves.homing, -18),
    "boost_burst": clip(moves.boost_ignition, -16),
    "boost_rush": clip(moves.boost_rush, -19),
    "boost_shine": clip(moves.boost_shine, -21),
    "boost_loop": clip(moves.boost, -24, loops=True),
    "grind_start": clip(moves.grind_start, -18),
    "grind_loop": clip(moves.grind, -23, loops=True),
    "drift_loop": clip(moves.drift, -25, loops=True),
    "slide_start": clip(moves.slide_start, -20),
    "slide_loop": clip(moves.sliding, -25, loops=True),
    "stomp_start": clip(moves.stomp_start, -18),
    "stomp_land": clip(moves.stomp_land, -13),
    "hurt": clip(moves.hurt, -15),
    "ring_loss": clip(moves.lost_ring, -15),
    "die": clip(moves.die, -14),
    "fall_dead": clip(moves.fall_dead, -16),
    "bubble_breath": clip(moves.bubble_breath, -19),
    "quick_step": clip(moves.quick_step, -21),
    "power_brake": clip(moves.power_brake, -17),
    "charge_dash": clip(moves.charge_dash, -19),
    "charge_dash_release": clip(moves.charge_dash_release, -16),
    "roll_start": clip(moves.roll_start, -20),
    "wall_stick": clip(moves.wall_stick, -19),
    "super_change": clip(moves.change_start, -14),
    "golden_form": clip(moves.golden_form, -16),
    "board_loop": clip(moves.board, -26, loops=True),
    "board_drift_loop": clip(moves.board_drift, -24, loops=True),
    "board_trick": clip(moves.board_trick, -18),
    "board_jump": clip(moves.board_jump, -19),
    "board_land": clip(moves.board_land, -19),
}

CLIPS = {
    **{name: made for material in grounds.GROUNDS for name, made in ground(material).items()},
    **{f"kelvane/hero/{name}": made for name, made in HERO.items()},
    **voice("oriskel"),
    **voice("brevane"),
    "kelvane/menu/navigate": button(gm.KALIMBA, "A5", QUALITY),
    "kelvane/menu/accept": button(gm.KALIMBA, "D5 A5 D6", QUALITY),
    "kelvane/menu/return": button(gm.KALIMBA, "A5 D5", QUALITY),
    "kelvane/menu/effects_test": clip(chimes.effects_test, -17),
    "kelvane/display/lock_on": clip(chimes.lock_on, -19),
    "kelvane/display/trick_shown": clip(chimes.trick_shown, -19),
    "kelvane/display/trick_press": clip(chimes.trick_press, -19),
    "kelvane/display/prompt": clip(chimes.prompt, -20),
}

# The hero's clip fields that each of HERO's clips fills; boost_burst alone also starts the airboost.
HERO_FIELDS = {
    "jump": "jumpSound", "spin_ball": "ballSound", "homing": "homingStart", "boost_burst": "boostStart1",
    "boost_rush": "boostStart2", "boost_shine": "boostStart3", "boost_loop": "boostLoop",
    "grind_start": "grindStart", "grind_loop": "grindSound", "drift_loop": "drift", "slide_start": "slidingStart",
    "slide_loop": "sliding", "stomp_start": "stompStart", "stomp_land": "stompLand", "hurt": "hurt",
    "ring_loss": "lostRing", "die": "die", "fall_dead": "fallDead", "bubble_breath": "bubbleBreath",
    "quick_step": "quickStep", "power_brake": "powerBrake", "charge_dash": "chargeDash",
    "charge_dash_release": "chargeDashRelease", "roll_start": "rollStart", "wall_stick": "wallStick",
    "super_change": "changeStart", "golden_form": "change", "board_loop": "boardNormal", "board_drift_loop": "boardDrift",
    "board_trick": "boardTrick", "board_jump": "boardJump", "board_land": "boardLand",
}  # fmt: skip
VOICE_FIELDS = {"jump": "`{voice}Jump`", "boost": "`{voice}Boost`", "all_right": "`allRight`",
                "test": "the menu's `voiceVolumeTestAudioClips{Voice}`"}  # fmt: skip
OTHER_FIELDS = {
    "menu/navigate": "the menu's `navigateSound`", "menu/accept": "the menu's `acceptSound`",
    "menu/return": "the menu's `returnSound`", "menu/effects_test": "the menu's `effectVolumeTestClip`",
    "display/lock_on": "the homing reticle's `lockOnSound`", "display/trick_shown": "the trick panel's `navigation`",
    "display/trick_press": "the trick panel's `buttonPress`", "display/prompt": "the button prompts' clip",
}  # fmt: skip


def field(name: str) -> str:
    """The list or field that a clip belongs to, for the table in README.md."""
    folder, _, file = name.removeprefix("kelvane/").rpartition("/")
    line = re.sub(r"_\d+$", "", file)
    if folder == "ground":
        material, kind = line.split("_", 1)
        kinds = {"step": "footstep", "landing": "land", "brake": "brake"}
        return f'`{kinds[kind]}` of the "{material.title()}" ground'
    if folder == "hero":
        return f"`{HERO_FIELDS[file]}`"
    if folder.startswith("voice/"):
        voice = folder.split("/")[1]
        return VOICE_FIELDS[line].format(voice=voice, Voice=voice.title())
    return OTHER_FIELDS[f"{folder}/{file}"]
