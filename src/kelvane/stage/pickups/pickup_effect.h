#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// On a copied effect (a ring's sparkle, an explosion): it plays by itself and goes after `lifetime` seconds.
class PickupEffect : public Behaviour {
public:
    static void describe(Type<PickupEffect>& type) { type.field("lifetime", &PickupEffect::lifetime); }

    float lifetime = 2;  ///< Seconds of game time.

private:
    void onStart() override {
        callLater(lifetime, [this] { object().destroy(); });
    }
};

}  // namespace kelvane
