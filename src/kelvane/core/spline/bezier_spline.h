#pragma once

#include <vector>

#include "kelvane/core/spline/bezier.h"
#include "kelvane/core/spline/closest_search.h"

namespace kelvane {

/// A piecewise cubic curve placed in the scene, for rails, side-view paths, ring lines and rides. n control points
/// make n - 1 segments, and t runs from 0 to 1 over the whole spline: below 0 it gives the first point, from 1 on the
/// last. Results are in world space, following the object's position, rotation and scale.
///
/// A spline of fewer than two points is no path: it gives its one point (or its object's position) with zero
/// directions, and every search gives 0.
class BezierSpline : public Behaviour {
public:
    static void describe(Type<BezierSpline>& type);

    /// Whether it has a segment to follow.
    bool usable() const { return bezierControlPoints.size() >= 2; }

    Vec3 GetPoint(float t) const;
    /// The derivative, turned and scaled with the object but not moved.
    Vec3 GetVelocity(float t) const;
    /// Zero where the velocity is 1e-5 or shorter.
    Vec3 GetTangent(float t) const;
    /// World up across the tangent, not normalised: to the right, as long as the sine of the slope's angle to up.
    Vec3 GetBinormal(float t) const;
    /// Tangent across binormal, normalised: up on a level path, zero on a vertical one.
    Vec3 GetNormal(float t) const;
    BezierKnot GetKnot(float t) const;

    /// The t of the point closest to `position`, sampled every `precision`.
    float ClosestPoint(Vec3 position, float precision);
    /// The same in 11 coarse samples and 80 refining ones.
    float ClosestPointFast(Vec3 position);
    /// One refining step of the fast search.
    float CalculateClosest(Vec3 position, float current, float lastPrecision, float precision);

    /// The working values of the last search.
    const ClosestSearch& search() const { return search_; }

    /// A new spline runs 4 units along z.
    std::vector<BezierControlPoint> bezierControlPoints{
        {{0, 0, 1}, {0, 0, 0.5f}, {0, 0, 1.5f}, BezierControlPointMode::Mirrored},
        {{0, 0, 5}, {0, 0, 4.5f}, {0, 0, 5.5f}, BezierControlPointMode::Mirrored}};

    // Settings for drawing the spline in an editor view.
    bool alwaysDrawSpline = false;
    bool drawDirections = false;
    float drawPrecision = 0.01f;

private:
    struct Segment {
        Vec3 p0, p1, p2, p3;
        float u;
    };
    Segment segmentAt(float t) const;
    ClosestSearch::Distance distanceTo(Vec3 position) const;

    ClosestSearch search_;
};

}  // namespace kelvane
