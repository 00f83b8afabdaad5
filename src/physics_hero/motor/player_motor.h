#pragma once

#include <optional>

#include "physics_hero/common.h"

namespace roller {

class ActionManager;

/// The rolling hero's motor. Every physics step it keeps the hero's up axis on the ground, casts for the ground, and
/// turns the move vector that the input leaves in `MoveInput` into a new velocity: on the ground with slope forces,
/// turning, drag and sticking to the surface; in the air with less control, added gravity and a falling-speed floor.
/// The actions add to or replace that velocity; the model and its animation are theirs.
class PlayerMotor : public Behaviour {
public:
    static void describe(Type<PlayerMotor>& type);

    void AddVelocity(Vec3 force) { body().velocity += force; }

    /// `vector` turned into the plane of `normal`, keeping its length; zero when it stands on the plane.
    static Vec3 Align(Vec3 vector, Vec3 normal);

    // Tuning. Curves over speed are read at (speed / MaxSpeed)², curves over angle at degrees / 180.
    float MoveAccell = 0.5f;  ///< Speed gained along the input per step, at full push.
    KeyedCurve AccellOverSpeed;
    float AccellShiftOverSpeed = 0;  ///< How fast the acceleration factor follows its curve, per second.
    float MoveDecell = 1.3f;         ///< Divides the planar velocity in a grounded step without input.
    float AirDecell = 1.05f;
    float TangentialDrag = 0;  ///< Speed taken off across the input per step.
    float TangentialDragShiftSpeed = 0;
    float TurnSpeed = 16;  ///< Degrees a second.
    KeyedCurve TurnRateOverAngle, TangDragOverAngle, TangDragOverSpeed;
    float TopSpeed = 15;  ///< The input accelerates no further along its direction.
    float MaxSpeed = 30;
    float MaxFallingSpeed = 30;  ///< The floor of the vertical speed in the air: a scene gives a negative one.
    float SlopeStandingLimit = 0.8f;
    float SlopePower = 0.5f;  ///< Vertical, per step; a negative product with its curve pulls down steep ground.
    float SlopeRunningAngleLimit = 0.5f;
    float SlopeSpeedLimit = 10;  ///< Squared speed below which steep ground throws the hero off.
    float UphillMultiplier = 0.5f;
    float DownhillMultiplier = 2;
    float StartDownhillMultiplier = -7;
    KeyedCurve SlopePowerOverSpeed;
    float SlopePowerShiftSpeed = 0;
    float LandingConversionFactor = 2;
    float AirControlAmmount = 2;  ///< Ammount: amount.
    float AirSkiddingForce = 10;
    bool StopAirMovementIfNoInput = false;
    Vec3 Gravity{0};  ///< Added once in every air step.
    Ref<Object> CollisionPoint;
    Ref<Object> MainCamera;
    float RollingLandingBoost = 0, RollingDownhillBoost = 0, RollingUphillBoost = 0;
    float RollingStartSpeed = 0;  ///< Squared speed above which the roll button rolls.
    float RollingFlatDecell = 0;
    float SlopeTakeoverAmount = 0;  ///< Ground whose normal's y is above this is flat for rolling.
    bool EnableDebug = false;
    Vec2 StickingLerps{0.885f, 1.5f};
    float StickingNormalLimit = 0.4f;
    float StickCastAhead = 1.9f;  ///< Steps of travel.
    float negativeGHoverHeight = 0.6115f;
    float RayToGroundDistance = 0.55f;  ///< Below the pivot; the hero's rest height lies just under it.
    float RaytoGroundSpeedRatio = 0.01f;
    float RaytoGroundSpeedMax = 2.4f;
    float RayToGroundRotDistance = 1.1f;
    float RaytoGroundRotSpeedMax = 2.6f;
    float RotationResetThreshold = -0.1f;
    LayerMask Playermask;

    // State, read by the input, the actions and the camera, and written where they say so.
    Ref<ActionManager> Action;
    Ref<Body3D> p_rigidbody;
    bool Grounded = false;
    Vec3 GroundNormal{0};
    Vec3 CollisionPointsNormal{0};
    Vec3 MoveInput{0};         ///< Hero-local; zero is no input.
    Vec3 RawInput{0};          ///< Hero-local, unsmoothed.
    Vec3 PreviousRawInput{0};  ///< The last `RawInput` whose squared length reached 0.9.
    bool isRolling = false;
    float curvePosAcell = 0, curvePosTang = 0, curvePosSlope = 0;
    float b_normalSpeed = 0;
    Vec3 b_normalVelocity{0}, b_tangentVelocity{0};
    Vec3 KeepNormal{0};
    float KeepNormalCounter = 0;  ///< Seconds since the rotation ray last hit.
    bool WasOnAir = false;
    float SpeedMagnitude = 0;
    float XZmag = 0;
    float TimeOnGround = 0;
    Hit3D hit, hitRot, hitSticking;
    float RayToGroundDistancecor = 0, RayToGroundRotDistancecor = 0;

    /// Seconds without the rotation ray during which the hero keeps to the last ground it saw.
    static constexpr float kKeepNormalTime = 0.083f;

private:
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onCollisionStay3D(const Collision3D& collision) override;

    Body3D& body() { return *p_rigidbody; }
    int currentAction() const;

    void GeneralPhysics();
    void AlignToGround();
    void CheckForGround();
    void GroundMovement();
    void SlopePhysics();
    void AirMovement();
    void HandleGroundControl(float factor, Vec3 input);
    Vec3 NewStickToGround(Vec3 velocity);

    /// Down the hero's up axis from 2 above the pivot, `length` + 2 long.
    std::optional<Hit3D> castDown(float length) const;
    void alignUpTo(Vec3 normal);
};

}  // namespace roller
