#pragma once

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class PlayerMotor;

/// Action 3: charges on the ground while strike is held, the hero curled up and held still, and launches it rolling
/// along the model's forward with the charge as its speed; too short a charge launches nothing.
class Action03_ChargeDash : public HeroAction {
public:
    static void describe(Type<Action03_ChargeDash>& type);
    int number() const override { return kChargeDash; }

    void InitialEvents() override;
    void Release();
    void ResetChargeDashVariables();

    Ref<Animator> CharacterAnimator;
    Ref<Animator> BallAnimator;
    std::vector<Ref<Renderer>> PlayerSkin;
    Ref<Renderer> ChargeDashBall;
    Ref<Object> PlayerSkinTransform;       ///< Its forward is the launch direction.
    float ChargeDashChargingSpeed = 0.3f;  ///< Per step.
    float MinimunCharge = 10;              ///< Minimun: minimum.
    float MaximunCharge = 100;
    float ChargeDashStillForce = 20;  ///< Divides the velocity in every step of the charge.
    float BallAnimationSpeedMultiplier = 0;
    float ReleaseShakeAmmount = 0;         ///< The camera's shake at a full charge.
    float ChargeDashChargedEffectAmm = 0;  ///< The dust's speed for each unit of charge.

    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    float charge = 0;
    Quat CharRot = kNoRotation;

private:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onActionDisabled() override { ResetChargeDashVariables(); }

    HeroModel model() const { return {CharacterAnimator, PlayerSkin, ChargeDashBall}; }
};

}  // namespace roller
