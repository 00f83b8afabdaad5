/*
 * Builds the strip between the two rails when its object is created, keeps it in `mesh` and hands
 * its corners to the mesh collider. Both edges are read from the dual spline at the same t, so the
 * strip's width follows the rails and needs no scale.
 */
#include "kelvane/core/spline/dual_bezier_spline_collider.h"

namespace kelvane {

void DualBezierSplineCollider::describe(Type<DualBezierSplineCollider>& type) {
    type.field("iterations", &DualBezierSplineCollider::iterations);
}

void DualBezierSplineCollider::onCreate() {
    CreateMesh(iterations);
}

void DualBezierSplineCollider::CreateMesh(int steps) {
    dualBezierSpline = &get<DualBezierSpline>();
    meshCollider = &get<MeshCollider>();
    const DualBezierSpline& spline = *dualBezierSpline;
    // The left edge comes first and the right one second, as in the single spline's collider.
    mesh = SplineStrip::along([&](float t) { return std::pair(spline.GetPoint(t, 0), spline.GetPoint(t, 1)); }, steps,
                              object(), " dual spline collider");
    meshCollider->setTriangles(mesh->corners(), object().path() + ":" + mesh->name);
}

void DualBezierSplineCollider::EraseMesh() {
    mesh.reset();
    if (meshCollider) meshCollider->setTriangles({}, object().path());
}

}  // namespace kelvane
