#pragma once

#include "kelvane/stage/enemies/enemy.h"

namespace kelvane {

/// A simple robot: runs at the hero it sees, bumps it, and then rights itself and rests before it looks again.
class SimpleEnemy : public Enemy {
public:
    static void describe(Type<SimpleEnemy>& type);

    void StateIdle();
    void StateIdleStart() { rigidbody->velocity = Vec3(0); }
    void StateMove();
    void StateAttack();
    void StateAttackStart() { setAttacking(true); }
    void StateAttackEnd() { setAttacking(false); }
    void StateAttackSuccess();
    void StateAttackSuccessStart() { rigidbody->velocity = Vec3(0); }

    /// For the strike's event list.
    void PlayDamageAnimation();

    Ref<Animator> animator;

    static constexpr float kRestTime = 5;  ///< After a bump.

protected:
    void startStep() override;
    void frameStep() override;

private:
    void onCollisionEnter3D(const Collision3D& collision) override;
    void setAttacking(bool attacking);
};

// The simple robots that differ only in their looks.
class EnemyStrabbLite : public SimpleEnemy {};
class EnemyCrelkLite : public SimpleEnemy {};
class EnemyRobot : public SimpleEnemy {};
class EnemyFlenno : public SimpleEnemy {};

/// The hovering shooter: turns to the hero it sees, aims for two seconds and fires from its attack clip.
class EnemyZumbraLite : public Enemy {
public:
    static void describe(Type<EnemyZumbraLite>& type);

    void StateIdle();
    void StateMove();
    void StateAttack();
    void StateAttackStart() { rigidbody->velocity = Vec3(0); }
    void StateAttackEnd();

    /// From the attack clip: a shot that flies at the hero from `shotPosition`, which lies outside the collider.
    void Shot();

    Ref<Object> shotPosition;
    Ref<Object> shot;  ///< A `Shot`.
    float shotVelocity = 10;

    static constexpr float kAimTime = 2;

protected:
    void startStep() override;
    void frameStep() override;
};

/// The beetle: keeps turning to watch the hero.
class EnemyBeetle : public Enemy {
public:
    static void describe(Type<EnemyBeetle>& type);

    Ref<Object> bullet, gun;

protected:
    void frameStep() override;
};

/// A rotor: only senses, and can be struck.
class Rotor : public Enemy {
public:
    static void describe(Type<Rotor>& type);
    void Empty() {}

protected:
    void startStep() override;
    void frameStep() override;
};

/// The darting flyer, no enemy of the base: it hovers at a fixed height, stops short of what lies ahead, and dives
/// when a scene or clip sets `attackPlayer`.
class Darter : public Behaviour {
public:
    static void describe(Type<Darter>& type);

    bool attackPlayer = false;
    Ref<Body3D> rigidbody;
    Vec3 pos{0};

    static constexpr float kHoverHeight = 3, kHoverSwing = 0.2f, kHoverPeriod = 0.4f;
    static constexpr float kLookAhead = 0.8f;

private:
    void onStart() override { rigidbody = object().get<Body3D>(); }
    void onUpdate() override;
};

}  // namespace kelvane
