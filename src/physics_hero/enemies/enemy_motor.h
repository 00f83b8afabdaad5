#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A ground enemy's own small motor: it falls, sticks to the ground, and runs along the input it is given, braking
/// by `MoveDecell` in every step without input. Every value comes from the scene.
class EnemyMotor : public Behaviour {
public:
    static void describe(Type<EnemyMotor>& type);

    void AddVelocity(Vec3 force) { E_rigidbody->velocity += force; }
    /// Runs along `input` (its length is how hard) for one call.
    void HandleGroundControl(float deltaTime, Vec3 input);
    void GeneralPhysics();
    void GroundMovement() {}
    void AirMovement() { E_rigidbody->velocity += Gravity; }

    Ref<Body3D> E_rigidbody;
    float MoveAccell = 0;      ///< Speed gained a second at full input.
    float MoveDecell = 1;      ///< Divides the whole velocity in each step without input.
    float TangentialDrag = 0;  ///< Sideways speed taken away a second at full input.
    float TopSpeed = 0;
    Vec3 Gravity{0};  ///< Added in every step.
    float GroundStickingPower = 0;

    float b_normalSpeed = 0;
    Vec3 b_normalVelocity{0}, b_tangentVelocity{0};
    Vec3 AppliedInput{0};  ///< The last input's direction, cleared in each step.
    bool Grounded = false;

    static constexpr float kGroundRay = 0.1f;

private:
    void onStart() override;
    void onFixedUpdate() override { GeneralPhysics(); }
};

}  // namespace roller
