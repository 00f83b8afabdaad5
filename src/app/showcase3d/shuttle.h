#pragma once

#include "platform/platform.h"

namespace app {

/// Swings a kinematic body to and fro about where it was placed, by its velocity in the fixed steps, so that what
/// stands on it rides along smoothly.
class Shuttle : public platform::Behaviour {
public:
    static void describe(platform::Type<Shuttle>& type);

private:
    void onStart() override;
    void onFixedUpdate() override;

    platform::Vec3 travel{0};  ///< From the middle to either end.
    float period = 8;          ///< Seconds there and back.
    platform::Ref<platform::Body3D> body;

    platform::Vec3 middle_{0};
    float time_ = 0;
};

}  // namespace app
