/*
 * Reads a control point from scene text and evaluates single quadratic and cubic curves. The curve
 * functions hold no state and work in whatever space their points are given in, so a spline of
 * several segments has to pick the segment and its local parameter first.
 */
#include "kelvane/core/spline/bezier.h"

namespace kelvane {

void parseValue(std::string_view text, BezierControlPoint& value) {
    const std::vector<float> numbers = parseNumbers(text, 9, 10);
    value.point = {numbers[0], numbers[1], numbers[2]};
    value.invec = {numbers[3], numbers[4], numbers[5]};
    value.outvec = {numbers[6], numbers[7], numbers[8]};
    value.bezierControlPointMode = BezierControlPointMode::Free;
    if (numbers.size() == 10) {
        const float mode = numbers[9];
        // Tested as a float before the cast, so 1.5 is refused rather than cut to 1. The accepted
        // numbers follow the enum's order: 2 gives Mirrored.
        if (mode != 0 && mode != 1 && mode != 2)
            throw std::runtime_error(fmt::format("\"{}\" is no control point mode: give 0, 1 or 2", mode));
        value.bezierControlPointMode = static_cast<BezierControlPointMode>(static_cast<int>(mode));
    }
}

namespace Bezier {

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = clamp01(t);
    const float rest = 1 - t;
    // The weights add up to 1 for every t: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = clamp01(t);
    const float rest = 1 - t;
    return rest * rest * rest * p0 + 3 * rest * rest * t * p1 + 3 * rest * t * t * p2 + t * t * t * p3;
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = clamp01(t);
    const float rest = 1 - t;
    return 3 * rest * rest * (p1 - p0) + 6 * rest * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

}  // namespace Bezier

}  // namespace kelvane
