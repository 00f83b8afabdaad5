#pragma once

#include "physics_hero/common.h"

namespace roller {

/// One of the hero's numbered actions, a component of the hero's object. The action manager keeps exactly one of them
/// enabled; the motor runs beneath whichever it is.
class HeroAction : public Behaviour {
public:
    static void describe(Type<HeroAction>& /*type*/) {}

    /// Its number among the hero's actions.
    virtual int number() const = 0;

    /// What the action does as it begins, called by whoever starts it.
    virtual void InitialEvents() {}

    /// Called whenever the manager disables the action, to drop what it was in the middle of.
    virtual void onActionDisabled() {}
};

}  // namespace roller
