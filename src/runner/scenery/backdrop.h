#pragma once

#include "runner/common.h"

namespace runner {

/// Keeps a scenery's sky and layers behind the main camera, scaled to fill its view.
class Backdrop : public Behaviour {
public:
    static void describe(Type<Backdrop>& type);

private:
    void onLateUpdate() override;
};

/// A picture that repeats sideways inside the backdrop and seems far away, because it follows only a little of the
/// camera's travel.
class ParallaxStrip : public Behaviour {
public:
    static void describe(Type<ParallaxStrip>& type);

private:
    void onCreate() override;
    void onLateUpdate() override;

    float period = 1;  ///< The width of one repeat.
    float drift = 0;   ///< The share of the camera's travel by which the strip slides back.
    float sink = 0;    ///< The share of the camera's climb by which it sinks.
    Vec3 home{0};
};

/// Swaps the picture behind the level for the one that "TempBgd" holds.
class ChangeWorldBgd : public Behaviour {
public:
    static void describe(Type<ChangeWorldBgd>& type);

    void ChangeBgd();
};

}  // namespace runner
