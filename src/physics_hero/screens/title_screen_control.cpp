#include "physics_hero/screens/title_screen_control.h"

#include "physics_hero/screens/character_select.h"
#include "physics_hero/screens/own_scenes.h"

namespace roller {

void TitleScreenControl::describe(Type<TitleScreenControl>& type) {
    type.field("BlackFade", &TitleScreenControl::BlackFade);
    type.field("PressStartAnim", &TitleScreenControl::PressStartAnim);
    type.field("PressStartIncreaceSpeed", &TitleScreenControl::PressStartIncreaceSpeed);
    type.field("EndStageAt", &TitleScreenControl::EndStageAt);
    type.field("Source", &TitleScreenControl::Source);
    type.field("InterfaceCamera", &TitleScreenControl::InterfaceCamera);
}

void TitleScreenControl::onStart() {
    BlackFade->setEnabled(true);
    // A choice of hero carried into a stage and back out of it by the pause menu's quit would otherwise stand beside
    // the one that the character select makes next.
    if (const Ref<Object> selector = tryFind(CharacterSelect::kName)) selector->destroy();
}

void TitleScreenControl::onUpdate() {
    if (input().pressed(Key::Escape)) return game().quit();
    const bool tapped = taps_.read(InterfaceCamera) == "Press Start";
    if (!End && (controls().pressed(Control::Start) || controls().pressed(Control::A) || tapped)) {
        Source->play();
        End = true;
    }
    if (!End) return fadeTowards(*BlackFade, 0, kFadeIn);
    counter += deltaTime();
    PressStartAnim->speed = PressStartIncreaceSpeed;
    if (counter > EndStageAt) fadeTowards(*BlackFade, 1, kFadeOut);
    if (counter > EndStageAt + kLeaveAfter && !leaving_) {
        leaving_ = true;
        loadOwnScene(1);
    }
}

}  // namespace roller
