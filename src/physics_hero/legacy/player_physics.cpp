/*
 * Moves two kinds of object by hand in the physics step, adding a speed to a kept position and
 * writing the result to the object. `XYZFloat` is read from the object once, at the start, so a
 * move made by other code does not enter it. Speeds and gravity are per step, not per second, as
 * no step length enters the sums.
 */
#include "physics_hero/legacy/player_physics.h"

namespace roller {

void PlayerPhysics::describe(Type<PlayerPhysics>& type) {
    type.field("XYZSpeed", &PlayerPhysics::XYZSpeed);
    type.field("Gravity", &PlayerPhysics::Gravity);
    type.field("DownRayPosition", &PlayerPhysics::DownRayPosition);
}

void PlayerPhysics::onFixedUpdate() {
    XYZFloat += XYZSpeed;
    object().setPosition(XYZFloat);
    if (DownRayPosition) {
        if (!DownRayPosition->children().empty()) {
            DownRayOffset = object().position() - DownRayPosition->children().front()->position();
        }
        DownRay = {DownRayPosition->position(), DownRayPosition->rotation() * -kUp};
        raycast(DownRay, kRayLength);  // Looked at, never used.
    }
    if (Grounded) {
        object().setPosition(GroundPosition);
        object().setRotation(fromToRotation(object().rotation() * kUp, GroundNormal) * object().rotation());
    } else {
        // Gravity comes after the move, so it first shifts the object in the next step.
        XYZSpeed += Gravity;
        object().setRotation(kNoRotation);
    }
}

void PlayerSpherePhysics::describe(Type<PlayerSpherePhysics>& type) {
    type.field("XYZSpeed", &PlayerSpherePhysics::XYZSpeed);
    type.field("Gravity", &PlayerSpherePhysics::Gravity);
    type.field("DownSensorPos", &PlayerSpherePhysics::DownSensorPos);
    type.field("SensorsRadius", &PlayerSpherePhysics::SensorsRadius);
}

void PlayerSpherePhysics::move() {
    if (Grounded) {
        const Vec3 from = DownSensorPos ? DownSensorPos->position() : object().position();
        if (const auto hit = raycast({from, -kUp}, kRayLength)) GroundNormal = hit->normal;
        object().setRotation(fromToRotation(kUp, GroundNormal));
        XYZFloat += XYZSpeed;
        object().setPosition(XYZFloat * GroundNormal);
    } else {
        GroundNormal = Vec3(1);
        XYZSpeed += Gravity;
        object().setRotation(kNoRotation);
        XYZFloat += XYZSpeed;
        object().setPosition(XYZFloat);
    }
}

bool PlayerSpherePhysics::touching() const {
    const Vec3 at = DownSensorPos ? DownSensorPos->position() : object().position();
    return !overlapSphere(at, SensorsRadius, pickableLayers(), Triggers::Ignore).empty();
}

void PlayerSpherePhysics::onFixedUpdate() {
    move();
    Grounded = false;
    bool pushed = false;
    // A turn raises `XYZFloat`, clears the speed so that `move()` adds no travel, and calls it
    // before the sensor is tested again.
    for (int push = 0; push < kMostPushOuts && touching(); ++push) {
        Grounded = pushed = true;
        XYZFloat.y += kPushOut;
        XYZSpeed = Vec3(0);
        move();
    }
    // The last lift is taken back in `XYZFloat` alone; the object follows in the next `move()`,
    // which can bring a resting sensor back into touch.
    if (pushed) XYZFloat.y -= kPushOut;
}

}  // namespace roller
