// The taps of the fast hero's title menu.

#include "kelvane/core/game_manager.h"
#include "kelvane/core/main_menu.h"
#include "level/interface/picking.h"

namespace kelvane {

// Matches the whole name exactly and returns null for objects that are not buttons. The table is
// static, so the returned pointer stays valid after the call.
const MainMenu::TapCommand* MainMenu::findCommand(std::string_view name) {
    static constexpr TapCommand kCommands[] = {
        {"Play Button", &MainMenu::play},
        {"Options Button", &MainMenu::toOptions},
        {"Stages Button", &MainMenu::toStageSelect},
        {"Credits Button", &MainMenu::toCredits},
        {"Exit Button", &MainMenu::quit},
        {"Back Button", &MainMenu::toMainScreen},
        {"Stage Entry", &MainMenu::play},
        {"Voice Type", &MainMenu::nextVoice},
        {"Effects Test", &MainMenu::testEffects},
        {"Voice Test", &MainMenu::PlayTestVoice},
    };
    const TapCommand* command = std::ranges::find(kCommands, name, &TapCommand::name);
    return command == std::end(kCommands) ? nullptr : command;
}

void MainMenu::readPointer() {
    // Once a fade has begun, the menu takes no more taps.
    if (menuState != &MainMenu::MoveToScreen) return;
    // A tap counts only when press and release land on objects of the same name, so sliding off a
    // button before letting go cancels it. Press and release are tested separately, so both can be
    // handled in one frame.
    if (input().pressed()) {
        const Ref<Object> picked = pickObject(camera);
        pressed_ = picked ? picked->name() : "";
    }
    if (input().released()) {
        const Ref<Object> picked = pickObject(camera);
        if (picked && picked->name() == pressed_) {
            if (const TapCommand* command = findCommand(pressed_)) (this->*command->run)();
        }
        // Forgetting the name after each release means that a later release needs a new press to
        // run a command.
        pressed_.clear();
    }
}

void MainMenu::goTo(Ref<Object> screen) {
    // Only the target changes here; `MoveToScreen` does the moving over the following frames.
    screen_ = screen;
}

void MainMenu::toMainScreen() {
    PlayReturnSound();
    goTo(mainMenuCamera);
}

void MainMenu::toOptions() {
    PlayAcceptSound();
    goTo(optionsCamera);
}

void MainMenu::toStageSelect() {
    PlayAcceptSound();
    goTo(stageSelectCamera);
}

void MainMenu::toCredits() {
    PlayAcceptSound();
    goTo(creditsCamera);
}

void MainMenu::play() {
    // The check comes before the sound and the state change, because the fade state uses the
    // manager unchecked.
    if (!GameManager::instance) return;
    PlayAcceptSound();
    menuState = &MainMenu::StateFadeOutAndLoad;
}

void MainMenu::quit() {
    if (!GameManager::instance) return;
    PlayReturnSound();
    menuState = &MainMenu::StateFadeOutAndQuit;
}

void MainMenu::nextVoice() {
    PlayNavigateSound();
    // Any value other than Oriskel, even one outside the enum, goes to Oriskel, so a tap always
    // ends on a real voice set. The test line comes after the change because it picks its list
    // from the manager's settings.
    changeSettings(
        [](Settings& s) { s.voiceType = s.voiceType == VoiceType::Oriskel ? VoiceType::Brevane : VoiceType::Oriskel; });
    PlayTestVoice();
}

void MainMenu::testEffects() {
    playEffect(effectVolumeTestClip);
}

}  // namespace kelvane
