#pragma once

#include "kelvane/core/hero/hero_form.h"

namespace kelvane {

class Zandor;

/// The hero's golden form: a second hero object, inactive until the change. It starts its state machine only once a
/// stage is being played, and while `flying` it keeps itself in `StateFly`. Its fixed steps run no physics states.
class SuperZandor : public HeroForm {
public:
    static void describe(Type<SuperZandor>& type);

    void StateFly() {}
    void StateFlyStart();
    /// Sets `flying`, for a scene whose event list sends the form up to meet the villain.
    void TakeFlight() { flying = true; }

    Ref<Zandor> zandor;  ///< The normal form.
    bool flying = false;
    Ref<Object> gorvath;  ///< The villain, found as the flight starts.
    SoundName change;     ///< Played as the form appears.

private:
    void onEnable() override;
    void onUpdate() override;
    void onFixedUpdate() override;
};

}  // namespace kelvane
