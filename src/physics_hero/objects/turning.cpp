/*
 * Both scripts turn their object from its current rotation: the ring by a steady spin after a
 * varied start, the other by a limited step towards the hero at each late update.
 */
#include "physics_hero/objects/turning.h"

namespace roller {

void RotateRing::describe(Type<RotateRing>& type) {
    type.field("RotateSpeed", &RotateRing::RotateSpeed);
    type.field("InitialRandomRotationAmm", &RotateRing::InitialRandomRotationAmm);
    type.field("SetBasedOnXpos", &RotateRing::SetBasedOnXpos);
}

void RotateRing::onStart() {
    float turn = randomFloat(0, InitialRandomRotationAmm);
    // With no random part, rings at (10, 0, 5) and (12, 0, 5) start at 15 and 17 degrees.
    if (SetBasedOnXpos) turn += object().position().x + object().position().z;
    object().setRotation(object().rotation() * angleAxis(turn, kUp));
}

void RotateRing::onUpdate() {
    const Vec3 turn = RotateSpeed * deltaTime();
    object().setRotation(object().rotation() * fromEuler(turn));
}

void RotateTowardsPlayer::describe(Type<RotateTowardsPlayer>& type) {
    type.field("Distance", &RotateTowardsPlayer::Distance);
    type.field("RotationSpeed", &RotateTowardsPlayer::RotationSpeed);
}

void RotateTowardsPlayer::onStart() {
    Target = tryFindTagged("Player");
}

void RotateTowardsPlayer::onLateUpdate() {
    if (!Target) return;
    const Vec3 toHero = Target->position() - object().position();
    if (glm::length(toHero) >= Distance) return;
    const Vec3 forward = object().rotation() * kForward;
    // The speed is in radians and the step in degrees: speed 2 over 0.02 seconds is 0.04 radians,
    // about 2.3 degrees.
    const Vec3 turned = rotateTowards(forward, toHero, glm::degrees(RotationSpeed * deltaTime()), 0);
    object().setRotation(lookRotation(turned, object().rotation() * kUp));
}

}  // namespace roller
