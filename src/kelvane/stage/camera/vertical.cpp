/*
 * Places the eye on the far side of the hero from the mode object and looks back at that object,
 * so the hero stands between them.
 */
#include "kelvane/stage/camera/camera_modes.h"

namespace kelvane {

void ObjCameraVertical::describe(Type<ObjCameraVertical>& type) {
    CameraMode::describe(type);
    type.field("cameraTarget", &ObjCameraVertical::cameraTarget);
}

ObjCameraVertical::ObjCameraVertical() {
    Distance = 8;
    IsCollision = true;
    TargetOffset_Up = 0.5f;
    recordsRotation_ = false;
}

void ObjCameraVertical::onStart() {
    CameraMode::onStart();
    // The tagged player is a fallback for an unset `cameraTarget`; `frame` repeats the search
    // while none is found.
    if (!cameraTarget) cameraTarget = tryFindTagged("Player");
}

void ObjCameraVertical::frame() {
    if (!namedByManager()) {
        lastStateTime = gameTime();
        sensitivity = 0;
        return;
    }
    if (!cameraTarget) cameraTarget = tryFindTagged("Player");
    sensitivity = 1;
    offset = Vec3(TargetOffset_Right, -TargetOffset_Up, -TargetOffset_Front);
    const Vec3 hero = cameraTarget->position();
    const Vec3 toMode = normalized(object().position() - hero);
    // With the hero at the origin, the object at (0, 20, 0) and no right or front offset, the eye
    // goes to (0, -8.5, 0): 8 for `Distance` and 0.5 because the up offset is negated.
    const Vec3 goal = hero + offset - toMode * Distance;
    const float follow = clamp01(sensitivity);
    eye().setPosition(lerp(eye().position(), goal, follow));
    lookAt(object().position());
    camera->fieldOfView = lerp(camera->fieldOfView, Fovy, follow);
}

}  // namespace kelvane
