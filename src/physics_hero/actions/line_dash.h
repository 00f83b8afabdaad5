#pragma once

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class PlayerMotor;

/// Action 7: flies the hero from ring to ring for as long as the line-dash finder offers one, and launches it out of
/// the chain, the stick locked for a moment, when they run out.
class Action07_LineDash : public HeroAction {
public:
    static void describe(Type<Action07_LineDash>& type);
    int number() const override { return kLineDash; }

    void InitialEvents() override;

    Ref<Animator> CharacterAnimator;
    Ref<Object> HomingTrailContainer;
    Ref<Object> HomingTrail;
    float skinRotationSpeed = 1;
    float DashSpeed = 0;
    float EndingSpeedFactor = 0;
    float MinimumEndingSpeed = 0;

    Ref<PlayerMotor> Player;
    Ref<ActionManager> Action;
    float InitialVelocityMagnitude = 0;
    Vec3 direction{0};
    Ref<Object> Target;

    /// Frames for which the stick is locked after the dash.
    static constexpr float kExitLock = 10;
    // The camera's look along the way out.
    static constexpr float kExitLook = 2.5f;  ///< Seconds.
    static constexpr float kExitLookHeight = 20;
    static constexpr float kExitLookSpeed = 5;
    static constexpr float kExitLookLag = 10;

private:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;
};

}  // namespace roller
