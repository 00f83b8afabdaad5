#pragma once

#include "physics_hero/common.h"

namespace roller {

class PlayerMotor;

/// The dust the hero's feet kick up, the speed lines about it, and the dust of a charge dash. The thresholds are
/// squared speeds.
class ZandorEffectsControl : public Behaviour {
public:
    static void describe(Type<ZandorEffectsControl>& type);

    /// A charge dash's dust: `amount` particles thrown back at `speed`.
    void DoChargeDashDust(int amount, float speed);

    Ref<PlayerMotor> Player;
    Ref<Particles> RunningDust, SpeedLines, ChargeDashDust;
    float RunningDustThreshold = 0, SpeedLinesThreshold = 0;

    static constexpr int kMostDust = 20;  ///< Particles in a step, at most, less one.

private:
    void onCreate() override;
    void onFixedUpdate() override;
};

/// Sounds once each time the hero lands, and once as it starts on the ground.
class LandingSound : public Behaviour {
public:
    static void describe(Type<LandingSound>& type);

    Ref<PlayerMotor> Player;
    Ref<AudioSource> source;
    bool played = false;

private:
    void onStart() override;
    void onUpdate() override;
};

/// Turns a model to face along its own body's motion, for a figure that runs without the hero's actions.
class PlayerSkin : public Behaviour {
public:
    static void describe(Type<PlayerSkin>& type);

    Ref<Animator> CharacterAnimator;
    Ref<PlayerMotor> Player;
    float skinRotationSpeed = 0;

private:
    void onUpdate() override;
};

}  // namespace roller
