#pragma once

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class HurtControl;
class PlayerMotor;

/// Action 4: the knock-back after a hit. It hands the hero back to the regular action once it has landed, more than
/// 20 steps on.
class Action04_Hurt : public HeroAction {
public:
    static void describe(Type<Action04_Hurt>& type);
    int number() const override { return kHurt; }

    void InitialEvents() override;

    Ref<Animator> CharacterAnimator;
    float KnockbackUpwardsForce = 10;
    float KnockbackForce = 10;
    bool ResetSpeedOnHit = false;  ///< Thrown straight back rather than slowed to half.

    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    Ref<HurtControl> Hurt;
    int counter = 0;                              ///< Steps since the last return to the regular action.
    float deadCounter = 0;                        ///< Seconds spent dead.
    static constexpr float kLieDownAfter = 0.3f;  ///< Seconds dead and on the ground before the model lies down.

    static constexpr int kRecoverySteps = 20;

private:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;
};

}  // namespace roller
