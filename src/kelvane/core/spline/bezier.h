#pragma once

#include <string_view>

#include "kelvane/core/spline/common.h"

namespace kelvane {

/// How a control point's two handles move together while it is edited; evaluation ignores it.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

/// One point of a spline with its handles, all positions in the spline object's own space: `invec` is the handle
/// before the point and `outvec` the one after it.
struct BezierControlPoint {
    BezierControlPoint() = default;
    BezierControlPoint(Vec3 point, Vec3 invec, Vec3 outvec, BezierControlPointMode mode = BezierControlPointMode::Free)
        : bezierControlPointMode(mode), point(point), invec(invec), outvec(outvec) {}

    BezierControlPointMode bezierControlPointMode = BezierControlPointMode::Free;
    Vec3 point{0};
    Vec3 invec{0};
    Vec3 outvec{0};
};

/// In a scene: "x y z  ix iy iz  ox oy oz", the point and its two handles, with the mode's number (0 free, 1 aligned,
/// 2 mirrored) as an optional tenth.
void parseValue(std::string_view text, BezierControlPoint& value);

/// A frame on a spline. The binormal points to the right of the direction of travel, the normal up.
struct BezierKnot {
    Vec3 point{0};
    Vec3 tangent{0};
    Vec3 binormal{0};
    Vec3 normal{0};
};

/// Quadratic and cubic curves on plain vectors.
namespace Bezier {

/// `t` is clamped to [0, 1].
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);

/// `t` is taken as it is.
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);

/// `t` is clamped to [0, 1].
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace Bezier

}  // namespace kelvane
