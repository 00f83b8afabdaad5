#pragma once

#include "kelvane/stage/enemies/enemy.h"

namespace kelvane {

/// The crab robot: scuttles sideways along its route (its waypoints lie on its own right axis, and it never turns),
/// gets excited when it spots the hero and, close by, fires the two missiles that its attack clip loads and launches.
class EnemyPindlop : public Enemy {
public:
    static void describe(Type<EnemyPindlop>& type);

    // States.
    void StateIdle();
    void StateMove();
    void StateMoveStart() { velocity = kStepSpeed; }
    void StateWait();
    void StateWaitStart() { velocity = 0; }
    void StateExcite() { changeState("StateAlert"); }
    void StateExciteStart() { velocity = 0; }
    void StateAlert();
    void StateSeek() { changeState("StateIdle"); }
    void StateAttack() { changeState("StateIdle"); }
    void StateAttackSuccess() { changeState("StateIdle"); }
    void StateDamageStart() { rigidbody->freezeRotation = {}; }

    // Animation events.
    void HitPlayer() { changeState("StateAttackSuccess"); }
    void SpawnMissile();
    void Shot();

    float dotRight = 0;  ///< How its route point lies along its right axis.
    bool isWaitOnEnd = false;
    float waitSeconds = 3;
    Ref<Object> missilePointR, missilePointL;  ///< The launch rails.
    Ref<Object> missile;                       ///< A `PindlopMissile`.
    Ref<Object> missileR, missileL;            ///< Loaded.
    float velocity = 0;

    static constexpr float kStepSpeed = 2;

protected:
    void startStep() override;
    void frameStep() override;
};

/// The crab's animator: its signed stepping speed and a trigger for each state it starts.
class EnemyPindlopAnimation : public Behaviour {
public:
    static void describe(Type<EnemyPindlopAnimation>& type);

    void StateExciteStart() { animator->setTrigger("Excite"); }
    void StateSeekStart() { animator->setTrigger("Seek"); }
    void StateAttackStart() { animator->setTrigger("Attack"); }
    void StateAttackSuccessStart() { animator->setTrigger("Perform"); }

    Ref<Animator> animator;
    Ref<EnemyPindlop> enemyPindlop;

private:
    void onStart() override;
    void onUpdate() override;
};

/// The crab's sounds, played by its clips' events. An enemy by descent that senses nothing: it comes after the crab
/// on the object, so that the hero's strike finds the crab.
class Pindlop : public Enemy {
public:
    static void describe(Type<Pindlop>& type);

    void Footstep() { play(footstep); }
    void Excite() { play(excite); }
    void Seek() { play(seek); }
    void Perform() { play(perform1); }

    SoundName footstep, excite, perform1, perform2, seek;

protected:
    void startStep() override {}
    void frameStep() override {}

private:
    void play(const SoundName& clip);
};

/// A crab that only senses and can be struck.
class EnemyPindlopLite : public Enemy {
public:
    static void describe(Type<EnemyPindlopLite>& type);
    void StateIdle() {}

protected:
    void startStep() override;
};

}  // namespace kelvane
