/*
 * Registers the prompt panel as the shared instance when it starts, and hides its prompts on
 * request.
 */
#include "kelvane/core/display/gameplay_ui.h"

namespace kelvane {

void GameplayUI::describe(Type<GameplayUI>& type) {
    type.field("buttonA", &GameplayUI::buttonA);
    type.field("buttonB", &GameplayUI::buttonB);
    type.field("buttonX", &GameplayUI::buttonX);
    type.field("buttonY", &GameplayUI::buttonY);
    type.field("buttonShoulders", &GameplayUI::buttonShoulders);
    type.field("leftStick", &GameplayUI::leftStick);
    type.operation("HideButton", &GameplayUI::HideButton);
}

void GameplayUI::onStart() {
    instance = this;
    audioSource_ = object().tryGet<AudioSource>();
}

void GameplayUI::onDestroy() {
    // A panel that has registered since then stays the shared instance.
    if (instance.get() == this) instance = {};
}

void GameplayUI::HideButton() {
    for (const Ref<Sprite>& face : {buttonA, buttonB, buttonX, buttonY}) {
        // The face buttons lose only their sprite while their objects stay active; the shoulder
        // and stick prompts are switched off as whole objects.
        if (face) face->setEnabled(false);
    }
    if (buttonShoulders) buttonShoulders->setActive(false);
    if (leftStick) leftStick->setActive(false);
    // Hiding also forgets the marked point, which goes back to the origin.
    worldPosition = Vec3(0);
}

}  // namespace kelvane
