/*
 * Runs a camera along a spline beside the target. `onEdit` pairs the mode with the parameter
 * object that shares its `SetObjectID`, and `frame` reads its tuning numbers from that partner.
 * For each image the spline point nearest the target gives both the eye's place and, by a blend,
 * the point looked at.
 */
#include "kelvane/core/camera/camera_target.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/core/spline/bezier_spline.h"
#include "kelvane/stage/camera/camera_modes.h"
#include "kelvane/stage/set_objects/parameter_object.h"

namespace kelvane {

void ObjCameraPathParallel::describe(Type<ObjCameraPathParallel>& type) {
    CameraMode::describe(type);
    type.field("Pitch", &ObjCameraPathParallel::Pitch);
    type.field("Yaw", &ObjCameraPathParallel::Yaw);
    type.field("LerpRatio", &ObjCameraPathParallel::LerpRatio);
    type.field("OffsetPitch", &ObjCameraPathParallel::OffsetPitch);
    type.field("OffsetYaw", &ObjCameraPathParallel::OffsetYaw);
    type.field("spline", &ObjCameraPathParallel::spline);
    type.field("objCameraPathTarget", &ObjCameraPathParallel::objCameraPathTarget);
}

ObjCameraPathParallel::ObjCameraPathParallel() {
    Distance = 18;
    IsCameraView = true;
    TargetOffset_Vel = 0.5f;
    VelOffsetXYZ = 1;
}

void ObjCameraPathParallel::onEdit() {
    object().setLocalRotation(fromEuler(Vec3(Pitch, 180 - Yaw, ZRot)));
    const Ref<OriskelObject> found = FindObject([this](const OriskelObject& candidate) {
        const auto* kind = dynamic_cast<const ParameterObject*>(&candidate);
        // The cast comes first because `kind()` belongs to `ParameterObject`; other objects are
        // turned down before it is read.
        return kind && kind->kind().name == "ObjCameraPathTarget" && candidate.SetObjectID == SetObjectID;
    });
    objCameraPathTarget = dynamic_cast<ParameterObject*>(found.get());
}

void ObjCameraPathParallel::frame() {
    targetOffset = Vec3(TargetOffset_Right, TargetOffset_Up, TargetOffset_Front);
    if (!GameManager::instance || GameManager::instance->cameras.empty()) return;
    const Object* first = GameManager::instance->cameras.front().get();
    // The mode is in charge when the first camera in the manager's list is its own object or its
    // partner's.
    const bool inCharge = first == &object() || (objCameraPathTarget && first == &objCameraPathTarget->object());
    if (!inCharge) {
        note(true);
        return;
    }
    const BezierKnot knot = spline->GetKnot(spline->ClosestPointFast(target->position()));
    const Vec3 subTarget = CameraTarget::instance->subTarget->position();
    // A blend of 0 looks at the sub-target and 1 at the spline's point; values outside that range
    // are clamped.
    const Vec3 look = lerp(subTarget, knot.point, clamp01(objCameraPathTarget->number("PanAndTangentBlend")));
    handOffset();
    lookAt(look);
    const Vec3 heroUp = Player::instance->object().rotation() * kUp;
    const float upright = clamp01(glm::dot(heroUp, kUp));
    // The steeper the hero leans, the more the eye keeps the spline's own height. With the knot at
    // height 10 and `look.y` at 4, an upright hero gives 5, one tilted by 60 degrees 7.5, and one
    // on a wall or upside down 10.
    const Vec3 eyePoint = lerp(knot.point, Vec3(knot.point.x, look.y + 1, knot.point.z), upright) +
                          knot.tangent * objCameraPathTarget->number("OffsetOnEyePath");
    eye().setPosition(lerp(eye().position(), eyePoint, ease()));
    lookAt(look);
    camera->fieldOfView = Fovy;
}

}  // namespace kelvane
