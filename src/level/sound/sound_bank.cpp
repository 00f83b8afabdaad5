/*
 * Finds audio sources by child name under one persistent object, which the static operations
 * share. `onCreate` sets that object; until then playing and stopping do nothing. The two switches
 * are loaded here, or stored as on at the first run.
 */
#include "level/sound/sound_bank.h"

namespace level {

void PlaySounds::onCreate() {
    bank = object();
    bank->persist();
    Run = child("Run").get<AudioSource>();
    Glide_NEW = child("Glide").get<AudioSource>();
    Level_Failed_Popup = child("Level_Failed_Popup").get<AudioSource>();
    BackgroundMusic_Gameplay = child("BackgroundMusic_Gameplay").get<AudioSource>();
    BackgroundMusic_Menu = child("BackgroundMusic_Menu").get<AudioSource>();

    // One key stands for both switches, since `storeSwitches` writes them together.
    if (prefs().has("soundOn")) {
        soundOn = prefs().getInt("soundOn") == 1;
        musicOn = prefs().getInt("musicOn") == 1;
    } else {
        soundOn = musicOn = true;
        storeSwitches();
    }
}

void PlaySounds::storeSwitches() {
    prefs().setInt("soundOn", soundOn ? 1 : 0);
    prefs().setInt("musicOn", musicOn ? 1 : 0);
    prefs().save();
}

void PlaySounds::Play_Run() {
    constexpr float kLowestPitch = 0.9f;
    constexpr float kHighestPitch = 1.8f;
    if (Run) Run->setPitch(randomFloat(kLowestPitch, kHighestPitch));
    play("Run");
}

void PlaySounds::Play_VoiceJump() {
    constexpr int kVoices = 8;
    constexpr int kDraws = 55;
    const int draw = randomInt(1, kDraws + 1);
    // Draws 1 to 8 of 55 name a voice, about one jump in seven; the others are silent.
    if (draw <= kVoices) play(fmt::format("VoiceJump{}", draw));
}

void PlaySounds::play(std::string_view source) {
    if (bank) bank->child(source).get<AudioSource>().play();
}

void PlaySounds::stop(std::string_view source) {
    if (bank) bank->child(source).get<AudioSource>().stop();
}

void PlaySounds::playOneOf(std::string_view family, int count) {
    play(fmt::format("{}{}", family, randomInt(1, count + 1)));
}

void SoundManager::onCreate() {
    persistAs(object(), "SoundManager");
    // Works in either order of creation: if the bank does not exist yet, this stores the defaults
    // that it will read.
    if (!prefs().has("soundOn")) PlaySounds::storeSwitches();
}

}  // namespace level
