#pragma once

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// A handle on a cable: while active it hangs `length` below the reel; a hero who grabs it is reeled up at
/// `upSpeedMax` and thrown mostly upward at the top. An inactive reel keeps its handle up.
class UpReel : public KelvaneObject {
public:
    static void describe(Type<UpReel>& type);

    void StateUpReel();
    void StateUpReelStart();
    void StateUpReelEnd();

    float impulseVelocity = 18;
    float length = 8;
    float outOfControl = 0;
    float upSpeedMax = 50;
    Ref<Object> handle;
    Ref<Object> wire;  ///< The cable, stretched in y between reel and handle.
    SoundName start, loop;
    Vec3 startPosition{0};   ///< The low point.
    Vec3 endPosition{0};     ///< The high point: the reel itself.
    Vec3 targetPosition{0};  ///< Where the handle heads this frame.
    bool pullUp = false;
    Ref<SphereCollider> sphereCollider;
    Ref<AudioSource> audioSource;
    Vec3 playerOffset{0, -1.08f, 0.02f};
    float wireLength = 1;  ///< Of the cable's mesh at scale 1.
    float wireGap = 0.5f;  ///< Between the cable's end and the handle's origin.

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;

private:
    Ref<Object> heroParent_;  ///< Where the hero belongs when it does not hang from the handle.
};

}  // namespace kelvane
