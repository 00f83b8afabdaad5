#pragma once

#include <optional>

#include "kelvane/core/spline/dual_bezier_spline.h"
#include "kelvane/core/spline/spline_strip.h"

namespace kelvane {

/// As `BezierSplineCollider`, for the strip between the two rails of a dual spline.
class DualBezierSplineCollider : public Behaviour {
public:
    static void describe(Type<DualBezierSplineCollider>& type);

    void CreateMesh(int iterations);
    void EraseMesh();

    int iterations = 10;
    std::optional<SplineStrip> mesh;
    Ref<DualBezierSpline> dualBezierSpline;
    Ref<MeshCollider> meshCollider;

private:
    void onCreate() override;
};

}  // namespace kelvane
