#pragma once

#include <array>

#include "physics_hero/actions/hero_action.h"

namespace roller {

class PlayerMotor;

/// The hero's action numbers.
enum ActionNumber {
    kRegular = 0,
    kJump = 1,
    kHoming = 2,  ///< Or the air dash.
    kChargeDash = 3,
    kHurt = 4,
    kRail = 5,
    kBounce = 6,
    kLineDash = 7,
    kLandingDash = 8,
    kActionCount = 9,
};

/// Switches the hero between its numbered actions, the components of its object, of which exactly one is enabled.
/// The homing attack and the landing dash may be absent; a hero without the landing dash has the air dash instead.
class ActionManager : public Behaviour {
public:
    static void describe(Type<ActionManager>& type);

    /// Disables every action and enables number `n`; nothing is enabled for a number out of range. The running
    /// callback of the old action still runs to its end.
    void ChangeAction(int n);
    void DeactivateAllActions();

    /// Action `n` if the hero has it.
    Ref<HeroAction> action(int n) const;

    /// Action `n` as its own class, if the hero has it.
    template <class T>
    T* actionAs(int n) const {
        return dynamic_cast<T*>(action(n).get());
    }

    int Action = 0;
    int PreviousAction = 0;
    Ref<PlayerMotor> Phys;

private:
    void onCreate() override;
    void onStart() override;

    /// The actions of the hero's object, by number, taken when it is created.
    std::array<Ref<HeroAction>, kActionCount> actions_;
};

}  // namespace roller
