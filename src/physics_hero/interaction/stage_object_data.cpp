/*
 * Binds the tuning values of pads and springs to the names by which a `Type` knows them; the
 * descriptions hold no state and do nothing to the hero themselves.
 */
#include "physics_hero/interaction/speed_pad_data.h"
#include "physics_hero/interaction/spring_proprieties.h"

namespace roller {

void SpeedPadData::describe(Type<SpeedPadData>& type) {
    type.field("Speed", &SpeedPadData::Speed);
    type.field("LockToDirection", &SpeedPadData::LockToDirection);
    type.field("Snap", &SpeedPadData::Snap);
    type.field("isDashRing", &SpeedPadData::isDashRing);
    type.field("LockControl", &SpeedPadData::LockControl);
    type.field("LockControlTime", &SpeedPadData::LockControlTime);
    type.field("AffectCamera", &SpeedPadData::AffectCamera);
}

// `anim` is not registered, as `onStart` takes it from the spring's own object.
void Spring_Proprieties::describe(Type<Spring_Proprieties>& type) {
    type.field("SpringForce", &Spring_Proprieties::SpringForce);
    type.field("IsAdditive", &Spring_Proprieties::IsAdditive);
    type.field("LockControl", &Spring_Proprieties::LockControl);
    type.field("LockTime", &Spring_Proprieties::LockTime);
}

}  // namespace roller
