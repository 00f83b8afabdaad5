#pragma once

#include "kelvane/core/spline/bezier_spline.h"

namespace kelvane {

/// Two parallel splines that bound a strip, a dash or quick-step track, with a lateral position between them: 0 on
/// the left rail, 1 on the right. The rails' control points correspond one to one. Searches run on the centre line.
class DualBezierSpline : public Behaviour {
public:
    static void describe(Type<DualBezierSpline>& type);

    /// Whether both rails are there and each has a segment.
    bool usable() const { return left && right && left->usable() && right->usable(); }

    /// `l` is clamped to [0, 1].
    Vec3 GetPoint(float t, float l) const;
    /// The mean of the rails' tangents, normalised.
    Vec3 GetTangent(float t) const;
    /// From the left rail to the right one, normalised.
    Vec3 GetBinormal(float t) const;
    Vec3 GetNormal(float t) const;
    BezierKnot GetKnot(float t, float b) const;

    /// As `BezierSpline`'s, with a coarse step of 0.2.
    float ClosestPoint(Vec3 position, float precision);
    float ClosestPointFast(Vec3 position);
    float CalculateClosest(Vec3 position, float current, float lastPrecision, float precision);

    const ClosestSearch& search() const { return search_; }

    /// The splines of the children named "left" and "right" unless the scene names others.
    Ref<BezierSpline> left;
    Ref<BezierSpline> right;

    bool drawDirections = false;
    float drawPrecision = 0.01f;

private:
    void onCreate() override;
    ClosestSearch::Distance distanceTo(Vec3 position) const;

    ClosestSearch search_;
};

}  // namespace kelvane
