#pragma once

#include "physics_hero/common.h"

namespace roller {

/// Follows the pointer on a screen of the rolling hero: the name of the object that was tapped this frame (pressed
/// and let go on the same one), else empty.
class ScreenTaps {
public:
    std::string read(const Ref<Camera>& camera = {});

private:
    std::string pressed_;
};

/// Moves a full-screen fade towards black (`alpha` 1) or clear (0) at `rate`, by this frame's share.
void fadeTowards(Sprite& fade, float alpha, float rate);

}  // namespace roller
