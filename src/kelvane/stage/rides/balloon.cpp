/*
 * Throws the hero upward through a brief state and then regrows. The trigger handler passes a live
 * hero to the base class, the state's start sets the new velocity, and the state itself asks at
 * once for the hero to be handed back. The state's end starts the timer that activates the balloon
 * again, while onUpdate shows active as the holder's scale.
 */
#include "kelvane/stage/rides/balloon.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kGrowRate = 5;  ///< Of the remaining way to full size, a second.

}  // namespace

void Balloon::describe(Type<Balloon>& type) {
    KelvaneObject::describe(type);
    type.field("ReviveTime", &Balloon::ReviveTime);
    type.field("speedMax", &Balloon::speedMax);
    type.field("speedMin", &Balloon::speedMin);
    type.field("upVelocity", &Balloon::upVelocity);
    type.field("keepVelocityRate", &Balloon::keepVelocityRate);
    type.field("ballonHolder", &Balloon::ballonHolder);
    type.field("pop", &Balloon::pop);
    type.operation("StateBalloon", &Balloon::StateBalloon);
    type.operation("StateBalloonStart", &Balloon::StateBalloonStart);
    type.operation("StateBalloonEnd", &Balloon::StateBalloonEnd);
}

void Balloon::onStart() {
    objectState = StateMachine::State(*this, "StateBalloon");
}

void Balloon::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() == "Player" && !HandOff::liveHero(other)) return;
    KelvaneObject::onTriggerEnter3D(other);
}

void Balloon::onUpdate() {
    if (!ballonHolder) return;
    if (active) {
        const Vec3 scale = ballonHolder->localScale();
        // Closes a share of the remaining gap, at 60 frames a second 5 / 60 or about 0.083, so
        // growth is quick at first and then slows. The clamp stops a long frame from overshooting:
        // 0.5 s would give 2.5 and is cut to 1.
        ballonHolder->setLocalScale(scale + (Vec3(1) - scale) * clamp01(kGrowRate * deltaTime()));
    } else {
        ballonHolder->setLocalScale(Vec3(0));
    }
}

void Balloon::StateBalloonStart() {
    OnStateStart.raise();
    HandOff::playOnce(object().tryGet<AudioSource>(), pop);
    Player& hero = *player;
    const Vec3 heading = normalized(hero.rigidbody->velocity);
    const float speed = randomFloat(speedMin, speedMax);
    // Upward speed is replaced, not added to, so the bounce is equally strong after any fall.
    hero.rigidbody->velocity = {heading.x * speed, upVelocity, heading.z * speed};
}

void Balloon::StateBalloon() {
    HandOff::giveBack(*this, "StateTransition");
}

void Balloon::StateBalloonEnd() {
    OnStateEnd.raise();
    player->canHomming = true;
    // The wait counts from the end of the state, not from the touch.
    startRoutine(revive());
}

Routine Balloon::revive() {
    co_await seconds(ReviveTime);
    Activate();
}

}  // namespace kelvane
