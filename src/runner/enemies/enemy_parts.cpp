/*
 * Connects the objects around an enemy's body with it: the head zone turns a landing hero into a
 * kill by the body's script, the spear offers its kill as a named operation, and animation events
 * become animator settings.
 */
#include "runner/enemies/enemy_parts.h"

#include "runner/enemies/enemy.h"

namespace runner {

void KillTheBaboon::onCreate() {
    babunScript = child("../_MajmunceNadrlja").get<BabunDogadjaji_new>();
}

void KillTheBaboon::onTriggerEnter(Collider2D& other) {
    if (babunScript->isHeroInPlay(other)) DestoyEnemy();
}

void KillTheBaboon::DestoyEnemy() {
    // Off before the kill, so that the zone doesn't report the same landing again.
    turnOffColliders();
    babunScript->killBaboonStuff();
}

void DestroySpearGorilla::describe(Type<DestroySpearGorilla>& type) {
    type.field("gorilla", &DestroySpearGorilla::gorilla);
    type.operation("DestroyGorilla", &DestroySpearGorilla::DestroyGorilla);
}

void BabunAnimationEvents::describe(Type<BabunAnimationEvents>& type) {
    type.operation("startPatrolRight", &BabunAnimationEvents::startPatrolRight);
    type.operation("startPatrolLeft", &BabunAnimationEvents::startPatrolLeft);
    type.operation("landBaboon", &BabunAnimationEvents::landBaboon);
    type.operation("startJumpBaboon", &BabunAnimationEvents::startJumpBaboon);
}

void BabunAnimationEvents::startJumpBaboon() {
    anim->play("Jump");
    anim->setBool("Land", false);
}

}  // namespace runner
