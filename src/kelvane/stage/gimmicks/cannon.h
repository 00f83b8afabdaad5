#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

enum class CannonState { EnteringUp, EnteringDown, AimCanon, Wait, Shot };

/// A cannon that draws the hero in through `enterPosition`, seats it at `shotPosition`, swings its barrel onto `DstPos`
/// and fires it along the barrel at `BaseVel` until it lands. With `AutoShot` it fires as soon as it is on target;
/// otherwise the player fires it with "Jump".
class Cannon : public OriskelObject {
public:
    static void describe(::platform::Type<Cannon>& type);

    void StateCanon();
    void StateCanonStart();
    void StateCanonEnd();

    bool AutoShot = false;
    float BaseVel = 20.4f;
    float CameraEaseTime_Enter = 0.6f, CameraEaseTime_Keep = 0.6f, CameraEaseTime_Leave = 0.1f;
    int CameraID = 0;
    Vec3 DstPos{0};  ///< Taken from `target` when the cannon starts.
    float ModeChange = 1;
    bool MoveBarrel = true;
    float StaticPercent = 0;
    float Type = 0;
    bool UseFloorModel = true;
    float VelRatio = 3;
    float DebugShotTimeLength = 1;
    float OutOfControl = 1;
    Ref<AudioSource> audioSource;
    SoundName shot, start, loop, stop;
    Ref<Object> target;
    Ref<Object> cannon;
    Ref<Object> barrel;
    Ref<Object> enterPosition;
    Ref<Object> shotPosition;
    CannonState cannonState = CannonState::EnteringUp;
    float duration = 0;
    float outOfControl = 0;
    float lastStateTime = 0;
    bool aimCannon = false;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;

private:
    bool drawIn(Object& to);
    void fire();

    Ref<Object> heroParent_;  ///< Where the hero belongs when it is not in the barrel.
};

}  // namespace kelvane
