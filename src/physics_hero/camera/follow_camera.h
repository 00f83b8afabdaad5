#pragma once

#include "physics_hero/common.h"

namespace roller {

class ActionManager;
class PlayerMotor;

/// The rolling hero's orbit camera. Late in every frame it orbits a pivot that follows the hero: yaw and pitch come
/// from the camera stick and the mouse, from the on-screen stick, and from timed "look" requests; a ray keeps it in
/// front of walls; it eases towards its place with speeds that others may set, a negative one holding it still.
class BraskCamera : public Behaviour {
public:
    static void describe(Type<BraskCamera>& type);

    // Look requests: along `dir` for about half of `duration` seconds.
    void SetCamera(Vec3 dir, float duration, float height, float speed, float lag);
    void SetCamera(Vec3 dir, float duration, float height, float speed);
    void SetCamera(Vec3 dir, float duration, float height);
    void SetCamera(Vec3 dir, float duration);
    void SetCamera(float lag);

    /// Turns behind the hero's model at `speed` and eases the pitch towards `height`, unless the camera is locked.
    void FollowDirection(float speed, float height, float distance, float ySpeed);
    void FollowDirection(float height, float speed);
    void RotateDirection(Vec3 dir, int speed, float height);
    void LookAt(Vec3 dir);
    static float ClampAngle(float angle, float min, float max);

    Ref<Object> Target;
    Ref<Object> PlayerPosLerped;  ///< The pivot.
    Ref<Object> Skin;
    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    Ref<ScreenStick> screenStick;
    bool GoingTowardsCamera = false;
    bool UseAutoRotation = false, UseCurve = false;
    float AutoXRotationSpeed = 0;
    KeyedCurve AutoXRotationCurve;
    bool LockHeight = false;
    float LockHeightSpeed = 0;
    bool MoveHeightBasedOnSpeed = false;
    float HeightToLock = 0;  ///< Degrees of pitch.
    float HeightFollowSpeed = 0;
    float FallSpeedThreshold = 0;
    float CameraMaxDistance = -11;  ///< Along the view axis; behind is negative.
    float AngleThreshold = 0;
    float CameraRotationSpeed = 100;
    float CameraVerticalRotationSpeed = 10;
    float CameraMoveSpeed = 100;
    float InputXSpeed = 1, InputYSpeed = 0.5f;  ///< Degrees a second at full push.
    float yMinLimit = -20, yMaxLimit = 80;
    float LockCamAtHighSpeed = 130;
    float MoveLerpingSpeed = 0, RotationLerpingSpeed = 0;
    LayerMask CollidableLayers;
    Vec3 lookdir{0};
    float LockedRotationSpeed = 0;
    float ShakeDampen = 0;

    float x = 0, y = 20, z = 0;  ///< Yaw, pitch and roll, in degrees.
    Quat rotation = kNoRotation;
    Vec3 LerpedPos{0};
    Quat LerpedRot = kNoRotation;
    Vec3 HitNormal{0};
    float moveSpeed = 0, rotSpeed = 0;
    bool Locked = false;
    Vec3 lookAtDir{0};
    float heighttolook = 0;
    float lookTimer = 0;  ///< Negative while a look request runs.
    float InitialLockedRotationSpeed = 0;
    static inline float Shakeforce = 0;
    float InvertedX = 0, InvertedY = 0, SensiX = 0, SensiY = 0;  ///< Set by the options; none turns nothing.

    /// Between the camera and a wall behind it.
    static constexpr float kWallGap = 0.3f;

private:
    void onStart() override;
    void onLateUpdate() override;

    int wholeLockedSpeed() const { return roundToInt(LockedRotationSpeed); }
    void moveStep();
    void setStep();
};

}  // namespace roller
