#pragma once

#include <gmock/gmock.h>

#include "kelvane/core/spline/bezier_path.h"
#include "kelvane/core/spline/bezier_spline_collider.h"
#include "kelvane/core/spline/dual_bezier_spline_collider.h"
#include "kelvane/core/spline/spline_sensor.h"
#include "support/test_game.h"

namespace kelvane {

/// Splines, paths and their colliders in a scene that runs without drawing.
struct SplineScene {
    explicit SplineScene(std::string_view objects) {
        game.load(objects);
        game.frames();
    }

    template <class... Extra>
    static platform::Registry registry() {
        return registryOf<BezierSpline, DualBezierSpline, BezierPath, SplineSensor, BezierSplineCollider,
                          DualBezierSplineCollider, Extra...>();
    }

    TestGame game{registry()};
};

/// A straight spline of one segment from `from` to `to`, with its handles at the thirds.
inline std::string straight(Vec3 from, Vec3 to) {
    const Vec3 a = from + (to - from) / 3.0f;
    const Vec3 b = from + (to - from) * (2.0f / 3.0f);
    return fmt::format("{} {} {}  {} {} {}  {} {} {}, {} {} {}  {} {} {}  {} {} {}", from.x, from.y, from.z, from.x,
                       from.y, from.z, a.x, a.y, a.z, to.x, to.y, to.z, b.x, b.y, b.z, to.x, to.y, to.z);
}

MATCHER_P(Near, expected, "") {
    return glm::length(arg - expected) < 1e-4f;
}

}  // namespace kelvane
