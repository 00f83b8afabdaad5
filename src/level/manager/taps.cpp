// The keys and taps of the level screen.

#include "level/manager/level_manager.h"
#include "level/sound/sound_bank.h"

namespace level {

// Finds a command by the exact name of the tapped object, so renaming a button in the scene means
// changing it here too. An entry with a null method still shrinks when pressed, but its tap does
// nothing.
const Manage::TapCommand* Manage::findCommand(std::string_view name) {
    static constexpr TapCommand kCommands[] = {
        {"Pause Button", &Manage::togglePause, false},
        {"Menu Button_Pause", &Manage::leaveFromPause},
        {"Play Button_Pause", &Manage::resumePlay},
        {"Restart Button_Pause", &Manage::restart},
        {"Button Mapa_Failed", &Manage::mapAfterFailure},
        {"Button Home_Failed", &Manage::homeAfterFailure},
        {"Button Restart_Failed", &Manage::restart},
        {"Button Play_Revive", &Manage::revive},
        {"Button Cancel", &Manage::showFailedScreen},
        {"Button Buy Banana", &Manage::buyBanana},
        {"Button Mapa_Win", &Manage::mapAfterWin},
        {"Button Next_Win", &Manage::nextAfterWin},
        {"Button Restart_Win", &Manage::restartAfterWin},
        {"RateButtonYES", &Manage::closeRatePopup},
        {"RateButtonNO", &Manage::closeRatePopup},
        {"WatchButtonYES", nullptr},
        {"WatchButtonNO", nullptr},
        {"Button_CheckOK", &Manage::confirm, false},
    };
    const TapCommand* command = std::ranges::find(kCommands, name, &TapCommand::name);
    // The table is static, so the pointer remains valid after the call; null means that the name
    // is no command.
    return command == std::end(kCommands) ? nullptr : command;
}

void Manage::readKeys() {
    // Space, J and a game pad's A answer the start prompt; Escape, Enter and the pad's Start pause.
    if (controls().pressed(Control::A) && goScreen->activeSelf()) return dismissStartPrompt();
    // Acts on release, so holding the key does not switch the pause on and off.
    if (!input().released(Key::Escape) && !controls().released(Control::Start)) return;

    if (makniPopup == PopupState::None) return togglePause();
    if (makniPopup == PopupState::Rate) closeRatePopup();
    makniPopup = PopupState::None;
}

// Remembers what was pressed and acts only on release. The press itself does no more than shrink a
// command's button.
void Manage::readPointer() {
    if (input().pressed()) {
        const Ref<Object> pressed = pickObject(guiCamera);
        // A press on nothing leaves an empty name, which matches no command.
        clickedItem = pressed ? pressed->name() : "";
        pressPoint = input().pointer();
        const TapCommand* command = findCommand(clickedItem);
        if (command && command->shrinks) pressedButton.press(*pressed);
    }
    if (input().released()) {
        // At its full size, so that a press on a button's rim is not let go beside it.
        pressedButton.release();
        const Ref<Object> released = pickObject(guiCamera);
        // Until play has started, a release anywhere dismisses the prompt, whatever was pressed.
        if (!pocniVreme) {
            dismissStartPrompt();
        } else if (endsOnPressed(released, clickedItem, pressPoint, guiCamera)) {
            tap(*released);
        }
        clickedItem.clear();
    }
}

// Tries the commands first, then tutorials, then the power-up cards; anything else is ignored.
void Manage::tap(Object& tapped) {
    for (const Popup* popup : {&pausePopup, &keepPlayingPopup, &ratePopup}) {
        // A popup's buttons are still on screen while it closes. Ignoring them keeps a quick
        // second tap from running a command again.
        if (popup->isClosing() && tapped.isWithin(popup->panel())) return;
    }

    if (const TapCommand* command = findCommand(tapped.name())) {
        if (command->run) (this->*command->run)();
    } else if (contains(tapped.name(), "Tutorial")) {
        closeTutorial(tapped);
    } else if (const auto card = std::ranges::find(cards, Ref(tapped)); card != cards.end()) {
        // The position in `cards` gives the power-up: the first card is value 0.
        takeCard(static_cast<PowerUp>(card - cards.begin()));
    }
}

// The two named screens are simply hidden, once their collider has been placed. Other tutorials
// play a closing clip on the object two levels above the tapped one.
void Manage::closeTutorial(Object& tapped) {
    if (tapped.name() == "Tutorial1_Screen" || tapped.name() == "Tutorial2_Screen") {
        if (!TutorialTriggers::postavljenCollider) return;
        playSound(PlaySounds::Play_Button_OpenLevel);
        tapped.setActive(false);
    } else {
        Animator& popup = tapped.child("../..").get<Animator>();
        // Already closing: a repeated tap must not start the clip afresh.
        if (popup.currentState() == "ClosePopup") return;
        popup.play("ClosePopup");
    }
    // A tutorial may have stopped game time, so closing it sets time going again. Pausing returns
    // only if the level is still undecided.
    setTimeScale(1);
    pauseEnabled = !decided();
}

void Manage::confirm() {
    playSound(PlaySounds::Play_Button_OpenLevel);
    makniPopup = PopupState::None;
}

}  // namespace level
