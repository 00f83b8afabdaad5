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

void MeshCollider::describe(Type<MeshCollider>& type) {
    Collider3D::describe(type);
    type.field("mesh", &MeshCollider::mesh_);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::onCreate() {
    watchPlacement();
    if (!mesh_) return;
    std::vector<Vec3> corners;
    for (const Mesh::Part& part : mesh_->parts) {
        for (const std::uint32_t index : part.indices) {
            corners.push_back(mesh_->vertices[part.firstVertex + index].position);
        }
    }
    take(std::move(corners), object().path());
}

void MeshCollider::setTriangles(std::vector<Vec3> corners, std::string_view name) {
    take(std::move(corners), name);
    reshape();
}

void MeshCollider::take(std::vector<Vec3> corners, std::string_view name) {
    if (corners.size() % 3 != 0)
        fail("the mesh \"{}\" has {} corners, which is no whole number of triangles", name, corners.size());
    if (const std::optional<std::string> fault = windingFault(corners))
        fail("the mesh \"{}\" cannot be walked on: {}", name, *fault);
    name_ = name;
    corners_ = std::move(corners);
    bounds_ = {};
    if (corners_.empty()) return;
    bounds_ = {corners_[0], corners_[0]};
    for (const Vec3 corner : corners_) bounds_ = {glm::min(bounds_.min, corner), glm::max(bounds_.max, corner)};
}

Bounds MeshCollider::localBounds() const {
    return {bounds_.min + center_, bounds_.max + center_};
}

void MeshCollider::meet(size_t first, Vec3 origin, Vec3 direction, std::optional<Entry>& nearest) const {
    const Vec3 a = corners_[first] + center_;
    const Vec3 ab = corners_[first + 1] - corners_[first];
    const Vec3 ac = corners_[first + 2] - corners_[first];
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
        for (size_t first = 0; first + 2 < corners_.size(); first += 3) meet(first, origin, direction, nearest);
        return nearest;
    }

    // The shape's tree hands over only the triangles whose boxes the line passes through, each tested exactly as
    // above. The line is cut where it has left the mesh's bounds for good.
    const Vec3 middle = (bounds_.min + bounds_.max) * 0.5f + center_;
    const float reach = glm::length(origin - middle) + glm::length(bounds_.max - bounds_.min) * 0.5f;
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

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 scale) const {
    if (corners_.empty()) return std::make_unique<btEmptyShape>();
    std::vector<float> corners;
    corners.reserve(corners_.size() * 3);
    for (size_t first = 0; first < corners_.size(); first += 3) {
        // Bullet's triangles face where the corners turn anticlockwise in a right-handed world.
        for (const size_t i : {first, first + 2, first + 1}) {
            const Vec3 corner = corners_[i] * scale;
            corners.insert(corners.end(), {corner.x, corner.y, corner.z});
        }
    }
    return std::make_unique<TriangleShape>(std::move(corners));
}

}  // namespace platform
