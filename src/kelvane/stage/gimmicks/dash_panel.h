#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// A panel in the road that, for as long as the hero is on it, points the hero along itself at `Speed`; the hero's
/// own state goes on running.
class DashPanel : public OriskelObject {
public:
    static void describe(Type<DashPanel>& type);

    bool IsChangeCameraWhenChangePath = false;
    bool IsChangePath = false;
    bool IsConstantStartVelocity = true;
    bool IsInvisible = false;
    bool IsTo3D = false;
    bool IsUseDelayCamera = true;
    float OutOfControl = 0.5f;
    float Speed = 100;
    float SpeedMax = 60;
    float SpeedMin = 30;
    bool IsStartVelocityConstant = true;
    SoundName dashPanelSound;
    Ref<AudioSource> audioSource;
    float duration = 0;
    float outOfControl = 0;
    Ref<Object> startPoint;

protected:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerStay3D(Collider3D& other) override;
};

/// A collar on a rail that turns the grinding hero along itself and gives him `Speed`, carried and on his body.
class GrindDashPanel : public KelvaneObject {
public:
    static void describe(Type<GrindDashPanel>& type);

    bool IsFront = true;
    bool IsStartVelocityConstant = true;
    float OutOfControl = 2.5f;
    float Speed = 60;
    SoundName dash;
    Ref<AudioSource> audio;

protected:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
