#pragma once

#include "runner/common.h"

/// The behaviours on the other objects of an enemy.
namespace runner {

class BabunDogadjaji_new;

/// The head zone: the enemy dies when the hero lands on it.
class KillTheBaboon : public Behaviour {
public:
    void turnOffColliders() { get<BoxCollider2D>().setEnabled(false); }
    void turnOnColliders() { get<BoxCollider2D>().setEnabled(true); }
    void DestoyEnemy();

private:
    void onCreate() override;
    void onTriggerEnter(Collider2D& other) override;
    void onCollisionEnter(const Collision2D& collision) override { onTriggerEnter(collision.collider); }

    Ref<BabunDogadjaji_new> babunScript;
};

/// The point of a gorilla's spear. A shielded hero who runs into it kills the gorilla.
class DestroySpearGorilla : public Behaviour {
public:
    static void describe(Type<DestroySpearGorilla>& type);

    void DestroyGorilla() { gorilla->DestoyEnemy(); }

private:
    Ref<KillTheBaboon> gorilla;
};

/// The solid circle that an enemy stands on, which meets only the ground. It tells the enemy of its landings.
class EnemyFeet : public Behaviour {
public:
    static void describe(Type<EnemyFeet>& type) { type.field("enemy", &EnemyFeet::enemy); }

private:
    void onCollisionEnter(const Collision2D& collision) override { enemy->onCollisionEnter(collision); }

    Ref<Behaviour> enemy;
};

/// Takes the animation events of its first child, an enemy's body.
class BabunAnimationEvents : public Behaviour {
public:
    static void describe(Type<BabunAnimationEvents>& type);

    void startPatrolRight() { anim->setBool("changeSide", true); }
    void startPatrolLeft() { anim->setBool("changeSide", false); }
    void landBaboon() { anim->setBool("Land", true); }
    void startJumpBaboon();

private:
    void onCreate() override { anim = child(0).get<Animator>(); }

    Ref<Animator> anim;
};

}  // namespace runner
