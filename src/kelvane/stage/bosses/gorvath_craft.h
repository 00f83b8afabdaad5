#pragma once

#include <vector>

#include "kelvane/core/hero/player.h"
#include "kelvane/core/spline/bezier_path.h"

namespace kelvane {

class BlinkMaterials;

/// The villain's flying craft: hovers seven units above the ground and, once awake, chases the hero and turns to face
/// it. It takes `health` hits, each with a flash, a sound and a cry; the next one destroys it, once: it bursts, tells
/// the stage that the boss died and drops as a wreck that chases no more.
class GorvathCraft : public Behaviour, public IDamageable {
public:
    static void describe(Type<GorvathCraft>& type);

    bool active() const { return Active; }
    /// A change tells its own object first: "OnBecomeInactive" or "OnBecomeActive".
    void setActive(bool value);

    /// One hit: from the hero's strike, or the "Damage" of a particle bullet.
    void Damage();
    void TakeDamage(Object& /*sender*/) override { Damage(); }
    void OnBecomeActive();

    bool destroyed() const { return destroyed_; }

    float velocity = 10;         ///< The chase's acceleration, and the push off what it scrapes.
    float angularVelocity = 10;  ///< Of the turn to the hero, times the frame's time.
    Ref<Player> player;
    Ref<Body3D> rigidbody;
    Ref<BezierPath> bezierPath;
    Ref<BlinkMaterials> blinkMaterials;
    SoundName hitSound;
    std::vector<SoundName> hitPlayerVoices, hitVoices;
    Ref<AudioSource> audioSource;
    bool Active = false;
    int health = 10;  ///< Hits that it takes before the one that destroys it.
    Ref<Object> explosion;
    Ref<Object> stage;  ///< Hears "BossDied".
    Ref<Animator> animator;

    static constexpr float kHoverHeight = 7, kLowest = 3, kHighest = 100;
    static constexpr float kCloseEnough = 10;  ///< Nearer to the hero than this, it stops speeding up.

private:
    void onStart() override;
    void onUpdate() override;
    void onCollisionStay3D(const Collision3D& collision) override;
    void onTriggerEnter3D(Collider3D& other) override;
    void say(const std::vector<SoundName>& voices);
    void destroy();

    bool destroyed_ = false;
};

/// Starts a boss encounter when the hero enters it: wakes the craft, switches the stage to its boss music, and goes.
class BossTrigger : public Behaviour {
public:
    static void describe(Type<BossTrigger>& type);

    Ref<Object> stage;  ///< Hears "StartBossBattle".
    Ref<GorvathCraft> gorvathCraft;

private:
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
