#include "kelvane/core/camera/main_camera.h"
#include "kelvane/core/hero/player.h"

namespace kelvane {

namespace {

constexpr float kRailPull = 15;
constexpr float kRailMinSpeed = 10, kRailMaxSpeed = 40;  ///< Of the carried `velocity`.
constexpr float kRailBoostSpeed = 80;
constexpr float kHopSpeed = 10, kHopLeaveSpeed = 8;
constexpr float kHopHeldTime = 0.2f, kHopTime = 0.6f;
constexpr float kSwitchTime = 0.5f;
constexpr float kSwitchPullRate = 10;  ///< Of the pull towards the new rail, a second of switching.
constexpr float kBoardRailBoostSpeed = 50;
constexpr float kBoardRailJumpAfter = 0.5f;  ///< Seconds on a board's rail before a jump.

/// How fast the figure turns, from the animation driver, which leans the hero into a bend; straight without it.
constexpr float kTurning = 0;

/// Moves `value` towards 0 by `step`, or away from it for a negative step.
float easeTowardsZero(float value, float step) {
    if (step >= 0) return moveTowards(value, 0, step);
    return value >= 0 ? value - step : value + step;
}

}  // namespace

Vec3 Player::railUp(const BezierKnot& frame, float sign) const {
    if (isBoosting) return frame.normal;
    return lerp(frame.normal - frame.binormal * sign, frame.normal + frame.binormal * sign,
                clamp01(kTurning * 0.2f + 0.5f));
}

void Player::GrindSensorSetActive(bool active) {
    for (const Ref<SplineSensor>& sensor : {grindSplineSensorL, grindSplineSensorR}) {
        if (sensor) sensor->object().setActive(active);
    }
}

void Player::leaveRail(std::string_view next) {
    isGrinding = false;
    GrindSensorSetActive(false);
    stateMachine.ChangeState(state(next));
}

void Player::StateGrindStart() {
    isGrinding = true;
    rigidbody->useGravity = false;
    isGrindGrounded = true;
    GrindSensorSetActive(true);
    velocity = glm::length(rigidbody->velocity);
}

void Player::StateGrindEnd() {
    rigidbody->useGravity = true;
    isGrindGrounded = false;
}

void Player::StateGrind() {
    if (gameTime() > stateMachine.lastStateTime()) {
        const float sideways = stick().x;
        if (grindSplineSensorL && grindSplineSensorL->bezierPath && sideways < -deadZone) {
            tempSensor = grindSplineSensorL->bezierPath;
            stateMachine.ChangeState(state("StateGrindSwitchLeft"));
            return;
        }
        if (grindSplineSensorR && grindSplineSensorR->bezierPath && sideways > deadZone) {
            tempSensor = grindSplineSensorR->bezierPath;
            stateMachine.ChangeState(state("StateGrindSwitchRight"));
            return;
        }
        if (pressed("Jump")) {
            stateMachine.ChangeState(state("StateGrindJump"));
            return;
        }
    }
    CheckBoost();
    if (!splineSensor || !splineSensor->bezierPath) leaveRail("StateFall");
}

void Player::StateGrindPhysics() {
    if (!splineSensor || !splineSensor->bezierPath) return;  // The frame's state lets go of the rail.
    std::optional<BezierKnot> found;
    float t = 0;
    splineSensor->bezierPath->PutOnPath(object(), PutOnPathMode::BinormalAndNormal, found, t, kRailPull, 0.5f);
    if (!found) return;
    grindKnot = *found;
    const float s = railSign(grindKnot);
    object().setRotation(lookRotation(grindKnot.tangent * s, railUp(grindKnot, s)));
    const float speed = glm::length(rigidbody->velocity);
    if (isBoosting) {
        if (speed < kRailBoostSpeed) {
            rigidbody->addForce(grindKnot.tangent * s * kRailBoostSpeed, ForceMode::Acceleration);
        }
    } else {
        // The rail speed that is shown; the body keeps its own.
        velocity = clamp(easeTowardsZero(velocity, deltaTime() * (rigidbody->velocity.y * 0.2f + 0.5f)), kRailMinSpeed,
                         kRailMaxSpeed);
    }
    rigidbody->velocity = grindKnot.tangent * s * glm::length(rigidbody->velocity);
}

void Player::StateGrindJumpStart() {
    rigidbody->velocity.y = kHopSpeed;
    isGrindGrounded = true;
}

void Player::StateGrindJump() {
    const float since = gameTime() - stateMachine.lastStateTime();
    if (held("Jump") && since > kHopHeldTime) {
        isGrinding = false;
        if (splineSensor) splineSensor->bezierPath = {};
        rigidbody->velocity.y = kHopLeaveSpeed;
        stateMachine.ChangeState(state("StateBall"));
    } else if (since <= kHopTime && splineSensor && splineSensor->bezierPath) {
        std::optional<BezierKnot> found;
        float t = 0;
        splineSensor->bezierPath->PutOnPath(object(), PutOnPathMode::BinormalOnly, found, t, 0, 0.5f);
        if (!found) return;
        knot = *found;
        // The sensor stays on the rail while the hero rises over it.
        splineSensor->object().setLocalPosition(glm::inverse(object().matrix()) * glm::vec4(knot.point, 1));
        CheckBoost();
        object().setRotation(lookRotation(knot.tangent * railSign(knot), knot.normal));
        if (object().position().y < knot.point.y) stateMachine.ChangeState(state("StateGrind"));
    } else {
        if (splineSensor) splineSensor->bezierPath = {};
        leaveRail("StateFall");
    }
}

void Player::StateGrindJumpPhysics() {
    // The body runs ahead of the pose that a frame sees, by up to a step: the sensor goes back onto the rail before
    // every step as well, or a hop would rise out of the rail's thin strip and lose it.
    if (splineSensor && splineSensor->bezierPath && glm::dot(knot.point, knot.point) > 0) {
        splineSensor->object().setPosition(knot.point);
    }
}

void Player::StateGrindJumpEnd() {
    isGrindGrounded = false;
    if (splineSensor) splineSensor->object().setLocalPosition(Vec3(0));
}

void Player::StateSnowBoardGrindStart() {
    isGrinding = true;
    rigidbody->useGravity = false;
    isGrindGrounded = true;
    GrindSensorSetActive(true);
}

void Player::StateSnowBoardGrindEnd() {
    rigidbody->useGravity = true;
    isGrindGrounded = false;
}

void Player::StateSnowBoardGrind() {
    std::string_view next = "StateSnowBoardFall";
    if (gameTime() > stateMachine.lastStateTime() + kBoardRailJumpAfter && pressed("Jump")) {
        next = "StateSnowBoardJump";
    } else if (splineSensor && splineSensor->bezierPath) {
        CheckBoost();
        std::optional<BezierKnot> found;
        float t = 0;
        splineSensor->bezierPath->PutOnPath(object(), PutOnPathMode::BinormalAndNormal, found, t, kRailPull, 0.5f);
        if (!found) return;
        knot = *found;
        const float s = railSign(knot);
        object().setRotation(lookRotation(knot.tangent * s, railUp(knot, s)));
        // Unlike the plain rail, the board's rail sets the body's speed, eased by the slope.
        velocity = isBoosting ? kBoardRailBoostSpeed
                              : clamp(easeTowardsZero(velocity, deltaTime() * (rigidbody->velocity.y * 0.5f + 0.5f)),
                                      kRailMinSpeed, kRailMaxSpeed);
        rigidbody->velocity = knot.tangent * s * velocity;
        return;
    }
    leaveRail(next);
}

void Player::StateGrindSwitchStart() {
    rigidbody->useGravity = false;
    isGrindGrounded = true;
    if (MainCamera::instance) MainCamera::instance->ResetTime();  // The distance eases anew across the switch.
}

void Player::StateGrindSwitch() {
    stateMachine.ChangeState(state("StateGrind"), kSwitchTime);
}

void Player::StateGrindSwitchPhysics() {
    const float since = gameTime() - stateMachine.lastStateTime();
    if (since > grindSwitchDelay && tempSensor) {
        std::optional<BezierKnot> found;
        float t = 0;
        tempSensor->PutOnPath(object(), PutOnPathMode::BinormalAndNormal, found, t, since * kSwitchPullRate, 0.5f);
        if (found) grindKnot = *found;
    }
    object().setRotation(lookRotation(grindKnot.tangent * railSign(grindKnot), grindKnot.normal));
}

void Player::StateGrindSwitchEnd() {
    rigidbody->useGravity = true;
    isGrindGrounded = false;
    tempSensor = {};
}

}  // namespace kelvane
