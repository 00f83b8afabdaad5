/*
 * Turns one t over the whole spline into a cubic segment and its local parameter, evaluates that
 * in the object's space and takes the result to world space with the object's matrix. Tangent,
 * binormal, normal and knot are all derived from the velocity and position found this way. The
 * closest-point searches sample the world position through a distance function and overwrite the
 * one `search_` they share, which the const queries leave alone.
 */
#include "kelvane/core/spline/bezier_spline.h"

namespace kelvane {
namespace {

constexpr float kCoarseStep = 0.1f;

}  // namespace

void BezierSpline::describe(Type<BezierSpline>& type) {
    type.field("bezierControlPoints", &BezierSpline::bezierControlPoints);
    type.field("alwaysDrawSpline", &BezierSpline::alwaysDrawSpline);
    type.field("drawDirections", &BezierSpline::drawDirections);
    type.field("drawPrecision", &BezierSpline::drawPrecision);
}

// Needs at least two points, which its callers check with `usable()`. With 4 points and t = 0.5, s
// is 1.5, which gives segment 1 at u = 0.5.
BezierSpline::Segment BezierSpline::segmentAt(float t) const {
    const auto& points = bezierControlPoints;
    const int count = static_cast<int>(points.size());
    // The end of the last segment, for t from 1 on. The division below would give i = count - 1
    // there, and `points[i + 1]` would lie past the end.
    int i = count - 2;
    float u = 1;
    if (t < 1) {
        const float s = clamp01(t) * static_cast<float>(count - 1);
        i = static_cast<int>(s);
        u = s - static_cast<float>(i);
    }
    return {points[i].point, points[i].outvec, points[i + 1].invec, points[i + 1].point, u};
}

Vec3 BezierSpline::GetPoint(float t) const {
    const Mat4& toWorld = object().matrix();
    if (!usable()) {
        return bezierControlPoints.empty() ? object().position()
                                           : transformPoint(toWorld, bezierControlPoints[0].point);
    }
    const Segment segment = segmentAt(t);
    return transformPoint(toWorld, Bezier::GetPoint(segment.p0, segment.p1, segment.p2, segment.p3, segment.u));
}

Vec3 BezierSpline::GetVelocity(float t) const {
    if (!usable()) return Vec3(0);
    const Segment segment = segmentAt(t);
    // Taken by the segment's u, not by t: on a spline of 3 segments it is a third of the change
    // per unit of t. Its direction is the same for both.
    const Vec3 derivative = Bezier::GetFirstDerivative(segment.p0, segment.p1, segment.p2, segment.p3, segment.u);
    return glm::mat3(object().matrix()) * derivative;
}

Vec3 BezierSpline::GetTangent(float t) const {
    return normalized(GetVelocity(t));
}

Vec3 BezierSpline::GetBinormal(float t) const {
    return glm::cross(kUp, GetTangent(t));
}

Vec3 BezierSpline::GetNormal(float t) const {
    const Vec3 tangent = GetTangent(t);
    return normalized(glm::cross(tangent, glm::cross(kUp, tangent)));
}

BezierKnot BezierSpline::GetKnot(float t) const {
    const Vec3 tangent = GetTangent(t);
    // The same frame as `GetBinormal` and `GetNormal` give, with the tangent evaluated once for
    // both. A level tangent along z gives a binormal along x and a normal along y.
    const Vec3 binormal = glm::cross(kUp, tangent);
    return {GetPoint(t), tangent, binormal, normalized(glm::cross(tangent, binormal))};
}

ClosestSearch::Distance BezierSpline::distanceTo(Vec3 position) const {
    return [this, position](float t) {
        const Vec3 offset = GetPoint(t) - position;
        // The squared distance is smallest at the same t as the distance itself, and spares a root
        // for each sample.
        return glm::dot(offset, offset);
    };
}

float BezierSpline::ClosestPoint(Vec3 position, float precision) {
    // Written as a negated comparison so that a NaN is turned away along with 0 and negative
    // steps.
    if (!usable() || !(precision > 0)) return 0;
    return search_.ClosestPoint(distanceTo(position), precision);
}

float BezierSpline::ClosestPointFast(Vec3 position) {
    if (!usable()) return 0;
    return search_.ClosestPointFast(distanceTo(position), kCoarseStep);
}

float BezierSpline::CalculateClosest(Vec3 position, float current, float lastPrecision, float precision) {
    if (!usable() || !(precision > 0)) return 0;
    return search_.CalculateClosest(distanceTo(position), current, lastPrecision, precision);
}

}  // namespace kelvane
