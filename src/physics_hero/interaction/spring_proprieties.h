#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A spring, which throws the hero along its up direction from its first child, or a bumper, which throws it away
/// from its centre.
class Spring_Proprieties : public Behaviour {
public:
    static void describe(Type<Spring_Proprieties>& type);

    float SpringForce = 0;
    bool IsAdditive = false;  ///< Adds to the hero's velocity instead of replacing it.
    Ref<Animator> anim;       ///< The spring's own, taken on its first frame.
    bool LockControl = false;
    float LockTime = 60;  ///< Frames.

private:
    void onStart() override { anim = object().tryGet<Animator>(); }
};

}  // namespace roller
