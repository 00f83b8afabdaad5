/*
 * Keeps the run's ring and red star counts in the game manager and tells listeners after each
 * change. Without a manager the notice still goes out.
 */
#include "kelvane/core/event_manager.h"

#include "kelvane/core/game_manager.h"

namespace kelvane {

void EventManager::describe(Type<EventManager>& type) {
    type.operation("UpdateTargetObjects", &EventManager::UpdateTargetObjects);
    type.operation("UpdateRingAmount", &EventManager::UpdateRingAmount);
    type.operation("UpdateRedStars", &EventManager::UpdateRedStars);
    type.operation("TrickPanelRainbowStart", &EventManager::TrickPanelRainbowStart);
    type.operation("TrickPanelRainbowEnd", &EventManager::TrickPanelRainbowEnd);
    type.operation("ButtonPressAction", &EventManager::ButtonPressAction);
}

void EventManager::UpdateRingAmount(int amount) {
    // Changed before the notice, so listeners read the new count. A negative amount takes rings
    // away.
    if (GameManager::instance) GameManager::instance->rings += amount;
    OnRingAmountChanged.raise();
}

void EventManager::UpdateRedStars(int /*id*/) {
    if (GameManager::instance) GameManager::instance->redStars += 1;
    OnRedStarsChanged.raise();
}

}  // namespace kelvane
