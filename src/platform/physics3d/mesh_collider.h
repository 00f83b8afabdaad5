#pragma once

#include "platform/physics3d/collider3d.h"
#include "platform/render/mesh.h"

namespace platform {

/// Ground, walls, loops and pipes made of triangles: those of a model's mesh, or those that a behaviour gives. Each
/// triangle is listed anticlockwise as seen from the side that is walked on; a mesh that breaks the rule is refused
/// with its name. It stands still, or moves with a kinematic body. Bodies slide over the seams between its triangles.
///
/// The colliders of one model's mesh share its triangles and Bullet's shape at each scale, which are checked and built
/// when the first of them is created and kept with the mesh: a course lays the same road piece hundreds of times.
class MeshCollider : public Collider3D {
public:
    static void describe(Type<MeshCollider>& type);

    MeshCollider();
    ~MeshCollider() override;

    /// Three corners a triangle, in the object's space. `name` is what an error calls the mesh.
    void setTriangles(std::vector<Vec3> corners, std::string_view name);

private:
    void onCreate() override;
    Bounds localBounds() const override;
    std::optional<Entry> intersect(Vec3 origin, Vec3 direction) const override;
    std::shared_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

    struct Triangles;

    /// Throws an error that calls the mesh `name` unless the corners make triangles that can be walked on.
    static std::shared_ptr<Triangles> checked(std::vector<Vec3> corners, std::string_view name);

    /// Where the line meets the triangle that starts at `first`, if it does so nearer than `nearest`.
    void meet(size_t first, Vec3 origin, Vec3 direction, std::optional<Entry>& nearest) const;

    MeshRef mesh_;
    /// The mesh's, or those that a behaviour gave; never null once created.
    std::shared_ptr<Triangles> triangles_;
};

/// Why these triangles cannot be walked on, or nothing when they can. See `MeshCollider`.
std::optional<std::string> windingFault(const std::vector<Vec3>& corners);

}  // namespace platform
