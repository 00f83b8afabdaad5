#pragma once

#include "kelvane/stage/enemies/enemy.h"

namespace kelvane {

/// The fighter robot: patrols its route with a hop and a turn at each point, looks about when it spots the hero,
/// squares up or gives chase, and punches with the hand that carries a `GorvathFighterHand`. Knocked away, it bursts
/// any enemy it flies into.
class EnemyBrawler : public Enemy {
public:
    static void describe(Type<EnemyBrawler>& type);

    // States.
    void StateIdle();
    void StateIdleStart() { velocity = 0; }
    void StateWalk();
    void StateWalkTurn();
    void StateWalkTurnEnd() { startRotation = false; }
    void StateLook();
    void StateThreat();
    void StateAttack();
    void StateSeek() { changeState("StateIdle"); }
    void StateChase();
    void StateChaseStart() { velocity = kChaseSpeed; }
    void StateAttackSuccess() { changeState("StateIdle", kCelebrationTime); }

    // Animation events.
    void WalkTurn();
    void HitPlayer() { changeState("StateAttackSuccess"); }
    void Footstep();

    bool startRotation = false;  ///< Turning to the next route point after a hop.
    float velocity = 0;          ///< The walking speed that the animation shows.
    float walkTurnDelay = 1.5f;  ///< Seconds at a route point.

    static constexpr float kWalkSpeed = 2, kWalkAcceleration = 2, kChaseSpeed = 5;
    static constexpr float kCelebrationTime = 1;

protected:
    void startStep() override;
    void frameStep() override;

private:
    void onCollisionEnter3D(const Collision3D& collision) override;
};

/// The fighter's animator: its walking speed, and a trigger for each state it starts and for a strike.
class EnemyBrawlerAnimation : public Behaviour {
public:
    static void describe(Type<EnemyBrawlerAnimation>& type);

    void StateSeekStart() { animator->setTrigger("Seek"); }
    void StateLookStart();
    void StateWalkTurnStart() { animator->setTrigger("Turn"); }
    void StateThreatStart() { animator->setBool("Threat", true); }
    void StateThreatEnd() { animator->setBool("Threat", false); }
    void StateAttackStart() { animator->setTrigger("Attack"); }
    void StateAttackSuccessStart() { animator->setTrigger("AttackSuccess"); }
    void TakeDamage();

    Ref<Animator> animator;
    Ref<EnemyBrawler> enemyBrawler;

private:
    void onStart() override;
    void onUpdate() override { animator->setFloat("Velocity", enemyBrawler->velocity); }
    void onCollisionEnter3D(const Collision3D& collision) override;
};

/// The fighter's voice and steps.
class EnemyBrawlerAudio : public Behaviour {
public:
    static void describe(Type<EnemyBrawlerAudio>& type);

    void StateSeekStart() { play(beep01); }
    void StateLookStart() { play(beep02); }
    void TakeDamage() { play(down); }
    void Footstep() { play(footstep); }
    void Land() { play(land); }
    void Punch() { play(punch); }

    Ref<AudioSource> audioSource;
    SoundName footstep, land, punch, beep01, beep02, down;

private:
    void onStart() override { audioSource = object().tryGet<AudioSource>(); }
    void play(const SoundName& clip);
};

/// On the trigger of the fighter's fist: the hero that it meets is hit by the fighter.
class GorvathFighterHand : public Behaviour {
public:
    static void describe(Type<GorvathFighterHand>& type) {
        type.field("gorvathFighter", &GorvathFighterHand::gorvathFighter);
    }

    Ref<Object> gorvathFighter;

private:
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
