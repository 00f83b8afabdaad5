/*
 * Gives the camera modes their common ground: finding the main camera and the followed point,
 * noting where the camera stands, and working out an ease. The late update fills in missing
 * references, then hands over to the derived mode's `frame`. `note` restarts the clock that `ease`
 * reads, so a mode has to stop calling it once in charge, or the ease would never advance.
 */
#include "kelvane/stage/camera/camera_modes.h"

#include "kelvane/core/camera/camera_manager.h"
#include "kelvane/core/camera/camera_target.h"
#include "kelvane/core/camera/main_camera.h"

namespace kelvane {

void CameraMode::describe(Type<CameraMode>& type) {
    OriskelObject::describe(type);
    type.field("Distance", &CameraMode::Distance);
    type.field("Ease_Time_Enter", &CameraMode::Ease_Time_Enter);
    type.field("Ease_Time_Leave", &CameraMode::Ease_Time_Leave);
    type.field("Fovy", &CameraMode::Fovy);
    type.field("IsCameraView", &CameraMode::IsCameraView);
    type.field("IsCollision", &CameraMode::IsCollision);
    type.field("IsControllable", &CameraMode::IsControllable);
    type.field("Target", &CameraMode::Target);
    type.field("TargetOffset_Front", &CameraMode::TargetOffset_Front);
    type.field("TargetOffset_Right", &CameraMode::TargetOffset_Right);
    type.field("TargetOffset_Up", &CameraMode::TargetOffset_Up);
    type.field("TargetOffset_Vel", &CameraMode::TargetOffset_Vel);
    type.field("TargetPositionFix", &CameraMode::TargetPositionFix);
    type.field("Target_Type", &CameraMode::Target_Type);
    type.field("VelOffsetXYZ", &CameraMode::VelOffsetXYZ);
    type.field("ZRot", &CameraMode::ZRot);
    type.field("target", &CameraMode::target);
    type.operation("EaseTimeEnter", &CameraMode::EaseTimeEnter);
    type.operation("EaseTimeLeave", &CameraMode::EaseTimeLeave);
    type.order(TypeInfo::kCameraOrder);  // After everything that moves the hero or the look-at point.
}

void CameraMode::onStart() {
    camera = Camera::tryMain();
    if (camera && recordsRotation_) rotation = eye().rotation();
    // Right, up and front become x, y and z. Read once, so later changes to the parameters do not
    // reach it.
    targetOffset = Vec3(TargetOffset_Right, TargetOffset_Up, TargetOffset_Front);
}

void CameraMode::onLateUpdate() {
    if (!camera) camera = Camera::tryMain();
    if (!target && MainCamera::instance) {
        target = MainCamera::instance->target;
        // A target found now is first used on the next frame.
        return;
    }
    if (!target || !camera) return;
    // A failure in a mode's step, such as a missing look-at point, abandons that frame's step and nothing else.
    try {
        frame();
    } catch (const std::exception&) {
    }
}

bool CameraMode::namedByManager() const {
    return CameraManager::activeCamera.get() == &object();
}

void CameraMode::note(bool withRotation) {
    lastStateTime = gameTime();
    // Needs both camera and target, which onLateUpdate checks before it calls `frame`.
    offset.z = glm::length(eye().position() - target->position());
    if (withRotation) rotation = eye().rotation();
}

float CameraMode::ease() const {
    // An ease of no time (the parameter's initial value) puts the camera in its place at once.
    if (Ease_Time_Enter <= 0) return 1;
    // With an ease of 2 seconds, half a second after the last note gives 0.25; from 2 seconds on
    // it stays 1.
    return clamp01((gameTime() - lastStateTime) / Ease_Time_Enter);
}

void CameraMode::lookAt(Vec3 point) const {
    const Vec3 view = point - eye().position();
    // A point within about 0.00001 units of the camera gives no direction, so the rotation is left
    // alone.
    if (glm::dot(view, view) > 1e-10f) eye().setRotation(lookRotation(view));
}

void CameraMode::handOffset() const {
    if (CameraTarget::instance) CameraTarget::instance->offset = targetOffset;
}

}  // namespace kelvane
