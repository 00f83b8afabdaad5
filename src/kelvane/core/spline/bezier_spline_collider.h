#pragma once

#include <optional>

#include "kelvane/core/spline/bezier_spline.h"
#include "kelvane/core/spline/spline_strip.h"

namespace kelvane {

/// Gives the mesh collider of a rail or path object, when it is created, a strip of `scale` either side of the
/// spline, which the hero's spline sensors find it by. The object carries a kinematic body without gravity on the
/// layer "Spline Collision".
class BezierSplineCollider : public Behaviour {
public:
    static void describe(Type<BezierSplineCollider>& type);

    /// Builds the strip in `iterations` steps along the spline and hands it to the collider.
    void CreateMesh(int iterations);
    /// Forgets the strip and empties the collider.
    void EraseMesh();

    int iterations = 10;
    float scale = 1;  ///< Half the strip's width.
    std::optional<SplineStrip> mesh;
    Ref<BezierSpline> bezierSpline;
    Ref<MeshCollider> meshCollider;

private:
    void onCreate() override;
};

}  // namespace kelvane
