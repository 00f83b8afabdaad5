#pragma once

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class PlayerMotor;

/// Action 6: drives the hero straight down and bounces it back up off the ground, each bounce in a row higher than the
/// one before, as `BounceUpSpeeds` lists them; the last one repeats.
class Action06_Bounce : public HeroAction {
public:
    static void describe(Type<Action06_Bounce>& type);
    int number() const override { return kBounce; }

    void InitialEvents() override;
    void Bounce();
    /// Stops the hero where it is and hands it back to the regular action 2 s later.
    void Stomp();
    void ResetValues() { BounceCount = 0; }

    Ref<ActionManager> Action;
    Ref<Animator> CharacterAnimator;
    Ref<Object> HomingTrailContainer;
    Ref<Object> HomingTrail;
    float DropSpeed = 0;
    std::vector<float> BounceUpSpeeds;
    float BounceUpMaxSpeed = 0;
    float BounceHaltFactor = 0;  ///< Divides the run's speed at the start.

    Ref<PlayerMotor> Player;
    bool BounceAvailable = false;
    bool HasBounced = false;
    float CurrentBounceAmount = 0;
    int BounceCount = 0;  ///< Which of `BounceUpSpeeds` comes next.

    static constexpr float kStompRecovery = 2;  ///< Seconds.

private:
    void onCreate() override;
    void onUpdate() override;

    HeroModel model() const { return {CharacterAnimator, {}, {}}; }
};

}  // namespace roller
