/*
 * Joins two splines into one strip: points are blended between the rails at the same t, tangents
 * are averaged, and the binormal runs from rail to rail, so the frame banks with the strip. At
 * creation, rails that are still unset are looked up among the child objects. The searches sample
 * the centre line, so they give one t that serves both rails and any lateral position.
 */
#include "kelvane/core/spline/dual_bezier_spline.h"

namespace kelvane {
namespace {

constexpr float kCoarseStep = 0.2f;
constexpr float kCentre = 0.5f;

}  // namespace

void DualBezierSpline::describe(Type<DualBezierSpline>& type) {
    type.field("left", &DualBezierSpline::left);
    type.field("right", &DualBezierSpline::right);
    type.field("drawDirections", &DualBezierSpline::drawDirections);
    type.field("drawPrecision", &DualBezierSpline::drawPrecision);
}

void DualBezierSpline::onCreate() {
    const auto railOf = [this](std::string_view name) -> Ref<BezierSpline> {
        const Ref<Object> child = object().tryChild(name);
        Ref<BezierSpline> rail = child ? child->tryGet<BezierSpline>() : nullptr;
        // Reached both when the child is missing and when it has no spline. The rail then stays
        // null, `usable()` is false, and the queries return their fallbacks.
        if (!rail) logWarning("{}: Can't find {} bezier spline.", object().path(), name);
        return rail;
    };
    if (!left) left = railOf("left");
    if (!right) right = railOf("right");
}

Vec3 DualBezierSpline::GetPoint(float t, float l) const {
    if (!usable()) return object().position();
    const Vec3 onLeft = left->GetPoint(t);
    // With rails 4 units apart, l = 0.25 gives a point 1 unit from the left one.
    return onLeft + clamp01(l) * (right->GetPoint(t) - onLeft);
}

Vec3 DualBezierSpline::GetTangent(float t) const {
    if (!usable()) return Vec3(0);
    // The rails' tangents are already normalised, so both count equally, even where one rail is
    // longer and its velocity higher.
    return normalized((left->GetTangent(t) + right->GetTangent(t)) / 2.0f);
}

Vec3 DualBezierSpline::GetBinormal(float t) const {
    // Does not use world up, unlike a single spline's binormal. Without usable rails both points
    // are the object's position, and the difference is zero.
    return normalized(GetPoint(t, 1) - GetPoint(t, 0));
}

Vec3 DualBezierSpline::GetNormal(float t) const {
    return normalized(glm::cross(GetTangent(t), GetBinormal(t)));
}

BezierKnot DualBezierSpline::GetKnot(float t, float b) const {
    const Vec3 tangent = GetTangent(t);
    const Vec3 binormal = GetBinormal(t);
    // `b` moves only the point: the three directions are the same across the whole width at a
    // given t.
    return {GetPoint(t, b), tangent, binormal, normalized(glm::cross(tangent, binormal))};
}

ClosestSearch::Distance DualBezierSpline::distanceTo(Vec3 position) const {
    return [this, position](float t) {
        const Vec3 offset = GetPoint(t, kCentre) - position;
        return glm::dot(offset, offset);
    };
}

float DualBezierSpline::ClosestPoint(Vec3 position, float precision) {
    if (!usable() || !(precision > 0)) return 0;
    return search_.ClosestPoint(distanceTo(position), precision);
}

float DualBezierSpline::ClosestPointFast(Vec3 position) {
    // No precision to check here, since the step is a constant above 0.
    if (!usable()) return 0;
    return search_.ClosestPointFast(distanceTo(position), kCoarseStep);
}

float DualBezierSpline::CalculateClosest(Vec3 position, float current, float lastPrecision, float precision) {
    if (!usable() || !(precision > 0)) return 0;
    return search_.CalculateClosest(distanceTo(position), current, lastPrecision, precision);
}

}  // namespace kelvane
