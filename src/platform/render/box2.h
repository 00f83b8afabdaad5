#pragma once

#include <limits>

#include "platform/math/math.h"

namespace platform {

/// An upright rectangle. It starts empty and overlaps nothing until it includes a point.
struct Box2 {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    void include(Vec2 point) { include(Box2{point, point}); }
    void include(const Box2& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool empty() const { return min.x > max.x || min.y > max.y; }
    Vec2 size() const { return empty() ? Vec2(0) : max - min; }
    float area() const { return size().x * size().y; }

    bool overlaps(const Box2& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Box2 clippedTo(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Everything that a camera sees, in clip space.
inline const Box2 kWholeScreen{{-1, -1}, {1, 1}};

}  // namespace platform
