#pragma once

#include "kelvane/core/hero/kelvane_object.h"
#include "kelvane/core/spline/bezier_path.h"

namespace kelvane {

/// A rocket that the hero grabs and that drags it along `bezierPath`, speeding it up to 40, until nearly its end.
class Rocket : public KelvaneObject {
public:
    static void describe(Type<Rocket>& type);

    void StateRocket();
    void StateRocketPhysics();
    void StateRocketStart();
    void StateRocketEnd();

    static constexpr float kTopSpeed = 40;
    static constexpr float kThrust = 40;      ///< Units a second squared, below the top speed.
    static constexpr float kLetGoAt = 0.99f;  ///< Of the path.

    Ref<BezierPath> bezierPath;
    SoundName sound;  ///< Its roar, played on its own source as the hero grabs it.

protected:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;

private:
    /// The hero that just let go, which the rocket in its hands does not grab again until the two are apart.
    Ref<Object> letGo_;
};

}  // namespace kelvane
