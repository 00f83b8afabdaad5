#pragma once

#include "physics_hero/common.h"

namespace roller {

/// The stage-complete screen: after `End` seconds its animator is told to play its way out, and 2.3 seconds later
/// the screen gives way to the next of the hero's scenes, the stage select unless the scene says otherwise.
class StageConpleteControl : public Behaviour {
public:
    static void describe(Type<StageConpleteControl>& type);

    float End = 3;
    float counter = 0;
    int LevelToGoNext = 2;
    Ref<Animator> Anim;

    static constexpr float kLeaveAfter = 2.3f;  ///< Seconds past `End`.

private:
    void onUpdate() override;
};

}  // namespace roller
