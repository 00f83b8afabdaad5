/*
 * Throws the hero by taking over its state for a short time. The trigger stores the hero and
 * changes its state; `StateDashRingStart` places it and works out two deadlines, which
 * `StateDashRing` compares with game time. Until `duration` the ring sets the velocity, and until
 * `outOfControl` it also sets the pose; after that the hero goes back to its own falling state.
 * The rainbow ring at the end only registers its fields.
 */
#include "kelvane/stage/gimmicks/dash_ring.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

void DashRing::describe(Type<DashRing>& type) {
    OriskelObject::describe(type);
    type.field("FirstSpeed", &DashRing::FirstSpeed);
    type.field("IsChangeCameraWhenChangePath", &DashRing::IsChangeCameraWhenChangePath);
    type.field("IsChangePath", &DashRing::IsChangePath);
    type.field("IsHeadToVelocity", &DashRing::IsHeadToVelocity);
    type.field("IsTo3D", &DashRing::IsTo3D);
    type.field("KeepVelocityDistance", &DashRing::KeepVelocityDistance);
    type.field("OutOfControl", &DashRing::OutOfControl);
    type.field("dashRingSound", &DashRing::dashRingSound);
    type.field("startPoint", &DashRing::startPoint);
    type.field("particle", &DashRing::particle);
    type.operation("StateDashRing", &DashRing::StateDashRing);
    type.operation("StateDashRingStart", &DashRing::StateDashRingStart);
    type.operation("StateDashRingEnd", &DashRing::StateDashRingEnd);
}

void DashRing::onStart() {
    audioSource = object().tryGet<AudioSource>();
}

void DashRing::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero) return;
    HandOff::playOnce(audioSource, dashRingSound);
    if (particle) particle->play();
    // Must be set before the state change, because the state's methods use `player` without
    // checking it.
    player = hero;
    hero->stateMachine.ChangeState(StateMachine::State(*this, "StateDashRing"), object());
}

void DashRing::StateDashRingStart() {
    OnStateStart.raise();
    Player& hero = *player;
    if (startPoint) hero.object().setPosition(startPoint->position());
    const float now = hero.stateMachine.lastStateTime();
    // Despite the names, this and the next value are points in time, not lengths. With the
    // defaults the push lasts 5 / 25 = 0.2 s and the hold 0.5 s, so for the last 0.3 s the hero
    // flies on without the push. A speed of zero skips the division and the push.
    duration = now + (FirstSpeed > 0 ? KeepVelocityDistance / FirstSpeed : 0);
    outOfControl = now + OutOfControl;
    hero.rigidbody->velocity = Vec3(0);
    hero.isBoosting = false;
}

void DashRing::StateDashRing() {
    Player& hero = *player;
    const float now = gameTime();
    if (now < duration) hero.rigidbody->velocity = -(object().rotation() * kForward) * FirstSpeed;
    const Vec3 velocity = hero.rigidbody->velocity;
    // Points `startPoint` along the flight. Level flight, or a body at rest, leaves its last
    // rotation in place.
    if (velocity.y != 0 && startPoint) startPoint->setRotation(lookRotation(normalized(velocity)));
    if (now < outOfControl) {
        if (startPoint) {
            // The hero's up follows the start point's forward, the flight direction, so the head
            // leads: a hero thrown straight up stays upright.
            hero.object().setRotation(lookRotation(-(startPoint->rotation() * kUp), startPoint->rotation() * kForward));
        }
        return;
    }
    HandOff::giveBack(*this, "StateFall");
}

void DashRing::StateDashRingEnd() {
    player->canHomming = true;
}

void RainbowRing::describe(Type<RainbowRing>& type) {
    OriskelObject::describe(type);
    type.field("FirstSpeed", &RainbowRing::FirstSpeed);
    type.field("IsChangeCameraWhenChangePath", &RainbowRing::IsChangeCameraWhenChangePath);
    type.field("IsChangePath", &RainbowRing::IsChangePath);
    type.field("IsHeadToVelocity", &RainbowRing::IsHeadToVelocity);
    type.field("IsTo3D", &RainbowRing::IsTo3D);
    type.field("KeepVelocityDistance", &RainbowRing::KeepVelocityDistance);
    type.field("OutOfControl", &RainbowRing::OutOfControl);
    type.field("trajectoryLength", &RainbowRing::trajectoryLength);
}

}  // namespace kelvane
