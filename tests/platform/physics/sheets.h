#pragma once

#include <functional>
#include <numbers>
#include <vector>

#include "platform/platform.h"

/// Triangles between rows of points, each listed anticlockwise as seen from the side towards `walkedSide`.
inline std::vector<platform::Vec3> sheet(const std::vector<std::vector<platform::Vec3>>& rows,
                                         const std::function<platform::Vec3(platform::Vec3)>& walkedSide) {
    using platform::Vec3;
    std::vector<Vec3> corners;
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
        // Anticlockwise from a side in this left-handed world: (c - a) x (b - a) points at it.
        const bool facing = glm::dot(glm::cross(c - a, b - a), walkedSide((a + b + c) / 3.0f)) > 0;
        corners.insert(corners.end(), {a, facing ? b : c, facing ? c : b});
    };
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t i = 0; i + 1 < rows[row].size(); ++i) {
            add(rows[row][i], rows[row + 1][i], rows[row][i + 1]);
            add(rows[row][i + 1], rows[row + 1][i], rows[row + 1][i + 1]);
        }
    }
    return corners;
}

/// Flat ground of squares from `near` to `far` along z, `width` across, at height 0.
inline std::vector<platform::Vec3> floorOf(float fromX, float toX, float near, float far, float square = 1) {
    std::vector<std::vector<platform::Vec3>> rows;
    for (float z = near; z <= far + 1e-3f; z += square) {
        rows.push_back({});
        for (float x = fromX; x <= toX + 1e-3f; x += square) rows.back().emplace_back(x, 0, z);
    }
    return sheet(rows, [](platform::Vec3) { return platform::kUp; });
}

/// A loop of this radius standing on z = 0, walked on inside, that drifts `drift` along x over its turn.
inline std::vector<platform::Vec3> loopOf(float radius, float width, float drift, int segments = 96) {
    using platform::Vec3;
    std::vector<std::vector<Vec3>> rows;
    for (int i = 0; i <= segments; ++i) {
        const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const float x = drift * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 at(0, radius - radius * std::cos(turn), radius * std::sin(turn));
        rows.push_back({at + Vec3(x - width / 2, 0, 0), at + Vec3(x + width / 2, 0, 0)});
    }
    return sheet(rows, [radius](Vec3 point) { return Vec3(0, radius, 0) - Vec3(0, point.y, point.z); });
}

/// A channel along z whose floor is half a circle of this radius around the line x = 0, y = radius.
inline std::vector<platform::Vec3> halfPipeOf(float radius, float near, float far, int segments = 32) {
    using platform::Vec3;
    std::vector<std::vector<Vec3>> rows;
    for (float z = near; z <= far + 1e-3f; z += 2) {
        rows.push_back({});
        for (int i = 0; i <= segments; ++i) {
            const float turn =
                std::numbers::pi_v<float> * (static_cast<float>(i) / static_cast<float>(segments) - 0.5f);
            rows.back().emplace_back(radius * std::sin(turn), radius - radius * std::cos(turn), z);
        }
    }
    return sheet(rows, [radius](Vec3 point) { return Vec3(0, radius, 0) - Vec3(point.x, point.y, 0); });
}
