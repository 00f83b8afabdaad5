#pragma once

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class PlayerMotor;

/// Action 1: pushes the hero off the ground along its normal, then straight up, for as long as jump is held up to
/// `JumpDuration`; letting go early cuts the rise. It lands back in the regular action.
class Action01_Jump : public HeroAction {
public:
    int number() const override { return kJump; }

    static void describe(Type<Action01_Jump>& type);

    /// Called just before the switch to this action, while the ground is still under the hero.
    void InitialEvents() override;

    Ref<Animator> CharacterAnimator;
    std::vector<Ref<Renderer>> PlayerSkin;
    Ref<Renderer> ChargeDashBall;
    float skinRotationSpeed = 0;
    float JumpDuration = 0;        ///< Seconds of push at most.
    float SlopedJumpDuration = 0;  ///< Seconds of push along the ground normal; no landing before it.
    float JumpSpeed = 0;           ///< Per step.
    float JumpSlopeConversion = 0;
    float StopYSpeedOnRelease = 0;  ///< Per step, off the rise while jump is up.

    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    Vec3 InitialNormal{0};
    float Counter = 0;  ///< Seconds since take-off.
    float jumpSlopeSpeed = 0;

    /// How far the take-off lifts the hero off the ground.
    static constexpr float kTakeOffLift = 0.3f;
    /// Seconds into a jump before jump starts an action in the air.
    static constexpr float kAirActionDelay = 0.08f;

private:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    HeroModel model() const { return {CharacterAnimator, PlayerSkin, ChargeDashBall}; }
};

}  // namespace roller
