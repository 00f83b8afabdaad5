#pragma once

#include <string_view>
#include <vector>

#include "physics_hero/common.h"

namespace roller {

/// The hero's drawn model as the actions see it: an animator whose parameters are game state, the body's meshes and
/// the ball that stands in for them while the hero rolls or charges. The characters' models come with an animator;
/// a hero drawn as a bare ball has none, and the parameters then go nowhere.
struct HeroModel {
    Ref<Animator> animator;
    std::vector<Ref<Renderer>> body;
    Ref<Renderer> ball;
    Ref<Object> transform;  ///< The model's own object, where it is not the animator's.

    void set(std::string_view parameter, float value) const {
        if (animator) animator->setFloat(parameter, value);
    }
    void setInt(std::string_view parameter, int value) const {
        if (animator) animator->setInt(parameter, value);
    }
    void setBool(std::string_view parameter, bool value) const {
        if (animator) animator->setBool(parameter, value);
    }

    /// The ball in place of the body, or the reverse.
    void showBall(bool ball) const;

    /// The object that turns to face the run, if any.
    Object* skin() const {
        if (transform) return transform.get();
        return animator ? &animator->object() : nullptr;
    }

    /// Turns the model towards `target` by `share` of the way.
    void turnTowards(Quat target, float share) const;
};

class ActionManager;

/// Leaves the trails under `container` behind in the world, where they fade and are then removed.
void leaveTrailsBehind(Behaviour& owner, Object& container);

/// Starts the homing attack when the finder has a target, or else the air dash for a hero that may dash and has no
/// landing dash, if the homing attack is available on both sides. Tells whether it started either.
bool startHomingOrAirDash(ActionManager& actions, bool mayAirDash);

/// Starts the line dash when "Y" went down and the line-dash finder has a ring.
void startLineDashOnY(ActionManager& actions);

/// Whether jump went down this frame: the pad's "A" or the on-screen "Jump", which the keys feed too.
bool jumpPressed();
bool jumpHeld();

}  // namespace roller
