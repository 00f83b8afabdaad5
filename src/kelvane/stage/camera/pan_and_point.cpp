/*
 * Drives two camera modes, one that watches the target from the mode object's own place and one
 * that keeps the target between the eye and the mode object. Their `frame` methods move the eye
 * while `namedByManager()` holds; otherwise they call `note` and return.
 */
#include "kelvane/stage/camera/camera_modes.h"

namespace kelvane {

void ObjCameraPan::describe(Type<ObjCameraPan>& type) {
    CameraMode::describe(type);
    type.field("CameraPositionMode", &ObjCameraPan::CameraPositionMode);
    type.field("FaceType", &ObjCameraPan::FaceType);
    type.field("OffsetPitch", &ObjCameraPan::OffsetPitch);
    type.field("OffsetYaw", &ObjCameraPan::OffsetYaw);
    type.field("Radius", &ObjCameraPan::Radius);
}

ObjCameraPan::ObjCameraPan() {
    Distance = 10;
    recordsRotation_ = false;
}

void ObjCameraPan::frame() {
    if (!namedByManager()) {
        note(false);
        return;
    }
    eye().setPosition(object().position());
    lookAt(target->position());
    camera->fieldOfView = Fovy;
    handOffset();
}

void ObjCameraPoint::describe(Type<ObjCameraPoint>& type) {
    CameraMode::describe(type);
}

ObjCameraPoint::ObjCameraPoint() {
    Distance = 5;
    Fovy = 80;
    TargetOffset_Front = 1;
    TargetOffset_Up = -1;
}

void ObjCameraPoint::frame() {
    if (!namedByManager()) {
        note(true);
        return;
    }
    const float e = ease();
    // Turning the eye first matters: the rotation read below is then the one that faces the mode
    // object. The move shifts that line of sight, hence the second `lookAt`.
    lookAt(object().position());
    offset.z = lerp(offset.z, Distance, e);
    rotation = lerp(rotation, eye().rotation(), e);
    // With no rotation, `offset.z` settled at 5 and the target at (0, 2, 0), the eye goes to (0,
    // 1, -5).
    eye().setPosition(target->position() + Vec3(0, TargetOffset_Up, 0) - rotation * Vec3(0, 0, offset.z));
    lookAt(object().position());
    camera->fieldOfView = Fovy;
}

}  // namespace kelvane
