#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// A ring in the air that throws the hero through itself, along its negative forward axis, head first.
class DashRing : public OriskelObject {
public:
    static void describe(Type<DashRing>& type);

    void StateDashRing();
    void StateDashRingStart();
    void StateDashRingEnd();

    float FirstSpeed = 25;
    bool IsChangeCameraWhenChangePath = false;
    bool IsChangePath = false;
    bool IsHeadToVelocity = false;
    bool IsTo3D = false;
    float KeepVelocityDistance = 5;
    float OutOfControl = 0.5f;  ///< Seconds.
    SoundName dashRingSound;
    Ref<Object> startPoint;
    Ref<Particles> particle;
    Ref<AudioSource> audioSource;  ///< Its own.
    float duration = 0;
    float outOfControl = 0;

protected:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

/// A set object with the dash ring's parameters that throws nothing.
class RainbowRing : public OriskelObject {
public:
    static void describe(Type<RainbowRing>& type);

    float FirstSpeed = 35;
    bool IsChangeCameraWhenChangePath = false;
    bool IsChangePath = false;
    bool IsHeadToVelocity = true;
    bool IsTo3D = false;
    float KeepVelocityDistance = 5;
    float OutOfControl = 1.5f;
    float trajectoryLength = 1;
};

}  // namespace kelvane
