/*
 * Flips the sound bank's music and sound flags and stores them; the chime variants call the plain
 * toggles first and then play.
 */
#include "frontend/menus/sound_switches.h"

#include "frontend/menus/common.h"
#include "level/sound/sound_bank.h"

namespace menus {

void toggleMusic() {
    PlaySounds::musicOn = !PlaySounds::musicOn;
    PlaySounds::storeSwitches();
    if (PlaySounds::musicOn) {
        PlaySounds::Play_BackgroundMusic_Menu();
    } else {
        PlaySounds::Stop_BackgroundMusic_Menu();
    }
}

void toggleSound() {
    PlaySounds::soundOn = !PlaySounds::soundOn;
    PlaySounds::storeSwitches();
}

void toggleMusicWithChime() {
    toggleMusic();
    // Read after the flip, so the chime sounds when the music has just come on.
    if (PlaySounds::musicOn) playSound(PlaySounds::Play_Button_MusicOn);
}

void toggleSoundWithChime() {
    toggleSound();
    playSound(PlaySounds::Play_Button_SoundOn);
}

}  // namespace menus
