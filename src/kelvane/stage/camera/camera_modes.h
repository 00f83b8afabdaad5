#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

class BezierSpline;
class ParameterObject;

/// A camera mode placed in the stage: while it is in charge it moves the main camera after every frame's updates in
/// place of the default camera. Out of charge it keeps note of where the camera is, so that on taking charge it eases
/// from there over `Ease_Time_Enter` seconds: each frame the eased values close the fraction e of their remaining gap,
/// with e growing from 0 to 1 over that time.
///
/// Sources: camera_modes.cpp (the common part), pan_and_point.cpp, parallel.cpp, vertical.cpp, path_parallel.cpp.
class CameraMode : public OriskelObject {
public:
    static void describe(Type<CameraMode>& type);

    /// Camera volumes and boards tell a mode how long to ease.
    void EaseTimeEnter(float seconds) { Ease_Time_Enter = seconds; }
    void EaseTimeLeave(float seconds) { Ease_Time_Leave = seconds; }

    // The set object's parameters that the modes share; `describe` lists each kind's in their declared order.
    float Distance = 0;
    float Ease_Time_Enter = 0, Ease_Time_Leave = 0;  ///< Seconds.
    float Fovy = 45;                                 ///< Degrees.
    bool IsCameraView = false, IsCollision = false, IsControllable = false;
    int Target = 0;
    float TargetOffset_Front = 0, TargetOffset_Right = 0, TargetOffset_Up = 0, TargetOffset_Vel = 0;
    Vec3 TargetPositionFix{0};
    float Target_Type = 0, VelOffsetXYZ = 0, ZRot = 0;

    Ref<Object> target;  ///< The point followed: the scene's, else the default camera's look-at point.
    Ref<Camera> camera;  ///< The main camera, taken at the start.
    Quat rotation = kNoRotation;
    Vec3 offset{0};  ///< (0, 0, the eased distance).
    float lastStateTime = 0;
    Vec3 targetOffset{0};  ///< The look-ahead handed to the look-at point.

protected:
    void onStart() override;
    void onLateUpdate() override;

    /// One frame: in charge, or only noting where the camera is. A failure abandons the frame's step.
    virtual void frame() = 0;

    bool namedByManager() const;
    /// Where the camera is, for an ease that starts from there.
    void note(bool withRotation);
    /// How far the eased values close their gap this frame.
    float ease() const;
    Object& eye() const { return camera->object(); }
    void lookAt(Vec3 point) const;
    /// The look-ahead goes to the look-at point.
    void handOffset() const;

    bool recordsRotation_ = true;
};

/// The camera stands at the mode object and turns to follow the look-at point.
class ObjCameraPan : public CameraMode {
public:
    static void describe(Type<ObjCameraPan>& type);
    ObjCameraPan();

    float CameraPositionMode = 1, FaceType = 0, OffsetPitch = 0, OffsetYaw = 0, Radius = 1;

private:
    void frame() override;
};

/// The camera takes the mode object's orientation and stands `Distance` behind the look-at point along it.
class ObjCameraParallel : public CameraMode {
public:
    static void describe(Type<ObjCameraParallel>& type);
    ObjCameraParallel();

    float Pitch = 22, Yaw = -25, OffsetPitch = 0, OffsetYaw = 0;

private:
    void frame() override;
};

/// The camera stands `Distance` from the look-at point, on the far side from the mode object, and looks at the mode
/// object past the hero.
class ObjCameraPoint : public CameraMode {
public:
    static void describe(Type<ObjCameraPoint>& type);
    ObjCameraPoint();

private:
    void frame() override;
};

/// The camera stands `Distance` beyond the hero on the line from the mode object through the hero, and looks up or
/// down at the mode object: a shaft or a tower seen along its axis.
class ObjCameraVertical : public CameraMode {
public:
    static void describe(Type<ObjCameraVertical>& type);
    ObjCameraVertical();

    Ref<Object> cameraTarget;  ///< The hero.
    float sensitivity = 0;     ///< How far the camera goes to its place this frame.

private:
    void onStart() override;
    void frame() override;
};

/// The camera rides a spline beside the hero's path, in charge while the game manager's path cameras name it or its
/// path target first.
class ObjCameraPathParallel : public CameraMode {
public:
    static void describe(Type<ObjCameraPathParallel>& type);
    ObjCameraPathParallel();

    float Pitch = 10, Yaw = -20, LerpRatio = 0.5f, OffsetPitch = 0, OffsetYaw = -10;
    Ref<BezierSpline> spline;
    Ref<ParameterObject> objCameraPathTarget;  ///< Of kind "ObjCameraPathTarget", with the same `SetObjectID`.

private:
    void onEdit() override;
    void frame() override;
};

}  // namespace kelvane
