/*
 * Keeps the hero's actions in a table by number and switches between them. The table is filled at
 * creation, so it is complete when `onStart` selects the regular action.
 */
#include "physics_hero/actions/action_manager.h"

#include "physics_hero/motor/player_motor.h"

namespace roller {

void ActionManager::describe(Type<ActionManager>& type) {
    type.operation("ChangeAction", &ActionManager::ChangeAction);
}

void ActionManager::onCreate() {
    object().forEach<HeroAction>([&](HeroAction& each) {
        const int n = each.number();
        // A slot already taken means two actions share a number, and neither may silently win.
        if (n < 0 || n >= kActionCount || actions_[n]) {
            fail("{} has a second action {} or one out of range", object().name(), n);
        }
        actions_[n] = each;
    });
}

void ActionManager::onStart() {
    Phys = object().get<PlayerMotor>();
    ChangeAction(kRegular);
}

Ref<HeroAction> ActionManager::action(int n) const {
    // An out of range number gives an empty reference, so `ChangeAction` then leaves every action
    // off.
    if (n < 0 || n >= kActionCount) return {};
    return actions_[n];
}

void ActionManager::ChangeAction(int n) {
    PreviousAction = Action;
    Action = n;
    reached(fmt::format("roller action {}", n));
    // Must come before the enabling, or it would switch the new action off too. It also calls
    // `onActionDisabled` on actions that were not running, which therefore have to bear repeated
    // calls.
    DeactivateAllActions();
    if (const Ref<HeroAction> next = action(n)) next->setEnabled(true);
}

void ActionManager::DeactivateAllActions() {
    for (const Ref<HeroAction>& each : actions_) {
        if (!each) continue;
        each->setEnabled(false);
        each->onActionDisabled();
    }
}

}  // namespace roller
