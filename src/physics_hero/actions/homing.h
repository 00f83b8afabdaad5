#pragma once

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class PlayerMotor;

/// Action 2: the homing attack flies the hero at the target that the homing finder chose, for a number of steps; with
/// `IsAirDash` set it is instead a one-step dash along the stick, or along the last stick direction when it is centred.
class Action02_Homing : public HeroAction {
public:
    static void describe(Type<Action02_Homing>& type);
    int number() const override { return kHoming; }

    /// Called right after the switch to this action, with `IsAirDash` already set.
    void InitialEvents() override;
    /// Leaves the trail behind in the world.
    void ResetHomingVariables();

    Ref<Animator> CharacterAnimator;
    bool isAdditive = false;  ///< The flight may be faster than its base speed, by the run's speed.
    float HomingAttackSpeed = 0;
    float AirDashSpeed = 0;
    float HomingTimerLimit = 0;  ///< Steps.
    Ref<Object> HomingTrailContainer;
    Ref<Object> HomingTrail;
    Ref<Object> JumpDashParticle;
    float skinRotationSpeed = 0;

    Ref<PlayerMotor> Player;
    Ref<ActionManager> Action;
    float Timer = 0;  ///< Steps.
    float Speed = 0;
    float Aspeed = 0;  ///< Of the air dash.
    Vec3 direction{0};
    Ref<Object> Target;
    bool HomingAvailable = true;
    bool IsAirDash = false;

    /// A target nearer than this is reached: the hero is put on it.
    static constexpr float kSnapDistance = 5;

private:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onActionDisabled() override { ResetHomingVariables(); }
};

}  // namespace roller
