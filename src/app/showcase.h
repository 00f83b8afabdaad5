#pragma once

#include "platform/platform.h"

namespace app {

/// The button of the scene that shows what the platform can draw: a tap starts a dance and counts it.
class Showcase : public platform::Behaviour {
public:
    static void describe(platform::Type<Showcase>& type);

private:
    void onUpdate() override;

    platform::Ref<platform::Animator> dancer;
    platform::Ref<platform::Particles> confetti;
    platform::Ref<platform::TextLabel> counter;
    int dances = 0;
};

}  // namespace app
