"""The clips of the rolling heroes' side of the game (assets/sounds/roller): Bandi's and Rufi's feet and voices, their
moves, their stages' objects, their screens and their music."""

import re
from functools import partial

import cast_voices
import roller
import roller_tunes
from clips import Clip, series

QUALITY = 3

WHOLE = ("roller/voice/", "roller/feet/")  # The heroes pick among all the takes of a line and all the footsteps.


def clip(make, decibels: float, loops: bool = False) -> Clip:
    """One of the rolling heroes' effects."""
    return Clip(make, decibels, loops, QUALITY)


def hero(name: str) -> dict[str, Clip]:
    """A hero's footsteps and every take of every line of the hero's voice."""
    clips = series(f"roller/feet/{name}_step", partial(roller.footstep, name), list(range(roller.STEPS)), -27, QUALITY)
    for line, takes in cast_voices.HERO_LINES.items():
        make = partial(cast_voices.hero_take, name, line)
        clips |= series(f"roller/voice/{name}/{line}", make, list(range(len(takes))), -17, QUALITY)
    return clips


MOVES = {
    "jump": clip(roller.jump, -20), "air_dash": clip(roller.air_dash, -18), "homing": clip(roller.homing, -18),
    "skid": clip(roller.skid, -20), "spin": clip(roller.spin, -19), "charge_dash": clip(roller.charge, -19),
    "charge_dash_release": clip(roller.charge_release, -16), "bounce_start": clip(roller.bounce_start, -19),
    "bounce_impact": clip(roller.bounce_impact, -17), "stomp_impact": clip(roller.stomp_impact, -13),
    "ring_loss": clip(roller.ring_loss, -15), "die": clip(roller.die, -14), "spiked": clip(roller.spiked, -15),
}  # fmt: skip
STAGE = {
    "spring": clip(roller.spring, -18), "bumper": clip(roller.bumper, -18), "speed_pad": clip(roller.speed_pad, -18),
    "ring": clip(roller.ring_get, -20), "ring_giver": clip(roller.ring_giver, -16),
    "shield_giver": clip(roller.shield_giver, -16), "checkpoint": clip(roller.checkpoint, -17),
    "goal": clip(roller.goal, -14), "switch": clip(roller.switch, -19),
}  # fmt: skip

CLIPS = {
    **hero("bandi"),
    **hero("rufi"),
    "roller/feet/landing": clip(roller.landing, -21),
    **{f"roller/hero/{name}": made for name, made in MOVES.items()},
    **{f"roller/stage/{name}": made for name, made in STAGE.items()},
    "roller/screen/press_start": clip(roller.press_start, -16),
    "roller/screen/select_move": clip(roller.select_move, -18),
    "roller/screen/select_click": clip(roller.select_click, -18),
    "roller/music/title": Clip(roller_tunes.title, -21, loops=True),
    "roller/music/select": Clip(roller_tunes.select, -22, loops=True),
    "roller/music/stage": Clip(roller_tunes.stage, -22.5, loops=True),
    "roller/music/zone": Clip(roller_tunes.zone, -23, loops=True),
    "roller/music/complete": Clip(roller_tunes.complete, -13),
}

SOUNDS = {
    "jump": "Jumping", "air_dash": "AirDash", "homing": "HomingAttack", "skid": "Skidding", "spin": "Spin",
    "charge_dash": "ChargeDash", "charge_dash_release": "ChargeDashRelease", "bounce_start": "BounceStart",
    "bounce_impact": "BounceImpact", "stomp_impact": "StompImpact", "ring_loss": "RingLoss", "die": "Die",
    "spiked": "Spiked",
}  # fmt: skip
FIELDS = {
    "feet/landing": "`LandingSound`'s source", "voice/combat": "`CombatVoiceClips`",
    "voice/jump": "`JumpingVoiceClips`", "voice/pain": "`PainVoiceClips`",
    "stage/spring": "the spring's and the bumper's source", "stage/bumper": "a bumper's source",
    "stage/speed_pad": "the pad's source", "stage/ring": "the `RingCollectParticle` effect",
    "stage/ring_giver": "the ring giver's source", "stage/shield_giver": "the shield giver's source",
    "stage/checkpoint": "the checkpoint's source", "stage/goal": "`GoalRingTouchingSound`",
    "stage/switch": "`Switch_Properties.SoundEffect`", "screen/press_start": "the title's `Source`",
    "screen/select_move": "`StageSelectControl.move`", "screen/select_click": "`StageSelectControl.Click`",
    "music/title": 'the music of "LogoScreen"', "music/select": 'the music of "CharacterSelect" and "StageSelect"',
    "music/stage": "the stages' music", "music/zone": "a music zone's `SongToSwapInto`",
    "music/complete": 'the music of "StageCompleteScreen"',
}  # fmt: skip


def field(name: str) -> str:
    """The list or field that a clip belongs to, for the table in README.md."""
    folder, _, file = name.removeprefix("roller/").rpartition("/")
    line = re.sub(r"_\d+$", "", file)
    if folder == "hero":
        return f"`{SOUNDS[file]}`"
    if folder == "feet" and line != "landing":
        return f"`FootSteps` of {line.split('_')[0].title()}"
    if folder.startswith("voice/"):
        return f"{FIELDS[f'voice/{line}']} of {folder.split('/')[1].title()}"
    return FIELDS[f"{folder}/{line}"]
