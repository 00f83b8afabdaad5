"""The clips of the Kelvane stages' content (assets/sounds/stage): gimmicks, rings and items, water, enemies and bosses,
the villain's voice, the boss battle and the stage's music in its three layers."""

import re
from functools import partial

import bosses
import cast_voices
import gimmicks
import robots
import stage_items
import stage_tunes
from clips import Clip, series

QUALITY = 3

WHOLE = ("stage/voice/",)  # The villain's machine picks among all the takes of a line.


def clip(make, decibels: float, loops: bool = False) -> Clip:
    """One of the stages' effects."""
    return Clip(make, decibels, loops, QUALITY)


def villain(line: str) -> dict[str, Clip]:
    """Every take of one of Gorvath's lines."""
    takes = range(len(cast_voices.VILLAIN_LINES[line]))
    return series(f"stage/voice/gorvath/{line}", partial(cast_voices.villain_take, line), list(takes), -18, QUALITY)


GIMMICKS = {
    "spring": clip(gimmicks.spring, -18), "dash_ring": clip(gimmicks.dash_ring, -18),
    "dash_panel": clip(gimmicks.dash_panel, -18), "grind_dash": clip(gimmicks.grind_dash, -18),
    "jump_board": clip(gimmicks.jump_board, -18), "cannon_seat": clip(gimmicks.cannon_seat, -18),
    "cannon_aim_loop": clip(gimmicks.cannon_aim, -25, loops=True), "cannon_aimed": clip(gimmicks.cannon_aimed, -19),
    "cannon_shot": clip(gimmicks.cannon_shot, -13), "select_hold_loop": clip(gimmicks.select_hold, -25, loops=True),
    "select_chosen": clip(gimmicks.select_chosen, -18), "select_success": clip(gimmicks.select_success, -17),
    "select_failure": clip(gimmicks.select_failure, -18), "reel_grab": clip(gimmicks.reel_grab, -19),
    "reel_loop": clip(gimmicks.reel, -25, loops=True), "fan_loop": clip(gimmicks.fan, -25, loops=True),
    "balloon_pop": clip(gimmicks.balloon_pop, -17), "rocket": clip(gimmicks.rocket, -16),
    "plane_loop": clip(gimmicks.plane, -24, loops=True), "board_get": clip(gimmicks.board_get, -17),
    "trick_ramp": clip(gimmicks.trick_ramp, -18), "trick_success": clip(gimmicks.trick_success, -16),
    "trick_failure": clip(gimmicks.trick_failure, -18),
}  # fmt: skip
ITEMS = {
    "ring": clip(stage_items.ring_get, -20), "super_ring": clip(stage_items.super_ring, -16),
    "red_medal": clip(stage_items.red_medal, -15), "goal": clip(stage_items.goal, -14),
    "checkpoint": clip(stage_items.checkpoint, -17), "switch_on": clip(stage_items.switch_on, -19),
    "switch_off": clip(stage_items.switch_off, -19), "flame_burst": clip(stage_items.flame_burst, -17),
    "flame_loop": clip(stage_items.flame, -25, loops=True), "explosion": clip(stage_items.explosion, -12),
    "shot_burst": clip(stage_items.shot_burst, -17), "prop_break": clip(stage_items.prop_break, -16),
}  # fmt: skip
WATER = {
    "air_warning": clip(stage_items.air_warning, -16), "air_warning_urgent": clip(stage_items.air_warning_urgent, -15),
    "countdown": Clip(stage_tunes.countdown, -15), "bubble_rise": clip(stage_items.bubble_rise, -20),
    "bubble_pop": clip(stage_items.bubble_pop, -21), "splash": clip(stage_items.splash_down, -18),
    "waterfall_loop": clip(stage_items.waterfall, -28, loops=True),
}  # fmt: skip
ENEMIES = {
    "brawler_step": clip(robots.brawler_step, -22), "brawler_land": clip(robots.brawler_land, -19),
    "brawler_punch": clip(robots.brawler_punch, -17), "brawler_seek": clip(robots.brawler_seek, -21),
    "brawler_look": clip(robots.brawler_look, -19), "brawler_down": clip(robots.brawler_down, -16),
    "crab_step": clip(robots.crab_step, -23), "crab_excite": clip(robots.crab_excite, -20),
    "crab_perform": clip(robots.crab_perform, -20), "crab_perform_again": clip(robots.crab_perform_again, -20),
    "crab_seek": clip(robots.crab_seek, -22), "missile_launch": clip(robots.missile_launch, -17),
    "missile_loop": clip(robots.missile_flight, -25, loops=True), "wheel_brake": clip(robots.wheel_brake, -19),
    "wheel_excite": clip(robots.wheel_excite, -19), "wheel_clash": clip(robots.wheel_clash, -16),
    "wheel_idle_loop": clip(robots.wheel_idle, -27, loops=True), "wheel_rush": clip(robots.wheel_rush, -18),
    "wheel_rush_loop": clip(robots.wheel_rushing, -25, loops=True), "wheel_seek": clip(robots.wheel_seek, -21),
    "wheel_store": clip(robots.wheel_store, -20), "wheel_store_loop": clip(robots.wheel_stored, -26, loops=True),
}  # fmt: skip
BOSSES = {
    "craft_hit": clip(bosses.craft_hit, -13), "rock_shock": clip(bosses.rock_shock, -15),
    "swirl_start": clip(bosses.swirl_start, -18), "swirl_loop": clip(bosses.swirl, -24, loops=True),
}  # fmt: skip

CLIPS = {
    **{f"stage/gimmick/{name}": made for name, made in GIMMICKS.items()},
    **{f"stage/item/{name}": made for name, made in ITEMS.items()},
    **{f"stage/water/{name}": made for name, made in WATER.items()},
    **{f"stage/enemy/{name}": made for name, made in ENEMIES.items()},
    **series("stage/enemy/wheel_damage", robots.wheel_damage, list(range(4)), -17, QUALITY),
    **{f"stage/boss/{name}": made for name, made in BOSSES.items()},
    **villain("hit"),
    **villain("hit_player"),
    "stage/music/boss": Clip(stage_tunes.boss, -22, loops=True),
    **{f"stage/music/stage_{layer}": Clip(getattr(stage_tunes, f"stage_{layer}"), -22, loops=True, quality=QUALITY)
       for layer in stage_tunes.STAGE_LAYERS},
}

FIELDS = {
    "gimmick/spring": "the spring's `OnStateStart`", "gimmick/dash_ring": "`DashRing.dashRingSound`",
    "gimmick/dash_panel": "`DashPanel.dashPanelSound`", "gimmick/grind_dash": "`GrindDashPanel.dash`",
    "gimmick/jump_board": "`sound` of `JumpBoard` and `JumpBoard3D`", "gimmick/cannon_seat": "the cannon's `start`",
    "gimmick/cannon_aim_loop": "the cannon's `loop`", "gimmick/cannon_aimed": "the cannon's `stop`",
    "gimmick/cannon_shot": "the cannon's `shot`", "gimmick/select_hold_loop": "the select cannon's `loop`",
    "gimmick/select_chosen": "the select cannon's `select`", "gimmick/select_success": "the select cannon's `end`",
    "gimmick/select_failure": "the select cannon's `fail`", "gimmick/reel_grab": "`UpReel.start`",
    "gimmick/reel_loop": "`UpReel.loop`", "gimmick/fan_loop": "`Fan.sound`",
    "gimmick/balloon_pop": "the balloon's `OnStateStart`", "gimmick/rocket": "the rocket's `OnStateStart`",
    "gimmick/plane_loop": "the plane's engine `audioSource`", "gimmick/board_get": "`SnowBoardStart.boardGet`",
    "gimmick/trick_ramp": "the trick ramp's `sound`", "gimmick/trick_success": "the trick ramp's `success`",
    "gimmick/trick_failure": "the trick ramp's `fail`", "item/ring": "the `getRing` effect of `Ring` and `RingLost`",
    "item/super_ring": "the `getSuperRing` effect", "item/red_medal": "the `getSpecialRing` effect",
    "item/goal": "`GoalRing.sound`", "item/checkpoint": "the gate's `checkpoint`",
    "item/switch_on": "`Switch.switchOn`", "item/switch_off": "`Switch.switchOff`",
    "item/flame_burst": "the flame's `OnStateStart`", "item/flame_loop": "the flame's burning, till `OnStateEnd`",
    "item/explosion": "the `explosion` effect of enemies, bombs, missiles and bosses",
    "item/shot_burst": "`Shot.shotExplosion` and the bullet's `explosion`",
    "item/prop_break": "`PhysicsBreakable.breakSound`", "water/air_warning": "`underwaterAlert1`",
    "water/air_warning_urgent": "`underwaterAlert2`", "water/countdown": "`underwaterCountdown`",
    "water/bubble_rise": "`BreathBubble.particleStart`", "water/bubble_pop": "`BreathBubble.particleEnd`",
    "water/splash": "the `waterSplash` effect", "water/waterfall_loop": 'the sound points\' "se_waterfall"',
    "enemy/brawler_step": "`EnemyBrawlerAudio.footstep`", "enemy/brawler_land": "`EnemyBrawlerAudio.land`",
    "enemy/brawler_punch": "`EnemyBrawlerAudio.punch`", "enemy/brawler_seek": "`EnemyBrawlerAudio.beep01`",
    "enemy/brawler_look": "`EnemyBrawlerAudio.beep02`", "enemy/brawler_down": "`EnemyBrawlerAudio.down`",
    "enemy/crab_step": "`Pindlop.footstep`", "enemy/crab_excite": "`Pindlop.excite`",
    "enemy/crab_perform": "`Pindlop.perform1`", "enemy/crab_perform_again": "`Pindlop.perform2`",
    "enemy/crab_seek": "`Pindlop.seek`", "enemy/missile_launch": "the missile's `missileShot`",
    "enemy/missile_loop": "the missile's `missileShotLoop`", "enemy/wheel_brake": "`CrelkAudio.brake`",
    "enemy/wheel_excite": "`CrelkAudio.excite`", "enemy/wheel_clash": "`CrelkAudio.clash`",
    "enemy/wheel_idle_loop": "`CrelkAudio.move`", "enemy/wheel_rush": "`CrelkAudio.rush`",
    "enemy/wheel_rush_loop": "`CrelkAudio.rushLoop`", "enemy/wheel_seek": "`CrelkAudio.seek`",
    "enemy/wheel_store": "`CrelkAudio.store`", "enemy/wheel_store_loop": "`CrelkAudio.storeLoop`",
    "enemy/wheel_damage": "`CrelkAudio.damages`", "boss/craft_hit": "`GorvathCraft.hitSound`",
    "boss/rock_shock": "`GorvathRacer.rockShock`", "boss/swirl_start": "`MarluneBoss.helixStart`",
    "boss/swirl_loop": "`MarluneBoss.helixLoop`", "voice/gorvath/hit": "`GorvathCraft.hitVoices`",
    "voice/gorvath/hit_player": "`GorvathCraft.hitPlayerVoices`", "music/boss": "`Stage.bossBattle`",
    "music/stage_normal": "`Stage.loop`", "music/stage_fast": "`Stage.loopFast`", "music/stage_boost": "`Stage.loopBoost`",
}  # fmt: skip


def field(name: str) -> str:
    """The list or field that a clip belongs to, for the table in README.md."""
    return FIELDS[re.sub(r"_\d+$", "", name.removeprefix("stage/"))]
