#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A speed pad on the ground or a dash ring in the air: what touching it does to the hero.
class SpeedPadData : public Behaviour {
public:
    static void describe(Type<SpeedPadData>& type);

    float Speed = 0;               ///< Added along the pad's forward direction.
    bool LockToDirection = false;  ///< Clears the hero's velocity first.
    bool Snap = false;             ///< Puts the hero on the pad.
    bool isDashRing = false;       ///< Hands the hero back to the regular action, airborne.
    bool LockControl = false;
    float LockControlTime = 0.5f;
    bool AffectCamera = true;  ///< Turns the camera along the pad.
};

}  // namespace roller
