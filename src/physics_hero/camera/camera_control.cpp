/*
 * Applies the settings of tagged trigger volumes to the hero's camera: entering one can request a
 * look along the volume's forward, lock or free the camera and set its distance, while leaving
 * acts only for locking volumes that ask for release. The distance found at creation is the one
 * restored later, so it must be read before a volume changes it. Other components reach the camera
 * through `of`.
 */
#include "physics_hero/camera/camera_control.h"

#include "physics_hero/camera/follow_camera.h"

namespace roller {
namespace {

constexpr float kLockLook = 2;  ///< Seconds of the look request of a locking volume.
constexpr float kReleaseLook = 2.5f;

}  // namespace

void CameraTriggerData::describe(platform::Type<CameraTriggerData>& type) {
    type.field("Type", &CameraTriggerData::Type, {"LockToDirection", "SetFree", "SetFreeAndLookTowards"});
    type.field("CameraAltitude", &CameraTriggerData::CameraAltitude);
    type.field("ChangeDistance", &CameraTriggerData::ChangeDistance);
    type.field("changeDistance", &CameraTriggerData::changeDistance);
    type.field("ReleaseOnExit", &CameraTriggerData::ReleaseOnExit);
}

void CameraControl::describe(Type<CameraControl>& type) {
    type.field("Cam", &CameraControl::Cam);
}

// Null when the hero has no CameraControl, so callers test the result before use.
BraskCamera* CameraControl::of(const Object& hero) {
    const Ref<CameraControl> control = hero.tryGet<CameraControl>();
    return control ? control->Cam.get() : nullptr;
}

void CameraControl::onCreate() {
    InitialDistance = Cam->CameraMaxDistance;
}

void CameraControl::onTriggerEnter3D(Collider3D& other) {
    Object& volume = other.object();
    if (volume.tag() != kTag) return;
    const Ref<CameraTriggerData> data = volume.tryGet<CameraTriggerData>();
    if (!data) return;
    const Vec3 forward = volume.rotation() * kForward;
    // Taken with its sign, so a volume that moves the camera further behind needs a negative value
    // such as -15.
    const float distance = data->changeDistance ? data->ChangeDistance : InitialDistance;
    switch (data->Type) {
        case TriggerType::LockToDirection:
            Cam->SetCamera(forward, kLockLook, data->CameraAltitude);
            Cam->Locked = true;
            Cam->CameraMaxDistance = distance;
            break;
        // Ignores the volume's ChangeDistance and altitude, and requests no look.
        case TriggerType::SetFree:
            Cam->Locked = false;
            Cam->CameraMaxDistance = InitialDistance;
            break;
        case TriggerType::SetFreeAndLookTowards:
            Cam->SetCamera(forward, kReleaseLook, data->CameraAltitude);
            Cam->CameraMaxDistance = distance;
            Cam->Locked = false;
            break;
    }
}

void CameraControl::onTriggerExit3D(Collider3D& other) {
    Object& volume = other.object();
    if (volume.tag() != kTag) return;
    const Ref<CameraTriggerData> data = volume.tryGet<CameraTriggerData>();
    // A distance set by a SetFreeAndLookTowards volume therefore stays after the hero has left it.
    if (!data || data->Type != TriggerType::LockToDirection || !data->ReleaseOnExit) return;
    Cam->Locked = false;
    Cam->CameraMaxDistance = InitialDistance;
    Cam->SetCamera(volume.rotation() * kForward, kReleaseLook, data->CameraAltitude);
}

}  // namespace roller
