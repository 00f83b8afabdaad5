#pragma once

#include "frontend/menus/common.h"

namespace menus {

// Viewport points.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopMiddle{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// Puts the object of that name on a point of the main camera's view, at the world's `z`.
inline Object& dock(std::string_view name, Vec2 point, float z) {
    Object& docked = find(name);
    docked.setPosition({Vec2(Camera::main().viewportToWorld({point, 0})), z});
    return docked;
}

}  // namespace menus
