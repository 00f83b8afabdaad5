/*
 * Fills the two boards, starts the music if it is on and brings up the particles after a delay.
 * Each frame it answers the back key first, then a press, then a release. The press leaves its
 * name in `clickedItem` for the release to read, and the sign-up inherited from MailSignUp takes
 * its turn last.
 */
#include "frontend/menus/ending/final_scene.h"

#include "level/build_index.h"
#include "level/loading/curtain.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace menus {
namespace {

constexpr float kParticleDelay = 0.75f;  ///< Seconds.

}  // namespace

void LastScene::onStart() {
    if (const Ref<Loading> curtain = Loading::Instance()) {
        startRoutine(curtain->UcitanaScena(Camera::main(), Loading::kOnFinalScene, 0));
    }
    partikli = find("Partikli Finalna scena");
    partikli->setActive(false);
    callLater(kParticleDelay, &LastScene::UkljuciPartikle);
    setText(find("BoardText_Congratulations"), LanguageManager::Congratulations, Fit::Fill);
    setText(find("BoardText_NewLevelsComingSoon"), LanguageManager::NewLevelsComingSoon, Fit::Fill);
    if (PlaySounds::musicOn) {
        PlaySounds::Play_BackgroundMusic_Gameplay();
        PlaySounds::Stop_Level_Failed_Popup();
    }
}

void LastScene::onUpdate() {
    if (input().released(Key::Escape)) {
        leave();
    } else if (input().pressed()) {
        press();
    } else if (input().released()) {
        release();
    }
    // Runs after the taps, so a keyboard that subscribe() has just opened is already polled in
    // this same frame.
    updateSignUp();
}

void LastScene::press() {
    clickedItem = pickName();
    if (clickedItem == "Button_Back" || clickedItem == "Button_Subscribe") feedback.press(find(clickedItem));
}

void LastScene::release() {
    if (clickedItem.empty()) return;
    feedback.release();
    if (pickName() == "Button_Back") {
        leave();
    } else if (clickedItem == "Button_Subscribe") {
        subscribe();
    }
}

void LastScene::leave() {
    PlaySounds::Stop_BackgroundMusic_Gameplay();
    playSound(PlaySounds::Play_Button_OpenLevel);
    scenes().load(kMainMenuScene);
}

void LastScene::subscribe() {
    playSound(PlaySounds::Play_Button_OpenLevel);
    // Stored at the tap, before an address has been typed or posted.
    prefs().setInt("MailSent", 1);
    prefs().save();
    find("Button_Subscribe").setActive(false);

    // With no mailing list to post to, asking for an address could only end in an error.
    if (settings().mailHost.empty()) return;
    // Shows the object that holds the notice; updateSignUp() decides later whether the notice
    // itself shows.
    invalidMail->parent()->setActive(true);
    openKeyboard();
}

}  // namespace menus
