#pragma once

#include "frontend/menus/common.h"

namespace menus {

/// What two moving fingers did in this frame.
struct Pinch {
    /// Nothing unless exactly two fingers are down and both have moved.
    static std::optional<Pinch> current() {
        const std::vector<Touch>& touches = input().touches();
        const auto moves = [](const Touch& touch) { return touch.phase == Touch::Phase::Moved; };
        if (touches.size() != 2 || !std::ranges::all_of(touches, moves)) return std::nullopt;

        const auto speed = [](const Touch& touch) { return glm::length(touch.movement) / touch.deltaTime; };
        const Vec2 curDist = touches[0].position - touches[1].position;
        const Vec2 prevDist = curDist - touches[0].movement + touches[1].movement;
        const auto [slower, faster] = std::minmax({speed(touches[0]), speed(touches[1])});
        return Pinch{glm::length(curDist) - glm::length(prevDist), slower, faster};
    }

    float touchDelta = 0;   ///< Pixels by which the fingers have parted; negative as they close.
    float slowerSpeed = 0;  ///< Pixels a second.
    float fasterSpeed = 0;
};

}  // namespace menus
