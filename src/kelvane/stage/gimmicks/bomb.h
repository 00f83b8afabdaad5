#pragma once

#include "kelvane/stage/hazards/damage_object.h"

namespace kelvane {

/// A bomb that hurts the hero on contact while active, and explodes after `timeToExplode` seconds (never, at zero or
/// less) or when told to, leaving its explosion, and a splash as well on water.
class Bomb : public DamageObject {
public:
    static void describe(Type<Bomb>& type);

    /// Now.
    void Explode();
    /// After `delay` seconds of game time.
    void Explode(float delay) { startRoutine(DestroyDelayed(delay)); }
    Routine DestroyDelayed(float delay);

    float BlastPower = 15;
    float ThresholdStumble = 30;
    float timeToExplode = -1;
    Ref<Object> explosion;    ///< Effect template.
    Ref<Object> waterSplash;  ///< Effect template.
    bool isOnWater = false;

protected:
    void onStart() override;

private:
    bool exploded_ = false;
};

}  // namespace kelvane
