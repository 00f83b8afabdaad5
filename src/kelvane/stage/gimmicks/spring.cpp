/*
 * Carries the hero through a spring's throw in two overlapping spans, both counted from the start
 * of the state. StateSpringStart turns distance and speed into the end times `duration` and
 * `outOfControl`. StateSpring renews the push until the first, turns body and mesh along the
 * flight until the second, and then hands the hero over to falling. StateSpringEnd resets the mesh
 * turn and sets whether homing is allowed.
 */
#include "kelvane/stage/gimmicks/spring.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

// The cosine of about 8 degrees, so a spring tilted further than that lays the mesh along the
// flight.
constexpr float kUpright = 0.99f;  ///< Of the dot product with world up: above it the mesh stays upright.

}  // namespace

void Spring::describe(Type<Spring>& type) {
    KelvaneObject::describe(type);
    type.field("IsHomingAttackEnable", &Spring::IsHomingAttackEnable);
    type.field("isStartPositionConstant", &Spring::isStartPositionConstant);
    type.field("isBoostCancel", &Spring::isBoostCancel);
    type.field("isTo3D", &Spring::isTo3D);
    type.field("firstSpeed", &Spring::firstSpeed);
    type.field("keepVelocityDistance", &Spring::keepVelocityDistance);
    type.field("OutOfControl", &Spring::OutOfControl);
    type.field("startPoint", &Spring::startPoint);
    type.field("DebugShotTimeLength", &Spring::DebugShotTimeLength);
    type.field("sound", &Spring::sound);
    type.operation("StateSpring", &Spring::StateSpring);
    type.operation("StateSpringStart", &Spring::StateSpringStart);
    type.operation("StateSpringEnd", &Spring::StateSpringEnd);
}

void Spring::onCreate() {
    objectState = StateMachine::State(*this, "StateSpring");
}

void Spring::onStart() {
    // Measured once, so a spring that turns later keeps the choice of mesh pose made from its
    // starting tilt.
    dotTransformUpVector3Up = glm::dot(up(), kUp);
}

void Spring::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() == "Player" && !HandOff::liveHero(other)) return;
    KelvaneObject::onTriggerEnter3D(other);
}

void Spring::StateSpringStart() {
    Player& hero = *player;
    if (isTo3D) hero.sideViewPath = {};
    OnStateStart.raise();
    HandOff::playOnce(object().tryGet<AudioSource>(), sound);
    if (isStartPositionConstant && startPoint) hero.object().setPosition(startPoint->position());
    // Both end times count from here. With the defaults the push lasts 5 / 30, about 0.17 s, and
    // the hero is let go at 0.4 s, so he coasts under physics for the last 0.23 s or so.
    const float now = hero.stateMachine.lastStateTime();
    // A spring without speed pushes not at all, rather than for ever.
    duration = now + (firstSpeed > 0 ? keepVelocityDistance / firstSpeed : 0);
    outOfControl = now + OutOfControl;
    hero.rigidbody->velocity = Vec3(0);
    if (isBoostCancel) hero.isBoosting = false;
    hero.afectMeshRotation = true;
}

void Spring::StateSpring() {
    Player& hero = *player;
    const float now = gameTime();
    if (now < duration) hero.rigidbody->velocity = up() * firstSpeed;
    const Vec3 velocity = hero.rigidbody->velocity;
    // Aims the start point along the flight, which the tilted mesh pose below reads back.
    if (velocity.y != 0 && startPoint) startPoint->setRotation(lookRotation(normalized(velocity)));
    if (now < outOfControl) {
        const Vec3 heading = normalized(velocity);
        const Vec3 flat(heading.x, 0, heading.z);
        // A nearly vertical flight has no usable heading, so the hero keeps the way he faces.
        if (glm::length(flat) > 0.1f) hero.object().setRotation(lookRotation(flat));
        if (dotTransformUpVector3Up > kUpright || !startPoint) {
            // The shortest turn that brings the hero's up axis to world up, applied over his
            // rotation.
            hero.targetMeshRotation = fromToRotation(hero.object().rotation() * kUp, kUp) * hero.object().rotation();
        } else {
            // Puts the mesh's up axis along the flight, so that the hero flies head first.
            hero.targetMeshRotation = lookRotation(-(startPoint->rotation() * kUp), startPoint->rotation() * kForward);
        }
    } else {
        HandOff::giveBack(*this, "StateFall");
    }
    if (hero.IsGrounded()) HandOff::giveBack(*this, "StateMove3D");
}

void Spring::StateSpringEnd() {
    OnStateEnd.raise();
    player->canHomming = IsHomingAttackEnable;
    player->targetMeshRotation = kNoRotation;
}

}  // namespace kelvane
