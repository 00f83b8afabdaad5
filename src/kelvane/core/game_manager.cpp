/*
 * Holds the state of a run across scenes: rings, checkpoints, the current stage, pause and
 * loading, fades, volumes and achievements. One instance outlives scene changes, and later copies
 * remove themselves. A scene change goes by way of the loading scene, with the real destination
 * kept in sceneLoading. Whether a run goes on or starts afresh depends on the stage name, which
 * onUpdate clears on leaving the scene and enterStage compares.
 */
#include "kelvane/core/game_manager.h"

#include <algorithm>

#include "kelvane/core/achievements.h"

namespace kelvane {

namespace {

constexpr float kSilentVolume = -80;         // dB
constexpr float kFadeDone = 1e-10f;          // Squared distance of a colour from its target.
constexpr float kFrameTimeSmoothing = 0.1f;  // Of the difference, a frame.
constexpr int kRingsForAchievement = 100;
constexpr std::string_view kLevelLoadingScene = "LoadingScene";  ///< The main road's, between a level and the next.

}  // namespace

void GameManager::describe(Type<GameManager>& type) {
    type.order(TypeInfo::kGameManagerOrder);
    type.field("loadingStart", &GameManager::loadingStart);
    type.field("loadingEnd", &GameManager::loadingEnd);
    type.field("player", &GameManager::player);
    type.field("settingsFile", &GameManager::settingsFile);
    type.field("saveDataFile", &GameManager::saveDataFile);
    type.field("pauseMenu", &GameManager::pauseMenu);
    type.field("blackscreen", &GameManager::blackscreen);
    type.field("achievementUI", &GameManager::achievementUI);
    type.field("audioSource", &GameManager::audioSource);
    type.field("screenFadeSpeed", &GameManager::screenFadeSpeed);
    type.field("audioFadeSpeed", &GameManager::audioFadeSpeed);
    type.operation("LoadSceneWithLoading", &GameManager::LoadSceneWithLoading);
    type.operation("ScreenFadeOut", &GameManager::ScreenFadeOut);
    type.operation("ScreenFadeIn", &GameManager::ScreenFadeIn);
    type.operation("AudioFadeOut", &GameManager::AudioFadeOut);
    type.operation("AudioFadeIn", &GameManager::AudioFadeIn);
    type.operation("Pause", &GameManager::Pause);
    type.operation("Resume", &GameManager::Resume);
    type.operation("OnLoadingStart", &GameManager::OnLoadingStart);
    type.operation("OnLoadingEnd", &GameManager::OnLoadingEnd);
}

void GameManager::onCreate() {
    if (instance && instance.get() != this) {
        // The scene brought a manager of its own; the one that holds the run stays.
        duplicate_ = true;
        // The duplicate mark has to be set by now, because onEnable and onDisable test it; without
        // it an enabled copy would take over as the instance.
        object().setActive(false);
        object().destroy();
        return;
    }
    instance = this;
    // Alone: a rig or a stage kit that holds it stays with its scene.
    object().setParent({});
    object().persist();
    readFiles();
    applyVolumes();
}

void GameManager::onEnable() {
    if (duplicate_) return;
    instance = this;
    OnResume.add(*this, "Resume", [this] { Resume(); });
    OnPause.add(*this, "Pause", [this] { Pause(); });
}

void GameManager::onDisable() {
    if (duplicate_) return;
    OnResume.remove(*this, "Resume");
    OnPause.remove(*this, "Pause");
}

void GameManager::onUpdate() {
    const std::string& scene = scenes().currentName();
    const bool loadingScene = scene == kLoadingScene || scene == kLevelLoadingScene;
    // A stage name starts with its scene and a '#': "Hill#2" is kept in scene "Hill" and cleared
    // in "Cave". The two loading scenes are left out of the test, or reloading a stage through
    // them would lose the run.
    if (!loadingScene && !stage.starts_with(scene + '#')) stage.clear();

    if (gameState == GameState::Loading) {
        // Repeated on each frame of loading, so a fade that ended in black or silence does not
        // hide or mute the loading scene.
        if (blackscreen) blackscreen->color = {0, 0, 0, 0};
        service<Mixer>().setParameter("MasterVolume", kPlayingVolume);
    }

    // Moves a tenth of the way to the latest frame time: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s, or about 48 frames a second. This keeps a single slow frame from making the figure
    // jump.
    smoothedFrameTime_ += (deltaTime() - smoothedFrameTime_) * kFrameTimeSmoothing;
    fps = smoothedFrameTime_ > 0 ? 1 / smoothedFrameTime_ : 0;

    saveData.totalRings = rings;
    // Called on each frame with 100 rings or more; Grant returns early once the achievement is
    // listed.
    if (saveData.totalRings >= kRingsForAchievement) Grant(Achievements::collected100Rings);
}

void GameManager::LoadSceneWithLoading(std::string sceneName) {
    // A load can be asked for from the pause menu, where time stands still, so the scale is put
    // back first.
    setTimeScale(1);
    if (pauseMenu) pauseMenu->setActive(false);
    sceneLoading = std::move(sceneName);
    gameState = GameState::Loading;
    scenes().load(kLoadingScene);
}

void GameManager::enterStage(std::string entered) {
    // Compared before the name is overwritten. Entering the same stage again keeps its rings and
    // checkpoints; a different or cleared name begins a new run.
    if (entered != stage) startNewRun();
    stage = std::move(entered);
}

void GameManager::startNewRun() {
    firstTimeLoad = true;
    lastCheckpoint = -1;
    activeCheckpoints.clear();
    rings = redStars = 0;
}

bool GameManager::fadeScreenTo(Color target) {
    // With nothing to fade the answer is done, so a caller that waits for the end is not held up.
    if (!blackscreen) return true;
    // The share of the remaining way covered this frame, held to 1 so that a long frame lands on
    // the target. At speed 2 and 0.25 s it is half: alpha goes 0, 0.5, 0.75.
    const float k = std::clamp(deltaTime() * screenFadeSpeed, 0.0f, 1.0f);
    Color& color = blackscreen->color;
    color = {color.r + (target.r - color.r) * k, color.g + (target.g - color.g) * k, color.b + (target.b - color.b) * k,
             color.a + (target.a - color.a) * k};
    const glm::vec4 left{target.r - color.r, target.g - color.g, target.b - color.b, target.a - color.a};
    // Measured after the step. The approach slows as it nears the target, so the end is a small
    // distance, not equality.
    return glm::dot(left, left) < kFadeDone;
}

// Moves one frame's step per call, so it must be called repeatedly until it returns true.
bool GameManager::ScreenFadeOut() {
    return fadeScreenTo({0, 0, 0, 1});
}

bool GameManager::ScreenFadeIn() {
    return fadeScreenTo({0, 0, 0, 0});
}

void GameManager::AudioFadeOut() {
    // Both audio fades work on the same stored volume, so one can take over midway from the other.
    // With a share of 0.25 per frame, 0 goes to -20, then -35.
    masterVolume += (kSilentVolume - masterVolume) * std::clamp(audioFadeSpeed * deltaTime(), 0.0f, 1.0f);
    service<Mixer>().setParameter("MasterVolume", masterVolume);
}

void GameManager::AudioFadeIn() {
    masterVolume += (kPlayingVolume - masterVolume) * std::clamp(audioFadeSpeed * deltaTime(), 0.0f, 1.0f);
    service<Mixer>().setParameter("MasterVolume", masterVolume);
}

void GameManager::Pause() {
    setTimeScale(0);
    if (pauseMenu) pauseMenu->setActive(true);
    gameState = GameState::Paused;
}

void GameManager::Resume() {
    setTimeScale(1);
    if (pauseMenu) pauseMenu->setActive(false);
    gameState = GameState::Playing;
}

void GameManager::OnLoadingStart() {
    if (audioSource && !loadingStart.name.empty()) audioSource->playOneShot(loadingStart.name);
}

void GameManager::OnLoadingEnd() {
    if (audioSource && !loadingEnd.name.empty()) audioSource->playOneShot(loadingEnd.name);
}

void GameManager::Grant(int achievementId) {
    const std::string id = std::to_string(achievementId);
    // Keeps a repeated request from showing the message and saving again.
    if (saveData.achievements.find(id) != std::string::npos) return;
    if (achievementUI) achievementUI->Show(Achievements::achievements().at(achievementId), settings.languageType);
    // Ids are kept as text, each followed by a comma, and the save follows at once so that the
    // grant is not lost with the run.
    saveData.achievements += id + ",";
    saveSaveData();
}

void GameManager::applyVolumes() {
    Mixer& mixer = service<Mixer>();
    // Settings are shifted so that 100 becomes 0, leaving the channel unchanged, and 70 becomes
    // -30.
    mixer.setParameter("EffectsVolume", settings.effectsVolume - 100);
    mixer.setParameter("MusicVolume", settings.musicVolume - 100);
    mixer.setParameter("VoiceVolume", settings.voiceVolume - 100);
}

}  // namespace kelvane
