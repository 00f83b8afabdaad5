/*
 * Switches camera modes as the hero passes through triggers. A volume keeps its mode in one slot
 * of the camera manager for as long as he stays inside, while a board replaces the game manager's
 * whole list of cameras at each crossing. Both tell the mode its easing time before putting it in
 * place, so that it does not begin with an old one.
 */
#include "kelvane/stage/camera/change_volume_camera.h"

#include "kelvane/core/camera/camera_manager.h"
#include "kelvane/core/game_manager.h"

namespace kelvane {

void ChangeVolumeCamera::describe(Type<ChangeVolumeCamera>& type) {
    OriskelObject::describe(type);
    type.field("Collision_Height", &ChangeVolumeCamera::Collision_Height);
    type.field("Collision_Length", &ChangeVolumeCamera::Collision_Length);
    type.field("Collision_Width", &ChangeVolumeCamera::Collision_Width);
    type.field("Ease_Time_Enter", &ChangeVolumeCamera::Ease_Time_Enter);
    type.field("Ease_Time_Leave", &ChangeVolumeCamera::Ease_Time_Leave);
    type.field("Target", &ChangeVolumeCamera::Target);
    type.field("Priority", &ChangeVolumeCamera::Priority);
    type.field("DefaultStatus", &ChangeVolumeCamera::DefaultStatus);
    type.field("LineType", &ChangeVolumeCamera::LineType);
    type.field("Shape_Type", &ChangeVolumeCamera::Shape_Type);
    type.field("IsCameraView", &ChangeVolumeCamera::IsCameraView);
    type.field("IsEnableCollision", &ChangeVolumeCamera::IsEnableCollision);
    type.field("target", &ChangeVolumeCamera::target);
}

void ChangeVolumeCamera::onStart() {
    // A reference set in the scene wins; the ID is looked up only without one.
    if (!target) target = FindObjectOfID(Target);
}

void ChangeVolumeCamera::onDestroy() {
    // A volume destroyed with the hero inside must not leave its mode in the shared slot.
    fillSlot({});
}

void ChangeVolumeCamera::fillSlot(Ref<Object> camera) const {
    // The cast drops the fraction, so 2.7 means slot 2. The range is checked while the number is
    // still signed: a negative one turned into size_t would become a huge index.
    const int slot = static_cast<int>(Priority);
    if (slot < 0 || slot >= CameraManager::kSlots) return;
    CameraManager::cameras[static_cast<size_t>(slot)] = camera;
}

// The volume takes nothing over: it replaces the stage object's take-over.
void ChangeVolumeCamera::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player" || !target) return;
    target->trySend("EaseTimeEnter", Ease_Time_Enter);
    target->trySend("EaseTimeLeave", Ease_Time_Leave);
}

void ChangeVolumeCamera::onTriggerStay3D(Collider3D& other) {
    // Written again on every stay, not just on entry: if another volume with the same `Priority`
    // empties the slot on its exit, this one fills it again.
    if (other.object().tag() == "Player") fillSlot(target);
}

void ChangeVolumeCamera::onTriggerExit3D(Collider3D& other) {
    if (other.object().tag() == "Player") fillSlot({});
}

void CameraCollisionBoard::describe(Type<CameraCollisionBoard>& type) {
    OriskelObject::describe(type);
    type.field("ACameraID", &CameraCollisionBoard::ACameraID);
    type.field("ACameraPriority", &CameraCollisionBoard::ACameraPriority);
    type.field("ALinkObjID", &CameraCollisionBoard::ALinkObjID);
    type.field("ALinkSide", &CameraCollisionBoard::ALinkSide);
    type.field("AObjType", &CameraCollisionBoard::AObjType);
    type.field("BCameraID", &CameraCollisionBoard::BCameraID);
    type.field("BCameraPriority", &CameraCollisionBoard::BCameraPriority);
    type.field("BLinkObjID", &CameraCollisionBoard::BLinkObjID);
    type.field("BLinkSide", &CameraCollisionBoard::BLinkSide);
    type.field("BObjType", &CameraCollisionBoard::BObjType);
    type.field("Collision_Height", &CameraCollisionBoard::Collision_Height);
    type.field("Collision_Width", &CameraCollisionBoard::Collision_Width);
    type.field("EaseTime_AtoB", &CameraCollisionBoard::EaseTime_AtoB);
    type.field("EaseTime_BtoA", &CameraCollisionBoard::EaseTime_BtoA);
    type.field("m_ValidFlag", &CameraCollisionBoard::m_ValidFlag);
    type.field("aCamera", &CameraCollisionBoard::aCamera);
    type.field("bCamera", &CameraCollisionBoard::bCamera);
    type.field("target", &CameraCollisionBoard::target);
}

void CameraCollisionBoard::onEdit() {
    scaleBox(Vec3(Collision_Width, Collision_Height, 1), true);
    // A side whose mode is missing leaves it, and the side after it, as the scene has them.
    const Ref<Object> a = FindObjectOfID(ACameraID);
    if (!a) return;
    aCamera = a;
    if (const Ref<Object> b = FindObjectOfID(BCameraID)) bCamera = b;
}

void CameraCollisionBoard::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player") return;
    const Vec3 heading = other.object().rotation() * kForward;
    // Only the way the hero faces counts, not where he stands or how he moves. With the board
    // facing +z, a hero facing -z gives -1 and goes to side A; one facing along the board gives 0
    // and counts as side B.
    const bool toSideA = glm::dot(object().rotation() * kForward, heading) < 0;
    target = toSideA ? aCamera : bCamera;
    if (!GameManager::instance) return;
    std::vector<Ref<Object>>& cameras = GameManager::instance->cameras;
    // Emptied before the check for a mode, so crossing to a side without one leaves no path camera
    // from the other side in charge.
    cameras.clear();
    if (!target) return;
    // The time belongs to the direction of crossing: heading for A uses the B-to-A time.
    target->trySend("EaseTimeEnter", toSideA ? EaseTime_BtoA : EaseTime_AtoB);
    cameras.push_back(target);
}

}  // namespace kelvane
