/*
 * Runs the title menu as a small state machine, in which a member function pointer names the one
 * state that runs each frame. While the menu is open that state eases the camera towards the
 * current screen's pose, and a tap changes the screen, a setting or the state itself. The two fade
 * states ask the game manager to fade sound and picture, then load the stage or quit, and end in
 * an idle state. Settings live in the game manager: changes go to it as a whole record, and the
 * options screen is redrawn from it every frame.
 */
#include "kelvane/core/main_menu.h"

#include <algorithm>

#include "kelvane/core/game_manager.h"
#include "level/interface/picking.h"

namespace kelvane {

void MainMenu::describe(Type<MainMenu>& type) {
    type.field("mainMenuCamera", &MainMenu::mainMenuCamera);
    type.field("optionsCamera", &MainMenu::optionsCamera);
    type.field("stageSelectCamera", &MainMenu::stageSelectCamera);
    type.field("creditsCamera", &MainMenu::creditsCamera);
    type.field("cameraTransitionTime", &MainMenu::cameraTransitionTime);
    type.field("voiceTypeText", &MainMenu::voiceTypeText);
    type.field("hudTypeText", &MainMenu::hudTypeText);
    type.field("ambientOcclusion", &MainMenu::ambientOcclusion);
    type.field("motionBlur", &MainMenu::motionBlur);
    type.field("bloom", &MainMenu::bloom);
    type.field("colorGrading", &MainMenu::colorGrading);
    type.field("vibrationText", &MainMenu::vibrationText);
    type.field("invertFlightControlsText", &MainMenu::invertFlightControlsText);
    type.field("effectsVolume", &MainMenu::effectsVolume);
    type.field("musicVolume", &MainMenu::musicVolume);
    type.field("voiceVolume", &MainMenu::voiceVolume);
    type.field("effectsAudioSource", &MainMenu::effectsAudioSource);
    type.field("musicAudioSource", &MainMenu::musicAudioSource);
    type.field("voiceAudioSource", &MainMenu::voiceAudioSource);
    type.field("navigateSound", &MainMenu::navigateSound);
    type.field("acceptSound", &MainMenu::acceptSound);
    type.field("returnSound", &MainMenu::returnSound);
    type.field("effectVolumeTestClip", &MainMenu::effectVolumeTestClip);
    type.field("voiceVolumeTestAudioClipsOriskel", &MainMenu::voiceVolumeTestAudioClipsOriskel);
    type.field("voiceVolumeTestAudioClipsBrevane", &MainMenu::voiceVolumeTestAudioClipsBrevane);
    type.operation("StateFadeOutAndLoad", &MainMenu::StateFadeOutAndLoad);
    type.operation("StateFadeOutAndQuit", &MainMenu::StateFadeOutAndQuit);
    type.operation("PlayNavigateSound", &MainMenu::PlayNavigateSound);
    type.operation("PlayAcceptSound", &MainMenu::PlayAcceptSound);
    type.operation("PlayReturnSound", &MainMenu::PlayReturnSound);
    type.operation("PlayTestVoice", &MainMenu::PlayTestVoice);
    type.operation("SetEffectsVolume", &MainMenu::SetEffectsVolume);
    type.operation("SetMusicVolume", &MainMenu::SetMusicVolume);
    type.operation("SetVoiceVolume", &MainMenu::SetVoiceVolume);
}

void MainMenu::onCreate() {
    camera = Camera::main();
    menuIndex = 0;
    maxMenuIndex = 3;
    // The first screen is set here, so the camera starts easing towards the main screen from the
    // first update.
    screen_ = mainMenuCamera;
    // The menu is entered from "Loading" too, which leaves the state at playing.
    if (GameManager::instance) GameManager::instance->gameState = GameState::MainMenu;
}

void MainMenu::onUpdate() {
    // Taps are read before the state runs, so a tap that starts a fade gets its first fade step in
    // the same frame. The options are refreshed last, after whatever the tap changed.
    readPointer();
    (this->*menuState)();
    refreshOptions();
}

// Runs once a frame until the screen fade reports its end. It uses the manager without a check, so
// a manager must exist before this state is entered; `play` tests for one first.
void MainMenu::StateFadeOutAndLoad() {
    GameManager& manager = *GameManager::instance;
    manager.AudioFadeOut();
    if (manager.ScreenFadeOut()) {
        // Going idle first keeps the next frame from asking for the load a second time.
        menuState = &MainMenu::Zero;
        manager.LoadSceneWithLoading(std::string(kStage));
    }
}

// Works like the loading fade, with the same need for a manager, which `quit` tests for.
void MainMenu::StateFadeOutAndQuit() {
    GameManager& manager = *GameManager::instance;
    manager.AudioFadeOut();
    if (manager.ScreenFadeOut()) {
        menuState = &MainMenu::Zero;
        game().requestQuit();
    }
}

void MainMenu::MoveCamera(const Object& target) {
    Object& moved = camera->object();
    // The step is a share of the way still left, so the camera slows as it nears the pose. At a
    // transition time of 2, a frame of 0.02 seconds covers 4% of it. The clamp matters on long
    // frames: 0.6 seconds would give 1.2 and overshoot the target, but is held to 1, which lands
    // exactly on it.
    const float k = std::clamp(deltaTime() * cameraTransitionTime, 0.0f, 1.0f);
    moved.setPosition(moved.position() + (target.position() - moved.position()) * k);
    moved.setRotation(slerp(moved.rotation(), target.rotation(), k));
}

void MainMenu::MoveToScreen() {
    // A screen whose camera object was not assigned leaves the camera where it is.
    if (screen_) MoveCamera(*screen_);
}

void MainMenu::PlayTestVoice() {
    if (!GameManager::instance || !voiceAudioSource) return;
    const VoiceType voice = GameManager::instance->settings.voiceType;
    // The voice type may be a number without a voice set. Returning here keeps such a value from
    // falling into the Oriskel branch of the choice below.
    if (voice != VoiceType::Oriskel && voice != VoiceType::Brevane) return;
    const std::vector<SoundName>& clips =
        voice == VoiceType::Brevane ? voiceVolumeTestAudioClipsBrevane : voiceVolumeTestAudioClipsOriskel;
    // Stopping first keeps repeated taps from piling lines on top of each other. It comes before
    // the check for an empty list, so a set without lines still silences the previous one.
    voiceAudioSource->stop();
    if (clips.empty()) return;
    // The last line is the spare, which the draw never reaches.
    const int index = randomInt(0, static_cast<int>(clips.size()) - 1);
    voiceAudioSource->playOneShot(clips[index].name);
}

void MainMenu::playEffect(const SoundName& clip) {
    if (effectsAudioSource && !clip.name.empty()) effectsAudioSource->playOneShot(clip.name);
}

// Edits a copy and hands it over whole, so the manager receives every change through
// `ChangeSettings`. The plain function pointer admits only lambdas without captures, so the volume
// setters, which need their slider's value, repeat these steps themselves.
void MainMenu::changeSettings(void (*change)(Settings&)) {
    if (!GameManager::instance) return;
    Settings changed = GameManager::instance->settings;
    change(changed);
    GameManager::instance->ChangeSettings(changed);
}

namespace {

// The sliders show a setting of 0 to 100 as -100 to 100.
float shownVolume(float setting) {
    // The default volume of 80 shows as (80 - 50) * 2 = 60, and 0 shows as -100.
    return (setting - 50) * 2;
}

// The inverse of `shownVolume`, and the two must stay so, since the sliders are refilled from the
// setting every frame. A slider at -40 gives -40 / 2 + 50 = 30.
float settingOf(float shown) {
    return shown / 2 + 50;
}

void setText(const Ref<TextLabel>& label, std::string_view text) {
    if (label) label->text = text;
}

std::string_view onOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

void MainMenu::SetEffectsVolume(float shown) {
    if (!GameManager::instance) return;
    Settings changed = GameManager::instance->settings;
    changed.effectsVolume = settingOf(shown);
    GameManager::instance->ChangeSettings(changed);
}

void MainMenu::SetMusicVolume(float shown) {
    if (!GameManager::instance) return;
    Settings changed = GameManager::instance->settings;
    changed.musicVolume = settingOf(shown);
    GameManager::instance->ChangeSettings(changed);
}

void MainMenu::SetVoiceVolume(float shown) {
    if (!GameManager::instance) return;
    Settings changed = GameManager::instance->settings;
    changed.voiceVolume = settingOf(shown);
    GameManager::instance->ChangeSettings(changed);
}

// Runs every frame, so the screen follows the settings whoever changed them. Sliders and labels
// that were not assigned are skipped one by one.
void MainMenu::refreshOptions() {
    if (!GameManager::instance) return;
    const Settings& settings = GameManager::instance->settings;
    if (effectsVolume) effectsVolume->setValue(shownVolume(settings.effectsVolume));
    if (musicVolume) musicVolume->setValue(shownVolume(settings.musicVolume));
    if (voiceVolume) voiceVolume->setValue(shownVolume(settings.voiceVolume));
    // Both lists are indexed by the enum's number, so their order must match `VoiceType` and
    // `HudType`.
    static const std::vector<std::string_view> kVoices{"oriskel", "brevane"};
    static const std::vector<std::string_view> kHuds{"oriskel", "tamsk", "brevane"};
    // A value that the names do not reach, as a file may hold, shows as its number.
    const auto named = [](const std::vector<std::string_view>& names, auto value) {
        // The cast to an unsigned type lets one comparison catch both ends: -1 becomes a huge
        // index and is shown as "-1", as 7 is shown as "7". A HUD value of 1 gives "tamsk".
        const auto index = static_cast<size_t>(value);
        return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
    };
    setText(voiceTypeText, named(kVoices, settings.voiceType));
    setText(hudTypeText, named(kHuds, settings.hudType));
    setText(ambientOcclusion, onOff(settings.ambientOcclusion));
    setText(motionBlur, onOff(settings.motionBlur));
    setText(bloom, onOff(settings.bloom));
    setText(colorGrading, onOff(settings.colorGrading));
    setText(vibrationText, onOff(settings.vibration));
    setText(invertFlightControlsText, settings.invertFlightControl ? "yes" : "no");
}

}  // namespace kelvane
