#pragma once

#include "kelvane/core/common.h"
#include "kelvane/core/spline/bezier_spline.h"

namespace kelvane {

/// Lays a pulley's cable along its spline every frame: the end posts at the two ends, lowered by `offset`, and its
/// children, the segments, at every twentieth of the way.
class Wire : public Behaviour {
public:
    static void describe(Type<Wire>& type);

    static constexpr int kSegments = 21;

    Ref<BezierSpline> spline;
    Ref<Object> pulleyStart, pulleyEnd;
    Vec3 offset{0, -2.5f, 0};

private:
    void onUpdate() override;
};

}  // namespace kelvane
