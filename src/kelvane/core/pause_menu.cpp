/*
 * Turns taps on the pause panel into calls to the game manager, to resume or to leave for the
 * title menu. A tap needs its press and release on objects of the same name.
 */
#include "kelvane/core/pause_menu.h"

#include "kelvane/core/game_manager.h"
#include "level/interface/picking.h"

namespace kelvane {

void PauseMenu::describe(Type<PauseMenu>& type) {
    type.field("menuItems", &PauseMenu::menuItems);
    type.field("index", &PauseMenu::index);
    type.field("camera", &PauseMenu::camera);
    type.operation("UpdateColors", &PauseMenu::UpdateColors);
}

void PauseMenu::UpdateColors() {
    for (int i = 0; i < std::ssize(menuItems); ++i) {
        // Empty slots are skipped but keep their place in the numbering.
        if (menuItems[i]) menuItems[i]->color = i == index ? kMarked : kWhite;
    }
}

void PauseMenu::onEnable() {
    index = 0;
    // Drops a press left from an earlier opening, so it cannot pair with a release in this one.
    pressed_.clear();
    UpdateColors();
}

void PauseMenu::onUpdate() {
    if (input().pressed()) {
        const Ref<Object> picked = pickObject(camera);
        pressed_ = picked ? picked->name() : "";
    }
    if (!input().released()) return;
    const Ref<Object> picked = pickObject(camera);
    // Copied before `pressed_` is cleared.
    const std::string tapped = picked && picked->name() == pressed_ ? pressed_ : "";
    pressed_.clear();
    if (!GameManager::instance) return;
    if (tapped == "Resume Entry") GameManager::instance->Resume();
    if (tapped == "Menu Entry") GameManager::instance->LoadSceneWithLoading(std::string(kMenuScene));
}

}  // namespace kelvane
