#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// On the hero: scatters the rings that a blow takes, as collectable copies of `ringLost`, in a ring of pushes.
class LostRing : public Behaviour {
public:
    static void describe(Type<LostRing>& type);

    void StateHurtStart() { scatter(); }
    void GrindDamage() { scatter(); }

    Ref<Object> ringLost;  ///< Carries a body and the lost ring's pick-up.
    float ringSpreadForce = 1000;

private:
    void scatter();
};

}  // namespace kelvane
