#pragma once

#include "physics_hero/common.h"

namespace roller {

/// The rings that the rolling hero holds, on a counter of the on-screen controls; it shakes when the count changes.
/// On the main road it stands in for the level's coin counter, which his rings leave at 0, and hides that one.
class RingCounter : public Behaviour {
public:
    static void describe(Type<RingCounter>& type);

    Ref<TextLabel> label;
    Ref<ClipPlayer> shake;
    std::string covers;  ///< The path of the counter that it hides, if the scene has one.

private:
    void onStart() override;
    void onUpdate() override;

    int shown = -1;
};

}  // namespace roller
