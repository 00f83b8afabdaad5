#pragma once

#include "level/common.h"

namespace level {

/// The game's sounds: one persistent object with a child, holding an audio source, for each. An operation plays its
/// source from the start whatever the two switches say; `playSound` and `playMusic` below test them first.
class PlaySounds : public Behaviour {
public:
    static inline bool soundOn = true;
    static inline bool musicOn = true;
    static inline int zvukZaBabuna = 0;  ///< "Sound for the baboon": alternates the two smash sounds.

    // The sources that callers ask whether they play.
    static inline Ref<AudioSource> Run;
    static inline Ref<AudioSource> Glide_NEW;
    static inline Ref<AudioSource> Level_Failed_Popup;
    static inline Ref<AudioSource> BackgroundMusic_Gameplay;
    static inline Ref<AudioSource> BackgroundMusic_Menu;

    /// Stores and saves `soundOn` and `musicOn`.
    static void storeSwitches();

    // Buttons. "OpenLevel" is also the general click.
    static void Play_Button_MusicOn() { play("Button_MusicOn"); }
    static void Play_Button_SoundOn() { play("Button_SoundOn"); }
    static void Play_Button_Play() { play("Button_Play"); }
    static void Play_Button_GoBack() { play("Button_GoBack"); }
    static void Play_Button_OpenWorld() { play("Button_OpenWorld"); }
    static void Play_Button_OpenLevel() { play("Button_OpenLevel"); }
    static void Play_Button_LockedLevel_Click() { play("Button_LockedLevel_Click"); }
    static void Play_Button_Pause() { play("Button_Pause"); }
    static void Play_Button_NextLevel() { play("Button_NextLevel"); }
    static void Play_Button_RestartLevel() { play("Button_RestartLevel"); }

    // The hero.
    static void Play_Run();
    static void Stop_Run() { stop("Run"); }
    static void Play_Jump() { playOneOf("Jump", 3); }
    static void Play_VoiceJump();  ///< Silent more often than not.
    static void Play_Landing() { playOneOf("Landing", 3); }
    static void Play_Landing_Strong() { play("Landing_Strong"); }
    static void Play_Glide() { play("Glide"); }
    static void Stop_Glide() { stop("Glide"); }
    static void Play_MushroomBounce() { play("MushroomBounce"); }
    static void Play_LooseShield() { play("LooseShield"); }
    static void Play_MajmunUtepan() { play("MonkeyKilled"); }

    // Enemies and hazards.
    static void Play_SmashBaboon() { play(++zvukZaBabuna % 2 == 1 ? "SmashBaboon" : "SmashGorilla"); }
    static void Play_SmashGorilla() { play("SmashGorilla"); }
    static void Play_BiljkaUgriz() { play("BitingPlantBite"); }
    static void Play_Siljci() { play("SpikesHit"); }
    static void Play_Bure_Eksplozija() { play("BarrelExplode"); }
    static void Play_TNTBure_Eksplozija() { play("TNTBarrelExplode"); }

    // Pickups.
    static void Play_CollectCoin() { play("CollectCoin"); }
    static void Play_CollectCoin_2nd() { play("CollectCoin_2nd"); }
    static void Play_CollectCoin_3rd() { play("CollectCoin_3rd"); }
    static void Play_CollectBanana() { play("Collect_Banana"); }
    static void Play_CollectDiamond() { play("Collect_Diamond"); }
    static void Play_CollectPowerUp() { play("Collect_PowerUp"); }

    // Results and rewards.
    static void Play_Level_Failed_Popup() { play("Level_Failed_Popup"); }
    static void Stop_Level_Failed_Popup() { stop("Level_Failed_Popup"); }
    static void Play_Level_Completed_Popup() { play("Level_Completed_Popup"); }
    static void Play_GetStar() { play("GetStar"); }
    static void Play_GetStar2() { play("GetStar2"); }
    static void Play_GetStar3() { play("GetStar3"); }
    static void Play_CoinsSpent() { play("CoinsSpent"); }
    static void Play_NoMoreCoins() { play("NoMoreCoins"); }
    static void Play_OtkljucavanjeNivoa() { play("LevelUnlock"); }
    static void Play_Otvaranje_Kovcega() { play("UnlockChest"); }

    // Music.
    static void Play_BackgroundMusic_Gameplay() { play("BackgroundMusic_Gameplay"); }
    static void Stop_BackgroundMusic_Gameplay() { stop("BackgroundMusic_Gameplay"); }
    static void Play_BackgroundMusic_Menu() { play("BackgroundMusic_Menu"); }
    static void Stop_BackgroundMusic_Menu() { stop("BackgroundMusic_Menu"); }

private:
    void onCreate() override;
    static void play(std::string_view source);
    static void stop(std::string_view source);

    /// One of the sources named `family` followed by a number from 1 to `count`.
    static void playOneOf(std::string_view family, int count);

    static inline Ref<Object> bank;
};

/// `playSound(PlaySounds::Play_Jump)`: an effect, if sound is on.
inline void playSound(void (*play)()) {
    if (PlaySounds::soundOn) play();
}

/// A tune, if music is on.
inline void playMusic(void (*play)()) {
    if (PlaySounds::musicOn) play();
}

/// False for a source of a bank that does not exist.
inline bool isPlaying(const Ref<AudioSource>& source) {
    return source && source->isPlaying();
}

/// Keeps the stored sound and music switches up to date when the game is left.
class SoundManager : public Behaviour {
private:
    void onCreate() override;
    void onPause() override { PlaySounds::storeSwitches(); }
    void onQuit() override { PlaySounds::storeSwitches(); }
};

}  // namespace level
