#pragma once

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class PlayerMotor;

/// Action 8: charges in the air while jump is held and launches the hero rolling on landing, along its motion; letting
/// go before the landing gives the charge up. A hero with this action has no air dash.
class Action08_LandingDash : public HeroAction {
public:
    static void describe(Type<Action08_LandingDash>& type);
    int number() const override { return kLandingDash; }

    void InitialEvents() override;
    void Release();
    void ResetChargeDashVariables();

    Ref<Animator> CharacterAnimator;
    Ref<Particles> DropEffect;
    std::vector<Ref<Renderer>> PlayerSkin;
    Ref<Object> PlayerSkinTransform;  ///< Turned to the motion; its forward is the launch direction.
    float ChargeDashChargingSpeed = 0.3f;
    float MinimunCharge = 10;
    float MaximunCharge = 100;
    float ReleaseShakeAmmount = 0;

    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    float charge = 0;
    Quat CharRot = kNoRotation;
    bool LandingDashAvailable = false;

    /// Share of the turn to the motion per second: all of it within a frame.
    static constexpr float kTurnRate = 200;

private:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void stopDropEffect() const;
    void turnSkin(Vec3 forward) const;
};

}  // namespace roller
