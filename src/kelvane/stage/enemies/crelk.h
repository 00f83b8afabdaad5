#pragma once

#include "kelvane/stage/enemies/enemy.h"

namespace kelvane {

/// The wheeled robot: rolls along its route for good.
class Crelk : public Enemy {
public:
    static void describe(Type<Crelk>& type);

    void StateIdle();
    void StateMove() { SimpleWaypointMovement(); }

protected:
    void startStep() override;
    void frameStep() override;
};

/// Spins the wheeled robot's tire by a number of degrees every frame, and answers its states on the animator. The
/// charge, rush, brake and clash answers belong to states that a scene can send.
class CrelkAnimation : public Behaviour {
public:
    static void describe(Type<CrelkAnimation>& type);

    void StateIdleStart() { tireSpeed = 0; }
    void StateMoveStart() { tireSpeed = kRollingTireSpeed; }
    void StateStoreStart();
    void StateRushStart() { animator->setTrigger("Rush"); }
    void StateBrakeStart();
    void StateClashStart();

    Ref<Animator> animator;
    float tireSpeed = 0;          ///< Degrees added every frame.
    float tireRotationSpeed = 0;  ///< The tire's angle, in degrees.
    Ref<Object> tire;

    static constexpr float kRollingTireSpeed = 6, kChargingTireSpeed = 20;
    static constexpr float kShownVelocity = 10;

private:
    void onCreate() override { animator = object().tryGet<Animator>(); }
    void onUpdate() override;
    void onLateUpdate() override;
};

/// The wheeled robot's one-shots and loops, played by its clips' events.
class CrelkAudio : public Behaviour {
public:
    static void describe(Type<CrelkAudio>& type);

    void Brake();
    void Clash();
    void Seek() { once(seek); }
    void Rush();
    void Store();
    void Excite();
    void IdleMove();
    void StateDamageStart();

    Ref<AudioSource> audioSource, audioSourceLoop;
    SoundName brake, excite, clash, move, rush, rushLoop, seek, store, storeLoop;
    std::vector<SoundName> damages, explosions;

private:
    void once(const SoundName& clip);
    void stopLoop();
    void startLoop(const SoundName& clip, float delay = 0);
};

/// The wheeled robot's charge and rush particles.
class CrelkEffect : public Behaviour {
public:
    static void describe(Type<CrelkEffect>& type);

    void StateStoreStart() { play(store); }
    void StateStoreEnd() { stop(store); }
    void StateRushStart() { play(rush); }
    void StateRushEnd() { stop(rush); }

    Ref<Particles> store, rush;

private:
    static void play(const Ref<Particles>& particles);
    static void stop(const Ref<Particles>& particles);
};

}  // namespace kelvane
