#pragma once

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class PlayerMotor;

/// Action 4: the knock-back after a hit. It hands the hero back to the regular action once it has landed, more than
/// 20 steps on, unless the hero is dead.
class Action04_Hurt : public HeroAction {
public:
    static void describe(Type<Action04_Hurt>& type);
    int number() const override { return kHurt; }

    void InitialEvents() override;

    /// Whether the hero's hurt component says it is dead; a hero without one never is.
    std::function<bool()> isDead = [] { return false; };

    Ref<Animator> CharacterAnimator;
    float KnockbackUpwardsForce = 10;
    float KnockbackForce = 10;
    bool ResetSpeedOnHit = false;  ///< Thrown straight back rather than slowed to half.

    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    int counter = 0;  ///< Steps since the last return to the regular action.
    float deadCounter = 0;

    static constexpr int kRecoverySteps = 20;
    static constexpr float kLieDownTime = 0.3f;  ///< Seconds on the ground before a dead hero lies still.

private:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;
};

}  // namespace roller
