/*
 * Builds a strip of triangles along the spline when its object is created, keeps it in `mesh` and
 * hands its corners to the mesh collider. The strip is made from the spline as it stands at that
 * moment, so a later change of the control points needs another `CreateMesh`.
 */
#include "kelvane/core/spline/bezier_spline_collider.h"

namespace kelvane {

void BezierSplineCollider::describe(Type<BezierSplineCollider>& type) {
    type.field("iterations", &BezierSplineCollider::iterations);
    type.field("scale", &BezierSplineCollider::scale);
}

void BezierSplineCollider::onCreate() {
    CreateMesh(iterations);
}

void BezierSplineCollider::CreateMesh(int steps) {
    bezierSpline = &get<BezierSpline>();
    meshCollider = &get<MeshCollider>();
    const BezierSpline& spline = *bezierSpline;
    mesh = SplineStrip::along(
        [&](float t) {
            const Vec3 point = spline.GetPoint(t);
            // The binormal shortens on a slope, and the strip narrows with it: on a climb of 60
            // degrees its length is 0.5, which halves the width.
            const Vec3 side = spline.GetBinormal(t) * scale;
            return std::pair(point - side, point + side);
        },
        steps, object(), "spline collider");
    meshCollider->setTriangles(mesh->corners(), object().path() + ": " + mesh->name);
}

void BezierSplineCollider::EraseMesh() {
    mesh.reset();
    // The collider is unset until `CreateMesh` has run.
    if (meshCollider) meshCollider->setTriangles({}, object().path());
}

}  // namespace kelvane
