/*
 * Turns the move input into velocity for one physics step, on the ground or in the air. Slope
 * forces are added first on the ground, then `HandleGroundControl` splits the planar velocity into
 * a part along the input, which accelerates, and a part across it, which is dragged down. The air
 * path reuses that split with another factor and adds gravity afterwards. The result passes
 * through `NewStickToGround`, which hands it back unchanged in the air.
 */
#include "physics_hero/motor/player_motor.h"

#include "physics_hero/feedback/zandor_sounds_control.h"

namespace roller {
namespace {

/// Beyond this the turned motion and the input are roughly at right angles, and the push leans only a little
/// towards the input.
constexpr float kLeanDot = 0.6f;
// Share of the angle from heading to input: at 90 degrees apart the push leans 6.75 degrees off
// the heading.
constexpr float kLeanShare = 0.075f;
// A speed of about 4.47.
constexpr float kRollingEndSquaredSpeed = 20;
constexpr float kAirBrakeSquaredSpeed = 100;

bool isZero(Vec3 vector) {
    return vector == Vec3(0);
}

float squared(Vec3 vector) {
    return glm::dot(vector, vector);
}

}  // namespace

void PlayerMotor::GroundMovement() {
    if (squared(body().velocity) < kRollingEndSquaredSpeed) isRolling = false;
    SlopePhysics();
    HandleGroundControl(1, MoveInput * curvePosAcell);
}

void PlayerMotor::SlopePhysics() {
    // `AirMovement` sets `WasOnAir`, so this runs once per landing. A normal of (0.6, 0.8, 0) with
    // a factor of 2 gives a sideways push of 1.2 along x; level ground gives none.
    if (WasOnAir && Grounded) {
        Vec3 push(GroundNormal.x * LandingConversionFactor, 0, GroundNormal.z * LandingConversionFactor);
        if (isRolling) {
            push *= RollingLandingBoost;
            heroSound(object(), &ZandorSoundsControl::SpinningSound);
        }
        AddVelocity(push);
        WasOnAir = false;
    }
    // With the default limits: slower than about 3.16 on ground steeper than 60 degrees.
    if (squared(body().velocity) < SlopeSpeedLimit && GroundNormal.y < SlopeRunningAngleLimit) {
        object().setRotation(kNoRotation);
        AddVelocity(GroundNormal * 3.0f);
    }
    if (Grounded && GroundNormal.y < SlopeStandingLimit) {
        float force = SlopePower * curvePosSlope;
        // With the default of -7, level running and slow descents take the uphill factor too; only
        // a drop of 7 a second or faster can take the downhill one.
        if (body().velocity.y > StartDownhillMultiplier) {
            force *= UphillMultiplier * (isRolling ? RollingUphillBoost : 1);
        } else if (!isZero(MoveInput) && b_normalSpeed > 0) {
            force *= DownhillMultiplier * (isRolling ? RollingDownhillBoost : 1);
        }
        AddVelocity({0, force, 0});
    }
}

void PlayerMotor::AirMovement() {
    HandleGroundControl(AirControlAmmount, MoveInput);
    isRolling = false;
    AddVelocity(Gravity);
    if (isZero(MoveInput) && StopAirMovementIfNoInput && squared(body().velocity) < kAirBrakeSquaredSpeed) {
        body().velocity.x = divideSafely(body().velocity.x, AirDecell);
        body().velocity.z = divideSafely(body().velocity.z, AirDecell);
    }
    WasOnAir = true;
    // `b_normalSpeed` is below zero when the input points against the motion. `MoveAccell` counts
    // twice here: with the defaults a full push brakes by 10 * 0.5 * 0.5 = 2.5 a step.
    if (b_normalSpeed < 0) HandleGroundControl(1, MoveInput * AirSkiddingForce * MoveAccell);
    if (body().velocity.y < MaxFallingSpeed) body().velocity.y = MaxFallingSpeed;
}

void PlayerMotor::HandleGroundControl(float factor, Vec3 input) {
    const float step = deltaTime();
    const Quat rotation = object().rotation();
    // The input is hero-local, so the velocity is brought into the same frame before the two are
    // compared.
    Vec3 local = glm::inverse(rotation) * body().velocity;
    const bool flatForRolling = isRolling && GroundNormal.y > SlopeTakeoverAmount;

    if (!isZero(input)) {
        const float push = glm::length(input);
        Vec3 direction = input / push;
        const Vec3 planar(local.x, 0, local.z);
        const float angle = angleBetween(planar, direction);

        const float turnDegrees = step * TurnRateOverAngle.evaluate(angle / 180) * TurnSpeed;
        const Vec3 turned = rotateTowards(planar, direction * glm::length(planar), turnDegrees, 0);

        if (!isZero(turned)) {
            const Vec3 heading = glm::normalize(turned);
            const float dot = glm::dot(heading, direction);
            if (-kLeanDot < dot && dot <= kLeanDot) direction = slerp(heading, direction, kLeanShare);
        }

        float speed = glm::dot(turned, direction);
        const Vec3 projection = direction * speed;
        Vec3 normalVelocity = projection;
        // Speed above `TopSpeed`, as from a pad or a slope, is kept but not increased: 14.8 plus
        // 0.5 ends at 15, while 20 stays 20.
        if (speed < TopSpeed) {
            if (!isRolling) speed += push * MoveAccell * factor;
            speed = std::min(speed, TopSpeed);
            normalVelocity = direction * speed;
        }

        const Vec3 tangent = turned - projection;
        const float drag = TangDragOverAngle.evaluate(angle / 180) *
                           TangDragOverSpeed.evaluate(divideSafely(squared(tangent), MaxSpeed * MaxSpeed)) *
                           TangentialDrag * factor;
        const Vec3 draggedTangent = moveTowards(tangent, Vec3(0), drag);

        b_normalSpeed = speed;
        b_normalVelocity = normalVelocity;
        b_tangentVelocity = draggedTangent;
        Vec3 result = normalVelocity + draggedTangent;
        if (flatForRolling) result = divideSafely(result, RollingFlatDecell);
        local = {result.x, local.y + result.y, result.z};
    } else if (flatForRolling) {
        local.x = divideSafely(local.x, RollingFlatDecell);
        local.z = divideSafely(local.z, RollingFlatDecell);
    } else if (!isRolling && Grounded) {
        // The loss is proportional: with 1.3, a speed of 13 falls to 10 and then to about 7.7. A
        // roll off flat ground without input is not slowed here.
        local.x = divideSafely(local.x, MoveDecell);
        local.z = divideSafely(local.z, MoveDecell);
    }

    body().velocity = NewStickToGround(rotation * local);
}

}  // namespace roller
