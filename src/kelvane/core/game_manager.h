#pragma once

#include <string>
#include <vector>

#include "kelvane/core/notice.h"
#include "kelvane/core/records.h"

namespace kelvane {

class AchievementUI;

/// Holds a run of the fast hero's play: the game state, the run's counts, the checkpoint memory that a reloaded stage
/// reads, the settings and save data with their files, the mixer's volumes, the screen and volume fades, pausing,
/// and scene changes through "Loading". One lives for the whole game: the first to be made persists, and each later
/// copy that a scene brings removes itself, so the black screen, pause panel and banner belong under it.
class GameManager : public Behaviour {
public:
    static void describe(Type<GameManager>& type);

    static inline Ref<GameManager> instance;
    static inline Notice<> OnPause;
    static inline Notice<> OnResume;
    static inline float fps = 0;  ///< Smoothed frames a second.

    /// Remembers the scene, sets `Loading` and opens "Loading" at once, which loads the scene. Time runs again first,
    /// so that leaving from a pause cannot stop the loading scene's wait.
    void LoadSceneWithLoading(std::string sceneName);

    /// One step of fading the black screen in or out; true once it is there.
    bool ScreenFadeOut();
    bool ScreenFadeIn();
    /// One step of the master volume towards silence, or back to its usual level.
    void AudioFadeOut();
    void AudioFadeIn();

    void Pause();
    void Resume();
    void OnLoadingStart();
    void OnLoadingEnd();

    /// Puts new settings in force: the mixer takes their volumes and the file is written, if anything changed.
    void ChangeSettings(const Settings& changed);
    /// Shows an achievement and stores it, unless the save data holds it already.
    void Grant(int achievementId);

    /// A stage tells its name as it is entered. Unless it is the stage that was running, reloaded with nothing but a
    /// loading scene between, the run starts anew.
    void enterStage(std::string stage);
    /// Forgets the checkpoint, the stored gates, the rings and the red stars: the next stage starts at its start.
    void startNewRun();

    std::string settingsPath() const;
    std::string saveDataPath() const;

    static constexpr float kPlayingVolume = -10;  ///< dB of the master group.
    static constexpr std::string_view kLoadingScene = "Loading";

    // The checkpoint memory, which a stage reads when it is loaded again.
    bool firstTimeLoad = true;
    std::vector<bool> activeCheckpoints;
    int lastCheckpoint = -1;
    Ref<Object> player;  ///< The hero that a reloaded stage places at the checkpoint.
    std::string stage;   ///< The stage entered last, while no other scene but a loading scene has run since.

    std::string sceneLoading;
    SoundName loadingStart;
    SoundName loadingEnd;
    std::string settingsFile = "Settings.kelv";
    Settings settings;
    std::string saveDataFile = "SaveData.kelv";
    SaveData saveData;

    Ref<Object> pauseMenu;
    Ref<InterfaceImage> blackscreen;
    Ref<AchievementUI> achievementUI;
    Ref<AudioSource> audioSource;

    float masterVolume = kPlayingVolume;
    GameState gameState = GameState::MainMenu;
    float screenFadeSpeed = 0;  ///< Of the remaining way, a second.
    float audioFadeSpeed = 0;
    int lives = 0;
    int rings = 0;
    int redStars = 0;
    std::vector<Ref<Object>> cameras;  ///< Path cameras; the first is in charge.

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    bool fadeScreenTo(Color target);
    void applyVolumes();
    void readFiles();
    void saveSettings();
    void saveSaveData();

    bool duplicate_ = false;
    float smoothedFrameTime_ = 0;
};

}  // namespace kelvane
