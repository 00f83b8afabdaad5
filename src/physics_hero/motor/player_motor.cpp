/*
 * Runs the motor's physics step: it follows the speed curves, caps the velocity, turns the hero to
 * the ground and then casts for ground to choose between `GroundMovement` and `AirMovement`. The
 * frame update measures the speed and reads the roll button, and the physics step uses what it
 * left, so `SpeedMagnitude` can be older than the body's velocity. The order inside the step
 * matters, because the ground cast points along the up axis that the alignment has just set.
 */
#include "physics_hero/motor/player_motor.h"

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/feedback/zandor_sounds_control.h"

namespace roller {

void PlayerMotor::describe(Type<PlayerMotor>& type) {
    type.field("MoveAccell", &PlayerMotor::MoveAccell);
    type.field("AccellOverSpeed", &PlayerMotor::AccellOverSpeed);
    type.field("AccellShiftOverSpeed", &PlayerMotor::AccellShiftOverSpeed);
    type.field("MoveDecell", &PlayerMotor::MoveDecell);
    type.field("AirDecell", &PlayerMotor::AirDecell);
    type.field("TangentialDrag", &PlayerMotor::TangentialDrag);
    type.field("TangentialDragShiftSpeed", &PlayerMotor::TangentialDragShiftSpeed);
    type.field("TurnSpeed", &PlayerMotor::TurnSpeed);
    type.field("TurnRateOverAngle", &PlayerMotor::TurnRateOverAngle);
    type.field("TangDragOverAngle", &PlayerMotor::TangDragOverAngle);
    type.field("TangDragOverSpeed", &PlayerMotor::TangDragOverSpeed);
    type.field("TopSpeed", &PlayerMotor::TopSpeed);
    type.field("MaxSpeed", &PlayerMotor::MaxSpeed);
    type.field("MaxFallingSpeed", &PlayerMotor::MaxFallingSpeed);
    type.field("SlopeStandingLimit", &PlayerMotor::SlopeStandingLimit);
    type.field("SlopePower", &PlayerMotor::SlopePower);
    type.field("SlopeRunningAngleLimit", &PlayerMotor::SlopeRunningAngleLimit);
    type.field("SlopeSpeedLimit", &PlayerMotor::SlopeSpeedLimit);
    type.field("UphillMultiplier", &PlayerMotor::UphillMultiplier);
    type.field("DownhillMultiplier", &PlayerMotor::DownhillMultiplier);
    type.field("StartDownhillMultiplier", &PlayerMotor::StartDownhillMultiplier);
    type.field("SlopePowerOverSpeed", &PlayerMotor::SlopePowerOverSpeed);
    type.field("SlopePowerShiftSpeed", &PlayerMotor::SlopePowerShiftSpeed);
    type.field("LandingConversionFactor", &PlayerMotor::LandingConversionFactor);
    type.field("AirControlAmmount", &PlayerMotor::AirControlAmmount);
    type.field("AirSkiddingForce", &PlayerMotor::AirSkiddingForce);
    type.field("StopAirMovementIfNoInput", &PlayerMotor::StopAirMovementIfNoInput);
    type.field("Gravity", &PlayerMotor::Gravity);
    type.field("CollisionPoint", &PlayerMotor::CollisionPoint);
    type.field("MainCamera", &PlayerMotor::MainCamera);
    type.field("RollingLandingBoost", &PlayerMotor::RollingLandingBoost);
    type.field("RollingDownhillBoost", &PlayerMotor::RollingDownhillBoost);
    type.field("RollingUphillBoost", &PlayerMotor::RollingUphillBoost);
    type.field("RollingStartSpeed", &PlayerMotor::RollingStartSpeed);
    type.field("RollingFlatDecell", &PlayerMotor::RollingFlatDecell);
    type.field("SlopeTakeoverAmount", &PlayerMotor::SlopeTakeoverAmount);
    type.field("EnableDebug", &PlayerMotor::EnableDebug);
    type.field("StickingLerps", &PlayerMotor::StickingLerps);
    type.field("StickingNormalLimit", &PlayerMotor::StickingNormalLimit);
    type.field("StickCastAhead", &PlayerMotor::StickCastAhead);
    type.field("negativeGHoverHeight", &PlayerMotor::negativeGHoverHeight);
    type.field("RayToGroundDistance", &PlayerMotor::RayToGroundDistance);
    type.field("RaytoGroundSpeedRatio", &PlayerMotor::RaytoGroundSpeedRatio);
    type.field("RaytoGroundSpeedMax", &PlayerMotor::RaytoGroundSpeedMax);
    type.field("RayToGroundRotDistance", &PlayerMotor::RayToGroundRotDistance);
    type.field("RaytoGroundRotSpeedMax", &PlayerMotor::RaytoGroundRotSpeedMax);
    type.field("RotationResetThreshold", &PlayerMotor::RotationResetThreshold);
    type.field("Playermask", &PlayerMotor::Playermask);
}

void PlayerMotor::onStart() {
    p_rigidbody = object().get<Body3D>();
    Action = object().get<ActionManager>();
}

int PlayerMotor::currentAction() const {
    return Action->Action;
}

// `RollingStartSpeed` is compared with a squared speed, so a value of 100 means 10 units a second.
// The release is tested last and so wins over a hold. A roll begun in the air is cleared by the
// next `AirMovement`.
void PlayerMotor::onUpdate() {
    SpeedMagnitude = glm::length(body().velocity);
    const float squaredSpeed = SpeedMagnitude * SpeedMagnitude;
    if (controls().pressed(Control::R1) && Grounded && squaredSpeed > RollingStartSpeed) {
        heroSound(object(), &ZandorSoundsControl::SpinningSound);
    }
    if (controls().held(Control::R1) && squaredSpeed > RollingStartSpeed) isRolling = true;
    if (controls().released(Control::R1)) isRolling = false;
}

void PlayerMotor::onFixedUpdate() {
    // `Grounded` still holds the previous step's answer here, so the step that lands counts as 0
    // and the time grows from the one after. `NewStickToGround` waits on this value.
    TimeOnGround = Grounded ? TimeOnGround + deltaTime() : 0;
    GeneralPhysics();
}

void PlayerMotor::GeneralPhysics() {
    const float step = deltaTime();
    if (glm::dot(RawInput, RawInput) >= 0.9f) PreviousRawInput = RawInput;

    const float point = speedPoint(glm::length(body().velocity), MaxSpeed);
    // The three factors close part of the gap to their curve in each step: a shift of 5 with a
    // step of 0.02 closes a tenth. With a shift of 0 this factor stays at its starting 0, and
    // `GroundMovement` then passes on a zero input.
    curvePosAcell = lerp(curvePosAcell, AccellOverSpeed.evaluate(point), clamp01(step * AccellShiftOverSpeed));
    curvePosTang = lerp(curvePosTang, TangDragOverSpeed.evaluate(point), clamp01(step * TangentialDragShiftSpeed));
    curvePosSlope = lerp(curvePosSlope, SlopePowerOverSpeed.evaluate(point), clamp01(step * SlopePowerShiftSpeed));

    // The horizontal cap divides by the whole speed, so a fast fall slows the run too.
    Vec3 velocity = body().velocity;
    XZmag = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    // With `MaxSpeed` 30, a velocity of (40, -30, 0) has length 50, so x is scaled by 0.6 to 24.
    if (XZmag > MaxSpeed) {
        const float share = MaxSpeed / glm::length(velocity);
        velocity.x *= share;
        velocity.z *= share;
        body().velocity = velocity;
    }
    velocity = body().velocity;
    // A negative `MaxFallingSpeed` lets any velocity through this test, so the `MaxSpeed` check
    // inside decides. Continuing with (24, -30, 0), whose length is about 38.4, y becomes about
    // -23.4 and x stays 24.
    if (std::abs(velocity.y) > MaxFallingSpeed) {
        const float speed = glm::length(velocity);
        if (speed > MaxSpeed) velocity.y *= MaxSpeed / speed;
        body().velocity = velocity;
    }

    // Must come before `CheckForGround`, whose cast runs down the hero's own up axis. The rotation
    // ray still has the length that `CheckForGround` gave it in the previous step.
    AlignToGround();
    CheckForGround();
}

// Starting above the pivot lets the ray meet the surface even when the pivot has sunk a little
// into it; the added 2 makes `length` count from the pivot.
std::optional<Hit3D> PlayerMotor::castDown(float length) const {
    const Vec3 up = object().rotation() * kUp;
    return raycast({object().position() + up * 2.0f, -up}, length + 2, Playermask, Triggers::Ignore);
}

void PlayerMotor::alignUpTo(Vec3 normal) {
    // The turn is applied on the left, in world space, and is the shortest one between the two up
    // axes, so the heading changes no more than the tilt needs. Normalizing stops rounding errors
    // from building up over the steps.
    const Quat turn = fromToRotation(object().rotation() * kUp, normal);
    object().setRotation(glm::normalize(turn * object().rotation()));
}

void PlayerMotor::AlignToGround() {
    if (const std::optional<Hit3D> found = castDown(RayToGroundRotDistancecor)) {
        hitRot = *found;
        GroundNormal = hitRot.normal;
        alignUpTo(GroundNormal);
        KeepNormal = GroundNormal;
        KeepNormalCounter = 0;
        return;
    }
    // With steps of 0.02 the last normal is held for four missed steps (0.08), which bridges short
    // gaps in the ground; the fifth reaches 0.1 and lets the hero right itself.
    KeepNormalCounter += deltaTime();
    if (KeepNormalCounter < kKeepNormalTime) {
        // Tilted past the threshold, about 96 degrees from upright at -0.1, the hero loses its
        // heading as well; otherwise only the tilt goes.
        alignUpTo(KeepNormal);
    } else if ((object().rotation() * kUp).y < RotationResetThreshold) {
        if (EnableDebug) logDebug("reset");
        object().setRotation(kNoRotation);
    } else {
        const Vec3 forward = object().rotation() * kForward;
        // Forward along x gives 90 degrees, forward along z gives 0.
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        object().setRotation(angleAxis(yaw, kUp));
    }
}

void PlayerMotor::CheckForGround() {
    RayToGroundDistancecor = RayToGroundDistance;
    RayToGroundRotDistancecor = RayToGroundRotDistance;
    // Only a grounded hero in action 0 gets longer rays, so that speed does not carry it off a
    // crest; otherwise the short ones let it leave the ground. At speed 30 with the defaults the
    // ground ray grows from 0.55 to 0.85 and the rotation ray from 1.1 to 1.4, both under their
    // caps.
    if (currentAction() == 0 && Grounded) {
        const float lengthening = SpeedMagnitude * RaytoGroundSpeedRatio;
        RayToGroundDistancecor =
            std::min(std::max(RayToGroundDistance + lengthening, RayToGroundDistance), RaytoGroundSpeedMax);
        RayToGroundRotDistancecor =
            std::min(std::max(RayToGroundRotDistance + lengthening, RayToGroundRotDistance), RaytoGroundRotSpeedMax);
    }
    if (const std::optional<Hit3D> found = castDown(RayToGroundDistancecor)) {
        // `hit`, `GroundNormal` and `Grounded` must be set before `GroundMovement`, because the
        // slope forces and the sticking read them in the same call.
        hit = *found;
        GroundNormal = hit.normal;
        Grounded = true;
        GroundMovement();
    } else {
        Grounded = false;
        GroundNormal = Vec3(0);
        AirMovement();
    }
}

void PlayerMotor::onCollisionStay3D(const Collision3D& collision) {
    if (collision.contacts.empty()) return;
    Vec3 normals(0), points(0);
    for (const ContactPoint3D& contact : collision.contacts) {
        normals += contact.normal;
        points += contact.point;
    }
    const auto count = static_cast<float>(collision.contacts.size());
    // A plain average, not normalized: contacts facing (1, 0, 0) and (0, 1, 0) give (0.5, 0.5, 0),
    // and two opposite walls cancel to zero.
    CollisionPointsNormal = normals / count;
    if (CollisionPoint && glm::dot(body().velocity, body().velocity) > 0) CollisionPoint->setPosition(points / count);
}

}  // namespace roller
