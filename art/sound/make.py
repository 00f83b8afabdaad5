#!/usr/bin/env python3
"""Remakes the clips of assets/sounds: all, or those whose names begin with an argument. See README.md."""

import subprocess
import sys
from functools import partial
from pathlib import Path

import action
import chimes
import kelvane_clips
import notation as gm
import numpy as np
import roller_clips
import stage_clips
import tunes
import voices
from clips import Clip, button, series
from dsp import RATE, Sound, at_loudness, filtered, gain, loudness, samples

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"

CEILING = gain(-2.5)  # Leaves room for the encoder's overshoot.
SILENCE = gain(-48)  # Of a clip's peak: its tail is cut here.
RUMBLE = 35  # Hertz below which nothing is kept.

CLIPS = {
    "music/menu": Clip(tunes.menu, -21, loops=True),
    "music/gameplay": Clip(tunes.gameplay, -22.5, loops=True),
    "music/won": Clip(chimes.won, -13),
    "music/lost": Clip(chimes.lost, -15),
    "music/logo": Clip(chimes.logo, -15),
    "buttons/click": button(gm.MARIMBA, "G5"),
    "buttons/back": button(gm.MARIMBA, "E5 A4"),
    "buttons/pause": button(gm.KALIMBA, "D5 . D5"),
    "buttons/play": button(gm.STEEL_DRUM, "C5 G5 C6+E6"),
    "buttons/next": button(gm.MARIMBA, "E5 G5 A5 C6"),
    "buttons/restart": button(gm.MARIMBA, "G5 D5 G4 G5"),
    "buttons/music_on": button(gm.HARP, "C5 E5 G5 C6"),
    "buttons/sound_on": button(gm.XYLOPHONE, "A4 D5"),
    "buttons/world": Clip(chimes.new_world, -16),
    "buttons/locked": Clip(chimes.refusal, -19),
    "buttons/no_coins": Clip(chimes.no_coins, -18),
    "hero/run": Clip(action.run, -30, loops=True),
    "hero/glide": Clip(action.gliding, -26, loops=True),
    **series("hero/jump", action.jump, [262, 294, 330], -20),
    **series("hero/whoop", voices.whoop, list(range(len(voices.WHOOPS))), -17),
    **series("hero/landing", action.landing, [115, 130, 145], -23),
    "hero/slam": Clip(action.slam, -13),
    "hero/bounce": Clip(action.bounce, -16),
    "hero/shield_lost": Clip(action.shield_lost, -15),
    "hero/knocked_out": Clip(action.knocked_out, -14),
    "track/baboon": Clip(action.smash_baboon, -15),
    "track/gorilla": Clip(action.smash_gorilla, -15),
    "track/bite": Clip(action.bite, -17),
    "track/spikes": Clip(action.spikes, -16),
    "track/barrel": Clip(action.barrel, -16),
    "track/explosion": Clip(action.explosion, -11),
    **series("rewards/coin", chimes.coin, ["E6", "G6", "A6"], -20),
    "rewards/banana": Clip(chimes.banana, -15),
    "rewards/diamond": Clip(chimes.diamond, -16),
    "rewards/power_up": Clip(chimes.power_up, -15),
    "rewards/star_1": Clip(partial(chimes.star, "G5+C6", 0.2), -16),
    "rewards/star_2": Clip(partial(chimes.star, "C6+E6", 0.35), -15),
    "rewards/star_3": Clip(partial(chimes.star, "C6+E6+G6", 0.7), -14),
    # Finer than the rest: at the usual quality the encoder smears its first bright clink back onto the first sample.
    "rewards/coins_counted": Clip(chimes.coins_counted, -18, quality=6),
    "rewards/unlock": Clip(chimes.unlock, -15),
    "rewards/chest": Clip(chimes.chest, -15),
    **kelvane_clips.CLIPS,
    **stage_clips.CLIPS,
    **roller_clips.CLIPS,
}


def trimmed(sound: Sound) -> Sound:
    """Starts at once and ends in silence."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * SILENCE)
    sound = sound[heard[0] : heard[-1]]
    place = np.arange(len(sound))
    return sound * np.minimum(place / samples(0.001), 1) * np.minimum(place[::-1] / samples(0.03), 1)


def mastered(clip: Clip) -> Sound:
    """At its loudness, with the few peaks above half the ceiling rounded off beneath it."""
    sound = clip.make() if clip.loops else np.pad(clip.make(), samples(0.1))
    sound = filtered(sound, lambda hertz: 1 / (1 + (RUMBLE / hertz) ** 4))
    sound = at_loudness(sound if clip.loops else trimmed(sound), clip.loudness)
    knee = CEILING / 2
    excess = np.maximum(np.abs(sound) - knee, 0)
    return sound - np.sign(sound) * (excess - knee * np.tanh(excess / knee))


def write(sound: Sound, path: Path, quality: int) -> None:
    """The fixed serial number makes the same sound the same file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    options = f"--quiet --raw --raw-rate={RATE} --raw-chan={sound.ndim} --quality={quality} --serial=1".split()
    pcm = np.round(sound.T * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", *options, "--output", path, "-"], input=pcm, check=True)


def main() -> None:
    """Prints each clip's measurements."""
    for name, clip in CLIPS.items():
        if name.startswith(tuple(sys.argv[1:]) or ""):
            sound = mastered(clip)
            write(sound, SOUNDS / f"{name}.ogg", clip.quality)
            seconds, peak = sound.shape[-1] / RATE, 20 * np.log10(np.abs(sound).max())
            print(f"{name:40}{seconds:6.2f} s   loudness {loudness(sound):5.1f} dB   peak {peak:5.1f} dB")


if __name__ == "__main__":
    main()
