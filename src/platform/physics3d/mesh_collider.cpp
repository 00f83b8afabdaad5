#include "platform/physics3d/mesh_collider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include <functional>
#include <map>

#include "platform/physics3d/bullet.h"
#include "platform/physics3d/world3d.h"
#include "platform/render/mesh.h"

namespace platform {
namespace {

/// What Bullet's triangles point into, made before them.
struct TriangleStore {
    explicit TriangleStore(std::vector<float> corners) : corners(std::move(corners)) {
        indices.resize(this->corners.size() / 3);
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        mesh.m_numVertices = static_cast<int>(indices.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(this->corners.data());
        mesh.m_vertexStride = 3 * sizeof(float);
        triangles.addIndexedMesh(mesh, PHY_INTEGER);
    }

    std::vector<float> corners;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    btTriangleInfoMap edges;
};

/// Triangles with what Bullet knows of the edges between them, which keeps a body that slides over a seam from being
/// thrown up by the edge of the next triangle.
class TriangleShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    explicit TriangleShape(std::vector<float> corners)
        : TriangleStore(std::move(corners)), btBvhTriangleMeshShape(&triangles, true) {
        btGenerateInternalEdgeInfo(this, &edges);
    }
};

/// The side that is walked on, for a triangle listed anticlockwise as seen from it in this left-handed world.
Vec3 walkedSide(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(c - a, b - a);
}

}  // namespace

std::optional<std::string> windingFault(const std::vector<Vec3>& corners) {
    // Two neighbours that agree pass their shared edge in opposite directions.
    constexpr float kGrid = 1e4f;
    const auto key = [](Vec3 point) { return glm::ivec3(glm::round(point * kGrid)); };
    const auto less = [](const auto& a, const auto& b) {
        return std::tie(a.first.x, a.first.y, a.first.z, a.second.x, a.second.y, a.second.z) <
               std::tie(b.first.x, b.first.y, b.first.z, b.second.x, b.second.y, b.second.z);
    };
    std::map<std::pair<glm::ivec3, glm::ivec3>, size_t, decltype(less)> edges(less);
    Vec3 facing(0);
    float area = 0;
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        const Vec3 side = walkedSide(corners[first], corners[first + 1], corners[first + 2]);
        facing += side;
        area += glm::length(side);
        if (glm::length(side) == 0) continue;
        for (size_t i = 0; i < 3; ++i) {
            const auto edge = std::pair(key(corners[first + i]), key(corners[first + (i + 1) % 3]));
            if (edge.first == edge.second) continue;
            if (const auto [at, isNew] = edges.try_emplace(edge, first / 3); !isNew) {
                return fmt::format("triangles {} and {} are listed in opposite turns", at->second, first / 3);
            }
        }
    }
    constexpr float kDownwards = -0.01f;
    if (facing.y < kDownwards * area) {
        return std::string("its triangles face downwards: list each anticlockwise as seen from the side walked on");
    }
    return {};
}

/// Triangles checked for walking on, and Bullet's shapes of them at the scales asked for so far.
struct MeshCollider::Triangles {
    std::vector<Vec3> corners;
    Bounds bounds;
    std::vector<std::pair<Vec3, std::shared_ptr<btCollisionShape>>> shapes;
};

namespace {

/// An object that keeps changing its scale makes a shape for each; only the first few are kept for the others.
constexpr std::size_t kMostKeptScales = 4;

}  // namespace

std::shared_ptr<MeshCollider::Triangles> MeshCollider::checked(std::vector<Vec3> corners, std::string_view name) {
    if (corners.size() % 3 != 0)
        fail("the mesh \"{}\" has {} corners, which is no whole number of triangles", name, corners.size());
    if (const std::optional<std::string> fault = windingFault(corners))
        fail("the mesh \"{}\" cannot be walked on: {}", name, *fault);
    auto triangles = std::make_shared<MeshCollider::Triangles>();
    triangles->corners = std::move(corners);
    if (triangles->corners.empty()) return triangles;
    Bounds& bounds = triangles->bounds;
    bounds = {triangles->corners[0], triangles->corners[0]};
    for (const Vec3 corner : triangles->corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return triangles;
}

void MeshCollider::describe(Type<MeshCollider>& type) {
    Collider3D::describe(type);
    type.field("mesh", &MeshCollider::mesh_);
}

MeshCollider::MeshCollider() : triangles_(std::make_shared<Triangles>()) {}
MeshCollider::~MeshCollider() = default;

void MeshCollider::onCreate() {
    watchPlacement();
    if (!mesh_) return;
    if (!mesh_->collision) {
        std::vector<Vec3> corners;
        for (const Mesh::Part& part : mesh_->parts) {
            for (const std::uint32_t index : part.indices) {
                corners.push_back(mesh_->vertices[part.firstVertex + index].position);
            }
        }
        mesh_->collision = checked(std::move(corners), object().path());
    }
    triangles_ = std::static_pointer_cast<Triangles>(mesh_->collision);
}

void MeshCollider::setTriangles(std::vector<Vec3> corners, std::string_view name) {
    triangles_ = checked(std::move(corners), name);
    reshape();
}

Bounds MeshCollider::localBounds() const {
    return {triangles_->bounds.min + center_, triangles_->bounds.max + center_};
}

void MeshCollider::meet(size_t first, Vec3 origin, Vec3 direction, std::optional<Entry>& nearest) const {
    const std::vector<Vec3>& corners = triangles_->corners;
    const Vec3 a = corners[first] + center_;
    const Vec3 ab = corners[first + 1] - corners[first];
    const Vec3 ac = corners[first + 2] - corners[first];
    const Vec3 across = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, across);
    if (std::abs(determinant) < 1e-12f) return;
    const Vec3 toOrigin = origin - a;
    const float u = glm::dot(toOrigin, across) / determinant;
    const Vec3 up = glm::cross(toOrigin, ab);
    const float v = glm::dot(direction, up) / determinant;
    const float distance = glm::dot(ac, up) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || distance < 0 || (nearest && distance >= nearest->distance)) return;
    const Vec3 normal = normalized(glm::cross(ab, ac));
    nearest = Entry{distance, glm::dot(normal, direction) > 0 ? -normal : normal};
}

std::optional<Collider3D::Entry> MeshCollider::intersect(Vec3 origin, Vec3 direction) const {
    std::optional<Entry> nearest;
    const auto* shape = dynamic_cast<const btBvhTriangleMeshShape*>(madeShape());
    if (!shape || glm::length(direction) == 0) {
        for (size_t first = 0; first + 2 < triangles_->corners.size(); first += 3)
            meet(first, origin, direction, nearest);
        return nearest;
    }

    // The shape's tree hands over only the triangles whose boxes the line passes through, each tested exactly as
    // above. The line is cut where it has left the mesh's bounds for good.
    const Bounds& bounds = triangles_->bounds;
    const Vec3 middle = (bounds.min + bounds.max) * 0.5f + center_;
    const float reach = glm::length(origin - middle) + glm::length(bounds.max - bounds.min) * 0.5f;
    const float length = reach / glm::length(direction) * 1.01f + 1;
    const Vec3 scale = madeScale();
    const auto toShape = [&](Vec3 point) { return toBullet((point - center_) * scale); };

    struct Triangles : btTriangleCallback {
        std::function<void(int)> each;
        void processTriangle(btVector3*, int, int index) override { each(index); }
    } triangles;
    triangles.each = [&](int index) { meet(static_cast<size_t>(index) * 3, origin, direction, nearest); };
    // Bullet reads the tree only, though it asks for a shape that it may change.
    const_cast<btBvhTriangleMeshShape*>(shape)->performRaycast(&triangles, toShape(origin),
                                                               toShape(origin + direction * length));
    return nearest;
}

std::shared_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 scale) const {
    Triangles& triangles = *triangles_;
    if (triangles.corners.empty()) return std::make_shared<btEmptyShape>();
    for (const auto& [madeFor, shape] : triangles.shapes) {
        if (madeFor == scale) return shape;
    }
    std::vector<float> corners;
    corners.reserve(triangles.corners.size() * 3);
    for (size_t first = 0; first < triangles.corners.size(); first += 3) {
        // Bullet's triangles face where the corners turn anticlockwise in a right-handed world.
        for (const size_t i : {first, first + 2, first + 1}) {
            const Vec3 corner = triangles.corners[i] * scale;
            corners.insert(corners.end(), {corner.x, corner.y, corner.z});
        }
    }
    auto shape = std::make_shared<TriangleShape>(std::move(corners));
    if (triangles.shapes.size() < kMostKeptScales) triangles.shapes.emplace_back(scale, shape);
    return shape;
}

}  // namespace platform
