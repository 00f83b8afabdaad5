#pragma once

#include "physics_hero/common.h"

namespace roller {

/// The rings that the rolling hero holds, on a counter of the on-screen controls; it shakes when the count changes.
class RingCounter : public Behaviour {
public:
    static void describe(Type<RingCounter>& type);

    Ref<TextLabel> label;
    Ref<ClipPlayer> shake;

private:
    void onUpdate() override;

    int shown = -1;
};

}  // namespace roller
