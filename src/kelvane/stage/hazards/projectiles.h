#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// The hovering shooter's shot: flies straight along its forward direction, hurts the hero it hits, bursts on
/// anything, and is gone after `maxDuration` seconds in any case.
class Shot : public Behaviour {
public:
    static void describe(Type<Shot>& type);

    float velocity = 10;     ///< Units a second.
    float maxDuration = 10;  ///< Seconds.
    Ref<Object> shotExplosion;
    Ref<Body3D> rigidbody;

private:
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter3D(const Collision3D& collision) override;
};

/// One of the crab's missiles: waits on its launch rail until told "Shot", then flies, homing on a hero within 20,
/// or straight under power for `keepVelocityDistance` and then coasting. It bursts into `explosion` on anything but
/// another missile; the harm, if any, is the explosion's.
class PindlopMissile : public Behaviour {
public:
    static void describe(Type<PindlopMissile>& type);

    void Shot(bool fired);

    Ref<Body3D> rigidbody;
    float velocity = 8;  ///< Units a second.
    bool shot = false;
    float lastStateTime = 0;
    float keepVelocityDistance = 10;
    Ref<Object> explosion;
    SoundName missileShot, missileShotLoop;
    Ref<AudioSource> audioSource;
    bool isHoming = true;
    Ref<Object> target;
    Ref<Particles> particle;  ///< The exhaust.

    static constexpr float kHomingRange = 20, kHomingTurnRate = 3;

private:
    void onCreate() override;
    void onUpdate() override;
    void onCollisionEnter3D(const Collision3D& collision) override;
};

/// A particle bullet: moves along its forward direction, and what its particles strike gets "Damage".
class Bullet : public Behaviour {
public:
    static void describe(Type<Bullet>& type);

    float velocity = 0;  ///< Units a second; the scene sets it.
    Ref<Object> explosion;

private:
    void onUpdate() override;
    void onParticleCollision(Object& other) override;
};

}  // namespace kelvane
