#pragma once

#include "kelvane/core/spline/bezier_path.h"

namespace kelvane {

/// The villain's racing car: races along its path at a fixed speed and, while the hero is within range, fires a pair
/// of homing missiles every three seconds, the next pair only once both of the last are gone. Its hits are counted by
/// a `GorvathCraft` on the same object, asleep so that it never chases, which tells the stage "BossDied"; its
/// "OnBossDestroy" stops the race and the volleys, and the wreck drops where it is.
class GorvathRacer : public Behaviour {
public:
    static void describe(Type<GorvathRacer>& type);

    void OnBossDestroy();
    bool wrecked() const { return wrecked_; }

    Ref<BezierPath> bezierPath;
    Ref<Body3D> rigidbody;
    Ref<AudioSource> audioSource;
    SoundName rockShock;  ///< On every collision.
    Ref<Object> missile;  ///< A `GorvathMissile`.
    Ref<Object> player;
    float playerInRange = 0;  ///< Game time of the last volley check.
    Ref<Object> missilePosA, missilePosB;
    Ref<Object> missileA, missileB;

    static constexpr float kSpeed = 55;
    static constexpr float kRange = 300;
    static constexpr float kVolleyInterval = 3;

private:
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter3D(const Collision3D& collision) override;

    bool wrecked_ = false;
};

/// The racer's missile: flies at `speed` and, after three seconds, turns onto the hero. It goes when it meets the
/// hero, by collision or, for a missile whose collider is a trigger (as fast ones need, to be swept), by its trigger;
/// the harm is a damage object's on the same template.
class GorvathMissile : public Behaviour {
public:
    static void describe(Type<GorvathMissile>& type);

    Ref<Body3D> rigidbody;
    Ref<Object> target;
    float speed = 100;
    float angularSpeed = 30;
    float startTime = 0;

    static constexpr float kStraightTime = 3;
    static constexpr float kTurnRate = 30;

private:
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter3D(const Collision3D& collision) override { meet(collision.object()); }
    void onTriggerEnter3D(Collider3D& other) override { meet(other.object()); }
    void meet(Object& other);
};

}  // namespace kelvane
