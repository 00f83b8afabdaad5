#pragma once

#include <optional>
#include <vector>

#include "platform/physics2d/collider2d.h"

/// Questions to the 2D world. They see triggers too, and every move or switch made so far.
namespace platform {

struct Hit2D {
    Ref<Collider2D> collider;
    Vec2 point{0};
    Vec2 normal{0};
};

/// The first collider on the line. One that the line starts inside is hit at `from`, with the normal against the line.
std::optional<Hit2D> linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::all());

/// The colliders that reach into the circle, oldest first.
std::vector<Ref<Collider2D>> overlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::all());

}  // namespace platform
