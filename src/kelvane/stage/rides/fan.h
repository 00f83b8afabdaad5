#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// A column of air above a fan, `KeepHeight` tall: while the fan runs (`active`), a hero who enters floats up to about
/// `KeepHeight` - 2 above it and bobs there, steered by the stick; it falls once it drifts out or the fan stops.
class Fan : public OriskelObject {
public:
    static void describe(::platform::Type<Fan>& type);

    void StateFloat();
    void StateFloatStart() {}
    void StateFloatEnd() {}

    void Deactivate() override;

    static constexpr float kSteerSpeed = 8;  ///< Sideways, with the stick pushed to its rim; units a second.

    float Base = 0;
    float IgnoreTime = 0.5f;
    bool IsBDE = false;
    bool IsOneShot = false;
    float JumpVel = 10;
    float KeepHeight = 4.7f;
    float Place = 0;
    float Time_Off = 0;
    float Time_On = 2;
    float Time_Wait = 0;
    float TrgHeight = 7.69999f;
    float Type = 0;
    bool UseLoopSE = true;
    bool UseModel = true;
    bool WakeStart = true;
    float keepTime = 0.02f;
    float upSpeed = 2;
    Vec3 velocity{0};  ///< Of the floating hero, kept from one ride to the next.
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    SoundName sound;
    Ref<BoxCollider> boxCollider;
    float lastStateTime = 0;

protected:
    void onEdit() override;
    void onStart() override;
    void onLateUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;

private:
    bool floats(const Object& hero) const;
    void letGo();
    Vec3 steering() const;
};

}  // namespace kelvane
