/*
 * Moves a ground enemy by editing its body's velocity directly. A controller calls
 * HandleGroundControl to steer, which leaves its direction in AppliedInput; GeneralPhysics reads
 * that mark in each physics step to decide whether to brake, then clears it. Steering must
 * therefore be repeated in every step to keep the brake off.
 */
#include "physics_hero/enemies/enemy_motor.h"

namespace roller {

void EnemyMotor::describe(Type<EnemyMotor>& type) {
    type.field("MoveAccell", &EnemyMotor::MoveAccell);
    type.field("MoveDecell", &EnemyMotor::MoveDecell);
    type.field("TangentialDrag", &EnemyMotor::TangentialDrag);
    type.field("TopSpeed", &EnemyMotor::TopSpeed);
    type.field("Gravity", &EnemyMotor::Gravity);
    type.field("GroundStickingPower", &EnemyMotor::GroundStickingPower);
}

void EnemyMotor::onStart() {
    E_rigidbody = object().get<Body3D>();
}

void EnemyMotor::GeneralPhysics() {
    if (!E_rigidbody) return;
    Vec3& velocity = E_rigidbody->velocity;
    velocity += Gravity;
    if (glm::dot(AppliedInput, AppliedInput) < 1e-10f) {
        // The whole velocity shrinks, falling speed included: with MoveDecell 1.25, a speed of 10
        // becomes 8, then 6.4.
        velocity = divideSafely(velocity, MoveDecell);
        b_normalSpeed = 0;
    }
    AppliedInput = Vec3(0);
    const Vec3 down = object().rotation() * -kUp;
    Grounded = raycast({object().position(), down}, kGroundRay, pickableLayers(), Triggers::Ignore).has_value();
    // Added after the braking, so the pull to the ground is not divided in the same step.
    if (Grounded) velocity += down * GroundStickingPower;
}

void EnemyMotor::HandleGroundControl(float deltaTime, Vec3 input) {
    if (input == Vec3(0) || !E_rigidbody) return;
    const float strength = glm::length(input);
    const Vec3 direction = strength > 1e-5f ? input / strength : Vec3(0);
    const Quat facing = object().rotation();
    const Vec3 local = glm::inverse(facing) * E_rigidbody->velocity;
    const Vec3 flat{local.x, 0, local.z};
    b_normalSpeed = glm::dot(direction, flat);
    Vec3 normal = direction * b_normalSpeed;
    Vec3 tangent = flat - normal;
    // A body already faster than TopSpeed keeps its speed; below it, the gain stops exactly at
    // TopSpeed.
    if (b_normalSpeed < TopSpeed) {
        b_normalSpeed = std::min(b_normalSpeed + strength * MoveAccell * kFixedStep, TopSpeed);
        normal = direction * b_normalSpeed;
    }
    tangent = moveTowards(tangent, Vec3(0), strength * TangentialDrag * deltaTime);
    E_rigidbody->velocity = facing * (normal + tangent + Vec3(0, local.y, 0));
    b_normalVelocity = normal;
    b_tangentVelocity = tangent;
    AppliedInput = direction;
}

}  // namespace roller
