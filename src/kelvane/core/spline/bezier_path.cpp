/*
 * Finds the splines on its own object once, at creation, and then moves a target towards the path
 * on each call. A call runs in a fixed order: search for the closest t, take the frame there,
 * express the target's offset in that frame, and subtract the components that the mode names. The
 * shorter overloads end in the full one.
 */
#include "kelvane/core/spline/bezier_path.h"

namespace kelvane {

void BezierPath::describe(Type<BezierPath>& type) {
    type.field("pathFindPrecision", &BezierPath::pathFindPrecision);
    type.field("fastMode", &BezierPath::fastMode);
}

void BezierPath::onCreate() {
    bezierSpline = object().tryGet<BezierSpline>();
    dualBezierSpline = object().tryGet<DualBezierSpline>();
}

void BezierPath::PutOnPath(Object& target, PutOnPathMode mode, std::optional<BezierKnot>& knot, float& t,
                           float atractForce, float binormalOffset) {
    const Vec3 position = target.position();
    if (bezierSpline && bezierSpline->usable()) {
        t = fastMode ? bezierSpline->ClosestPointFast(position)
                     : bezierSpline->ClosestPoint(position, pathFindPrecision);
        knot = bezierSpline->GetKnot(t);
    } else if (dualBezierSpline && dualBezierSpline->usable()) {
        t = fastMode ? dualBezierSpline->ClosestPointFast(position)
                     : dualBezierSpline->ClosestPoint(position, pathFindPrecision);
        // The search ran on the centre line, but the knot lies `binormalOffset` across the strip,
        // so the sideways offset is measured from that lane.
        knot = dualBezierSpline->GetKnot(t, binormalOffset);
    } else {
        t = 0;
        // Clears what an earlier call may have left in the caller's variable; `pathPosition` keeps
        // its last value.
        knot.reset();
        return;
    }

    const Quat frame = lookRotation(knot->tangent, knot->normal);
    // The offset in the frame's axes: x along the binormal, y along the normal. For a target 3 to
    // the right and 2 above, BinormalOnly takes away the 3 and leaves the 2.
    const Vec3 inFrame = glm::inverse(frame) * (position - knot->point);
    switch (mode) {
        case PutOnPathMode::BinormalOnly:
            pathPosition = knot->binormal * inFrame.x;
            break;
        case PutOnPathMode::NormalOnly:
            pathPosition = knot->normal * inFrame.y;
            break;
        case PutOnPathMode::BinormalAndNormal:
            pathPosition = knot->binormal * inFrame.x + knot->normal * inFrame.y;
            break;
    }
    if (atractForce <= 0) {
        target.setPosition(position - pathPosition);
    } else {
        // With a force of 5 and a frame of 0.02 s, a tenth of the offset goes in this call, so a
        // steady pull needs a call every frame.
        target.setPosition(position - pathPosition * atractForce * deltaTime());
    }
}

void BezierPath::PutOnPath(Object& target, PutOnPathMode mode, std::optional<BezierKnot>& knot) {
    float t = 0;
    // A force of 0 snaps at once; 0.5 is the centre of a dual spline and has no effect on a single
    // one.
    PutOnPath(target, mode, knot, t, 0, 0.5f);
}

void BezierPath::PutOnPath(Object& target, PutOnPathMode mode) {
    std::optional<BezierKnot> knot;
    PutOnPath(target, mode, knot);
}

}  // namespace kelvane
