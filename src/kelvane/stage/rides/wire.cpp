/*
 * Puts a cable's end posts and segments on a spline each frame, turning each piece along the
 * tangent at its point. Without a spline nothing moves.
 */
#include "kelvane/stage/rides/wire.h"

namespace kelvane {

namespace {

// Goes with `kSegments`: the last of 21 segments has index 20, and 20 * 0.05 reaches the spline's
// end at 1.
constexpr float kStep = 0.05f;

void place(Object& piece, const BezierSpline& spline, float t, Vec3 offset) {
    piece.setPosition(spline.GetPoint(t) + offset);
    piece.setRotation(lookRotation(spline.GetTangent(t)));
}

}  // namespace

void Wire::describe(Type<Wire>& type) {
    type.field("spline", &Wire::spline);
    type.field("pulleyStart", &Wire::pulleyStart);
    type.field("pulleyEnd", &Wire::pulleyEnd);
    type.field("offset", &Wire::offset);
}

void Wire::onUpdate() {
    if (!spline) return;
    if (pulleyStart) place(*pulleyStart, *spline, 0, offset);
    if (pulleyEnd) place(*pulleyEnd, *spline, 1, offset);
    // A cable with fewer segments lays out those it has.
    const int count = std::min(kSegments, object().childCount());
    for (int index = 0; index < count; ++index) {
        place(object().child(index), *spline, static_cast<float>(index) * kStep, Vec3(0));
    }
}

}  // namespace kelvane
