/*
 * Samples pairs of edge points into one zigzag of vertices, left on even indices and right on odd
 * ones, and indexes it as triangles. corners() unrolls those indices into a plain list.
 */
#include "kelvane/core/spline/spline_strip.h"

namespace kelvane {

SplineStrip SplineStrip::along(const std::function<std::pair<Vec3, Vec3>(float t)>& edges, int iterations,
                               const Object& space, std::string name) {
    SplineStrip strip;
    strip.name = std::move(name);
    // Zero iterations would make t 0 / 0 in the loop.
    iterations = std::max(iterations, 1);
    const Mat4 toLocal = glm::inverse(space.matrix());
    for (int k = 0; k <= iterations; ++k) {
        const auto [left, right] = edges(static_cast<float>(k) / static_cast<float>(iterations));
        strip.vertices.push_back(transformPoint(toLocal, left));
        strip.vertices.push_back(transformPoint(toLocal, right));
    }
    // Each triangle takes the next vertex; every second one is listed the other way round, so that all face up.
    const auto count = static_cast<std::uint32_t>(strip.vertices.size());
    // Two iterations give six vertices and four triangles: (0, 1, 2), (2, 1, 3), (2, 3, 4) and (4,
    // 3, 5).
    for (std::uint32_t j = 0; j + 2 < count; ++j) {
        if (j % 2 == 0) {
            strip.indices.insert(strip.indices.end(), {j, j + 1, j + 2});
        } else {
            strip.indices.insert(strip.indices.end(), {j + 1, j, j + 2});
        }
    }
    return strip;
}

std::vector<Vec3> SplineStrip::corners() const {
    std::vector<Vec3> corners;
    corners.reserve(indices.size());
    for (const std::uint32_t index : indices) corners.push_back(vertices[index]);
    return corners;
}

}  // namespace kelvane
