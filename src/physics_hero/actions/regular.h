#pragma once

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class PlayerMotor;

/// Action 0, running and standing: reads the buttons and starts the other actions, drives the animator, turns the
/// model to the run, brakes an idle hero and makes one that pushes against its motion skid.
class Action00_Regular : public HeroAction {
public:
    int number() const override { return kRegular; }

    static void describe(Type<Action00_Regular>& type);

    void hidePlayerSkin() { model().showBall(true); }
    void showPlayerSkin() { model().showBall(false); }

    Ref<Animator> CharacterAnimator;
    std::vector<Ref<Renderer>> PlayerSkin;
    Ref<Renderer> ChargeDashBall;
    Ref<Object> PlayerSkinTransform;  ///< The model, where it is not the animator's object.
    float skinRotationSpeed = 0;      ///< Share of the turn per second.
    float MaximumSpeed = 0;           ///< Squared speed below which the charge dash may start.
    float MaximumSlope = 0;           ///< The ground normal's y above which it may start.
    float SkiddingStartPoint = 0;     ///< Speed against the input at which the skid begins.
    float SkiddingIntensity = 0;      ///< Along the motion per step; a scene gives a negative one, a brake.
    bool CanDashDuringFall = false;

    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    Quat CharRot = kNoRotation;
    bool hasSked = false;  ///< The skid has been heard.

    /// An idle hero below this speed is braked by this factor in every step.
    static constexpr float kIdleBrakeSpeed = 15;
    static constexpr float kIdleBrake = 0.9f;
    /// A skid below this speed ends.
    static constexpr float kSkidEndSpeed = 4;

private:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    HeroModel model() const { return {CharacterAnimator, PlayerSkin, ChargeDashBall, PlayerSkinTransform}; }
    /// Switches to action `n` and begins it, if the hero has it.
    void start(int n);
    void turnModel();
};

}  // namespace roller
