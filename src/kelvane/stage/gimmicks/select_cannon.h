#pragma once

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// A cannon that holds the hero in its mouth for `InputTmie` seconds and then fires it out along its negative up axis.
/// Its chosen launch has no input to choose it, so every hold ends in the failure launch.
class SelectCanon : public KelvaneObject {
public:
    static void describe(Type<SelectCanon>& type);

    void StateSelectCanon();
    void StateSelectCanonStart();
    void StateSelectCanonEnd();
    void StateSelectCanonSuccess();
    void StateSelectCanonSuccessStart();
    void StateSelectCanonSuccessEnd() {}
    void StateSelectCanonFail();
    void StateSelectCanonFailStart();
    void StateSelectCanonFailEnd() {}

    float InputTmie = 2.5f;  ///< Seconds of the hold.
    float OutOfControl = 0.13f;
    float OutOfControl_Fail = 0.2f;
    float ShotForce = 20;
    float ShotForce_Fail = 20;
    float SuccessDir = 1;
    SoundName start, select, loop, end, fail;
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    float waitShot = 0;
    float waitShotTarget = 0;
    bool audioPlayed = false;
    int selectCanonID = 0;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;

private:
    Vec3 launch(float force) const { return -(object().rotation() * kUp) * force; }
};

}  // namespace kelvane
