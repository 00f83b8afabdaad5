#include "kelvane/core/hero/player.h"

// The states that no stage object installs: the quick steps, the spin charge and the roll it lets go into, the sky
// dive and being carried up. Scenes of their own put the hero into them.

namespace kelvane {

namespace {

constexpr float kChargeSpeed = 30;  ///< The roll's speed when the charge is let go, reached as it builds.
constexpr float kRollBrake = 2;     ///< How fast a climb slows the roll, for each unit a second of fall.
constexpr float kRollStopSpeed = 2;
constexpr float kDiveAcceleration = 0.7f, kDiveSettle = 0.4f;  ///< Units a second, each second.
constexpr float kDiveMaxSpeed = 20, kDiveFall = 10, kDiveFastFall = 25;
constexpr float kDiveLandingReach = 20;  ///< Ground this near below ends the dive.
constexpr float kCarryLift = 10, kCarryRise = 25, kCarryFastRise = 50;
constexpr float kCarrySpeedUp = 5, kCarryMaxSpeed = 20;
constexpr float kCarryLandingReach = 1;

/// Moves towards the stick's push, or settles back to 0 without one.
float steered(float value, float push, float deltaTime) {
    if (push > 0) return std::min(value + kDiveAcceleration * deltaTime, kDiveMaxSpeed);
    if (push < 0) return std::max(value - kDiveAcceleration * deltaTime, -kDiveMaxSpeed);
    return moveTowards(value, 0, kDiveSettle * deltaTime);
}

}  // namespace

void Player::quickStepStart() {
    stateStartVelocity = rigidbody->velocity;
    stateStartDirection = forward();
}

void Player::quickStep(float side) {
    rigidbody->velocity += right() * side * quickstepVelocity;
    stateMachine.ChangeState(state("StateMove"), quickstepTime);
}

void Player::quickStepEnd() {
    rigidbody->velocity = stateStartVelocity;
    object().setRotation(lookRotation(stateStartDirection));
}

void Player::StateChargeDashStart() {
    velocity = kChargeSpeed;
}

void Player::StateChargeDash() {
    FreeMovement();
    AlignPlayerUpToDirection(GetGroundInformation().normal);
    PutOnGround();
    rigidbody->velocity = Vec3(0);
    if (released("CtrlButton")) stateMachine.ChangeState(state("StateRoll"));
    velocity = moveTowards(velocity, kChargeSpeed, (kChargeSpeed - velocity) * std::clamp(deltaTime(), 0.f, 1.f));
}

void Player::StateChargeDashEnd() {
    rigidbody->velocity = forward() * velocity;
}

void Player::StateRollStart() {
    velocity = glm::length(rigidbody->velocity);
}

void Player::StateRoll() {
    UpdateInputAxis();
    const Hit3D ground = GetGroundInformation();
    AlignPlayerUpToDirection(ground.normal);
    const Vec3 travel = rigidbody->velocity;
    if (absoluteLeftStick < deadZone && absoluteVelocity > 1)
        object().setRotation(lookRotation(normalized(travel), up()));
    if (IsGrounded()) {
        velocity = moveTowards(glm::length(travel), 0, deltaTime() * travel.y * kRollBrake);
        rigidbody->velocity = glm::cross(right(), ground.normal) * velocity;
    }
    PutOnGround();
    if (speedMode == SpeedMode::High) {
        activeStick = stick().y;
        ForwardView();
    } else {
        activeStick = absoluteLeftStick;
        FreeMovement();
    }
    if (absoluteVelocity < kRollStopSpeed) stateMachine.ChangeState(state("StateIdle"));
}

void Player::StateSkydiveStart() {
    rigidbody->useGravity = false;
}

void Player::StateSkydive() {
    const Vec2 push = stick();
    frontAcceleration = steered(frontAcceleration, push.y, deltaTime());
    sideAcceleration = steered(sideAcceleration, push.x, deltaTime());
    Vec3 dive = object().rotation() * Vec3(sideAcceleration, 0, frontAcceleration);
    dive.y = held("StrikeButton") ? -kDiveFastFall : -kDiveFall;
    rigidbody->velocity = dive;
    const float below = GetGroundInformation().distance;
    if (below > 0 && below < kDiveLandingReach) stateMachine.ChangeState(state("StateFall"));
}

void Player::StateSkydiveEnd() {
    rigidbody->useGravity = true;
}

void Player::StateCarryStart() {
    rigidbody->velocity += up() * kCarryLift;
}

void Player::StateCarry() {
    const float rising = rigidbody->velocity.y;
    forwardVelocity += (absoluteLeftStick > 0.1f ? kCarrySpeedUp : -kCarrySpeedUp) * deltaTime();
    forwardVelocity = std::clamp(forwardVelocity, 0.f, kCarryMaxSpeed);
    Vec3 carried = forward() * forwardVelocity;
    carried.y = rising + deltaTime() * (held("Jump") ? kCarryFastRise : kCarryRise);
    rigidbody->velocity = carried;
    // Only ground that is really there, and reached on the way down, ends the ride: the empty record of a cast that
    // met nothing reads as a distance of 0, which would end it the moment the hero left the ground.
    const Hit3D ground = GetGroundInformation();
    if (ground.collider && ground.distance < kCarryLandingReach && rising <= 0)
        stateMachine.ChangeState(state("StateFall"));
}

}  // namespace kelvane
