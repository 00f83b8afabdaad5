#pragma once

#include "kelvane/core/spline/dual_bezier_spline.h"

namespace kelvane {

/// Bakes the visible rail along the spline of its object when it starts: a chain of rail pieces about 2.5 units long
/// with an end cap at each end, as one static mesh on a child "GrindMesh". A piece is a skinned mesh whose bone "Start"
/// has a child bone "End"; each piece's "Start" takes the place of the last one's "End", so the pieces bend along the
/// spline. Since they never move again, they are posed once, here, rather than every frame.
class GrindMeshCreator : public Behaviour {
public:
    static void describe(Type<GrindMeshCreator>& type);

    /// Replaces the baked rail by a new one; does nothing without a usable spline.
    void CreateMesh();
    /// Destroys the baked rail at the frame's end.
    void EraseMesh();

    Ref<Object> grindPart;  ///< Template of one rail piece.
    Ref<Object> grindCap;   ///< Template of an end cap.
    Ref<BezierSpline> bezierSpline;
    Ref<DualBezierSpline> dualBezierSpline;

private:
    void onStart() override;
};

}  // namespace kelvane
