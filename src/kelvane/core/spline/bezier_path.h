#pragma once

#include <optional>

#include "kelvane/core/spline/dual_bezier_spline.h"

namespace kelvane {

/// Which of an object's offsets from a path a snap removes: sideways, vertical, or both.
enum class PutOnPathMode { BinormalOnly, NormalOnly, BinormalAndNormal };

/// The kind of path the hero is bound to.
enum class BezierPathType { None, Dash, Grind, QuickStep, SideView };

/// Snaps objects onto the spline of its own object, a single one before a dual one: it finds the closest point,
/// builds the frame there and removes the object's sideways and/or vertical offset, at once or gradually. The
/// offset along the path is never touched, so the object goes on along it by its own velocity.
class BezierPath : public Behaviour {
public:
    static void describe(Type<BezierPath>& type);

    /// Outputs the frame used and its t; with no usable spline the target stays put, t is 0 and there is no knot.
    /// An `atractForce` above 0 pulls by that factor of the offset a second instead of snapping. `binormalOffset` is
    /// the lateral position on a dual spline.
    void PutOnPath(Object& target, PutOnPathMode mode, std::optional<BezierKnot>& knot, float& t, float atractForce,
                   float binormalOffset);
    void PutOnPath(Object& target, PutOnPathMode mode, std::optional<BezierKnot>& knot);
    void PutOnPath(Object& target, PutOnPathMode mode);

    float pathFindPrecision = 0.01f;  ///< Of the exhaustive search, in t.
    bool fastMode = true;             ///< The fast search rather than the exhaustive one.
    Ref<BezierSpline> bezierSpline;
    Ref<DualBezierSpline> dualBezierSpline;
    Vec3 pathPosition{0};  ///< The offset that the latest snap removed, or began to.

private:
    void onCreate() override;
};

}  // namespace kelvane
