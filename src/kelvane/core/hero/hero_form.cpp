#include "kelvane/core/hero/hero_form.h"

namespace kelvane {

namespace {

constexpr float kStompSpeed = 40;

}  // namespace

void HeroForm::describe(Type<HeroForm>& type) {
    Player::describe(type);
    type.field("airboostVelocity", &HeroForm::airboostVelocity);
    type.field("airboostTime", &HeroForm::airboostTime);
    type.field("airboostKeepVelocity", &HeroForm::airboostKeepVelocity);
    type.operation("StateStomp", &HeroForm::StateStomp);
    type.operation("StateStompStart", &HeroForm::StateStompStart);
    type.operation("StateAirboost", &HeroForm::StateAirboost);
    type.operation("StateAirboostStart", &HeroForm::StateAirboostStart);
    type.operation("StateAirboostEnd", &HeroForm::StateAirboostEnd);
}

void HeroForm::StateStomp() {
    // Something that is not ground, or a ledge's edge that the forward-shifted test misses, can stop the descent;
    // that ends the stomp too. A free fall adds to the push of the last frame, and a frame without a step keeps it.
    const bool blocked = stompPushed_ && rigidbody->velocity.y > -kStompSpeed / 2;
    rigidbody->velocity = -kUp * kStompSpeed;
    stompPushed_ = true;
    if (!IsGrounded() && !blocked) return;
    // The plunge is spent on what he lands on: kept, it would count as a run's speed and be turned into one.
    rigidbody->velocity = Vec3(0);
    stateMachine.ChangeState(state("StateTransition"));
}

void HeroForm::StateStompStart() {
    stompPushed_ = false;
}

void HeroForm::StateAirboostStart() {
    rigidbody->useGravity = false;
    rigidbody->velocity = forward() * airboostVelocity;
}

void HeroForm::StateAirboost() {
    // The form's own fall, by name.
    if (gameTime() > stateMachine.lastStateTime() + airboostTime) stateMachine.ChangeState(state("StateFall"));
}

void HeroForm::StateAirboostEnd() {
    rigidbody->velocity *= airboostKeepVelocity;
    rigidbody->useGravity = true;
    canAirboost = false;
}

}  // namespace kelvane
