#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// Keeps the camera behind and above the hero, turning after its heading, and looking at a point just over it. A plain
/// stand-in for courses that have no camera rig.
class HeroFollowCamera : public Behaviour {
public:
    static void describe(Type<HeroFollowCamera>& type);

    Ref<Object> target;
    float distance = 7;   ///< Behind the target.
    float height = 2.5f;  ///< Over its feet.
    float lookHeight = 1;
    float turnRate = 4;  ///< How fast it swings round after the heading and follows the height, a second.

private:
    void onStart() override;
    void onLateUpdate() override;
    void place(float blend);

    Vec3 heading_ = kForward;
    float ground_ = 0;  ///< The height that it follows.
};

}  // namespace kelvane
