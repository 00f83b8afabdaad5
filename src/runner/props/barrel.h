#pragma once

#include "runner/assembly/reusable.h"
#include "runner/common.h"

namespace runner {

/// A barrel on the track: bursts when the hero touches it and counts towards the barrel mission. One with "TNT" in its
/// name only explodes, as often as it is touched.
class BarrelExplode : public Behaviour, public Reusable {
public:
    static void describe(Type<BarrelExplode>& type);

    /// "Renew the barrel": makes a broken one whole again.
    void ObnoviBure();
    void restore() override { ObnoviBure(); }

private:
    void onCreate() override { anim = child(0).get<Animator>(); }
    void onTriggerEnter(Collider2D& other) override;

    Ref<Particles> eksplozija1, eksplozija2, eksplozija3, eksplozija4;  ///< The explosion.
    Ref<Animator> anim;
    bool razbijenoBure = false;  ///< Broken.
};

}  // namespace runner
