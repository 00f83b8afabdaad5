/*
 * Blows the bomb up once, whether a countdown or a direct call asks for it: both end in
 * `Explode()`, where `exploded_` lets the first request through and turns later ones away.
 */
#include "kelvane/stage/gimmicks/bomb.h"

namespace kelvane {

namespace {

constexpr Vec3 kSplashDrop{0, 0.5f, 0};

}  // namespace

void Bomb::describe(Type<Bomb>& type) {
    DamageObject::describe(type);
    type.field("BlastPower", &Bomb::BlastPower);
    type.field("ThresholdStumble", &Bomb::ThresholdStumble);
    type.field("timeToExplode", &Bomb::timeToExplode);
    type.field("explosion", &Bomb::explosion);
    type.field("waterSplash", &Bomb::waterSplash);
    type.field("isOnWater", &Bomb::isOnWater);
    // `Explode` is overloaded, so the casts pick the version, and the delayed one needs a name of
    // its own.
    type.operation("Explode", static_cast<void (Bomb::*)()>(&Bomb::Explode));
    type.operation("ExplodeAfter", static_cast<void (Bomb::*)(float)>(&Bomb::Explode));
}

void Bomb::onStart() {
    if (timeToExplode > 0) startRoutine(DestroyDelayed(timeToExplode));
}

Routine Bomb::DestroyDelayed(float delay) {
    co_await seconds(delay);
    Explode();
}

void Bomb::Explode() {
    // A second request finds the bomb gone already.
    if (exploded_) return;
    exploded_ = true;
    object().destroy();
    const Vec3 at = object().position();
    const Quat turn = object().rotation();
    if (explosion) copyObject(*explosion, at, turn).setActive(true);
    // The splash comes in addition to the explosion, half a unit lower: a bomb at height 3
    // splashes at 2.5.
    if (isOnWater && waterSplash) copyObject(*waterSplash, at - kSplashDrop, turn).setActive(true);
}

}  // namespace kelvane
