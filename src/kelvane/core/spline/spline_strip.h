#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/spline/common.h"

namespace kelvane {

/// The flat strip along a spline that a rail's or a path's collider is made of: a left and a right vertex at each of
/// `iterations` + 1 even steps of t, and the triangles between them, each anticlockwise as seen from above.
struct SplineStrip {
    /// `edges(t)` gives the left and right world points at t; the vertices are kept in `space`'s own space.
    /// Fewer than one iteration counts as one.
    static SplineStrip along(const std::function<std::pair<Vec3, Vec3>(float t)>& edges, int iterations,
                             const Object& space, std::string name);

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    /// Three corners a triangle, as a mesh collider takes them.
    std::vector<Vec3> corners() const;

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace kelvane
