/*
 * Holds the eye behind the target along the mode object's own facing, so the view keeps its
 * direction while the target moves.
 */
#include "kelvane/core/camera/camera_target.h"
#include "kelvane/stage/camera/camera_modes.h"

namespace kelvane {

void ObjCameraParallel::describe(Type<ObjCameraParallel>& type) {
    CameraMode::describe(type);
    type.field("Pitch", &ObjCameraParallel::Pitch);
    type.field("Yaw", &ObjCameraParallel::Yaw);
    type.field("OffsetPitch", &ObjCameraParallel::OffsetPitch);
    type.field("OffsetYaw", &ObjCameraParallel::OffsetYaw);
}

ObjCameraParallel::ObjCameraParallel() {
    Distance = 12;
    TargetOffset_Front = 0.5f;
    TargetOffset_Vel = 0.5f;
}

void ObjCameraParallel::frame() {
    if (!namedByManager()) {
        note(true);
        return;
    }
    const float e = ease();
    // Distance and rotation ease from their last values: with `e` at 0.25, an `offset.z` of 0
    // becomes 3, then 5.25, on its way to 12. The eye's place follows from both, so they are
    // updated before it.
    offset.z = lerp(offset.z, Distance, e);
    rotation = lerp(rotation, object().rotation(), e);
    eye().setPosition(target->position() - rotation * Vec3(0, 0, offset.z));
    lookAt(CameraTarget::instance->subTarget->position());
    camera->fieldOfView = Fovy;
    handOffset();
}

}  // namespace kelvane
