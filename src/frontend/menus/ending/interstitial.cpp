/*
 * Lets the player sign up between levels, and on the back key works out the next level's build
 * index and loads it. The frame's input is handled before the inherited sign-up, which follows the
 * text entry.
 */
#include "frontend/menus/ending/interstitial.h"

#include "level/interface/picking.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"

namespace menus {
namespace {

// This scene expects a build list with a scene for every level.
constexpr int kFirstLevelScene = 5;
constexpr int kScenesPerWorld = 10;

}  // namespace

void ScenaReklama::onStart() {
    // updateSignUp() switches this notice by the address it is given, so it must be found before
    // the first frame.
    invalidMail = find("IncorrectMail");
    invalidMail->setActive(false);
}

void ScenaReklama::onUpdate() {
    if (input().released(Key::Escape)) {
        goOn();
    } else if (input().pressed()) {
        press();
    } else if (input().released()) {
        releasedItem = pickName();
    }
    updateSignUp();
}

void ScenaReklama::press() {
    const std::string clickedItem = pickName();
    if (clickedItem != "Button_Continue" && clickedItem != "Button_Subscribe") return;
    Object& button = find(clickedItem);
    button.setLocalScale(Vec3(PressFeedback::kPressedScale));
    if (clickedItem == "Button_Subscribe") openKeyboard();
}

void ScenaReklama::goOn() {
    playSound(PlaySounds::Play_Button_OpenLevel);
    // With set 2 and stage 3 this is 5 + 2 * 10 + 3 = 28.
    const int next = kFirstLevelScene + StagesParser::currSetIndex * kScenesPerWorld + StagesParser::currStageIndex;
    // Checked before anything is switched off, so with no such scene this screen stays as it was.
    if (!scenes().exists(next)) return logWarning("There is no scene with the build index {} to go on to", next);

    if (const Ref<Object> released = tryFind(releasedItem)) setTappable(*released, false);
    scenes().load(next);
}

}  // namespace menus
