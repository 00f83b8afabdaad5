#include "platform/render/mesh.h"

#include "platform/core/error.h"

namespace platform {
namespace {

void findOutwardDirections(Mesh& mesh) {
    std::vector<Mesh::Vertex*> sorted;
    for (Mesh::Vertex& vertex : mesh.vertices) sorted.push_back(&vertex);
    std::ranges::sort(sorted, {},
                      [](const Mesh::Vertex* v) { return std::tie(v->position.x, v->position.y, v->position.z); });
    for (auto first = sorted.begin(); first != sorted.end();) {
        Vec3 sum(0);
        auto last = first;
        for (; last != sorted.end() && (*last)->position == (*first)->position; ++last) sum += (*last)->normal;
        const Vec3 outward = sum / std::max(glm::length(sum), 1e-5f);
        for (; first != last; ++first) (*first)->outward = outward;
    }
}

void measureJoints(Mesh& mesh) {
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        for (int i = 0; i < 4; ++i) {
            if (vertex.joints[i] >= mesh.joints.size()) throw Error("a vertex names a joint that its skin lacks");
            if (vertex.weights[i] <= 0) continue;
            Mesh::Joint& joint = mesh.joints[vertex.joints[i]];
            const Vec3 point = joint.inverseBind * glm::vec4(vertex.position, 1);
            const bool first = joint.min.x > joint.max.x;
            joint.min = first ? point : glm::min(joint.min, point);
            joint.max = first ? point : glm::max(joint.max, point);
        }
    }
}

/// World units: about the length of a road piece, so that a course leaves out what lies behind the camera.
constexpr float kClusterSize = 32;
/// Of the mesh's largest extent, below which a cluster may not be cut, so that a vast mesh has few.
constexpr float kLeastShareOfMesh = 1.0f / 8;
/// Each cluster costs a test of its box a frame; fewer triangles than this are not worth one.
constexpr std::size_t kFewestClusteredTriangles = 32;
constexpr std::size_t kMostClusters = 64;

/// Cuts the triangles, in the order they are drawn, into runs that each lie within a small box.
void gatherClusters(const std::vector<Mesh::Vertex>& vertices, Mesh::Part& part) {
    const std::size_t triangles = part.indices.size() / 3;
    if (triangles < 2 * kFewestClusteredTriangles) return;
    const auto boxOf = [&](std::size_t triangle) {
        Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
        for (std::size_t corner = triangle * 3; corner < triangle * 3 + 3; ++corner) {
            const Vec3 point = vertices[part.firstVertex + part.indices[corner]].position;
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
        return box;
    };
    Bounds whole = boxOf(0);
    for (std::size_t triangle = 1; triangle < triangles; ++triangle) {
        const Bounds box = boxOf(triangle);
        whole = {glm::min(whole.min, box.min), glm::max(whole.max, box.max)};
    }
    const Vec3 extent = whole.size();
    const float size = std::max(kClusterSize, std::max({extent.x, extent.y, extent.z}) * kLeastShareOfMesh);
    const std::size_t fewest = std::max(kFewestClusteredTriangles, triangles / kMostClusters);

    std::vector<Mesh::Cluster> clusters;
    for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
        const Bounds box = boxOf(triangle);
        if (!clusters.empty()) {
            Mesh::Cluster& last = clusters.back();
            const Bounds grown{glm::min(last.box.min, box.min), glm::max(last.box.max, box.max)};
            const Vec3 span = grown.size();
            if (last.indexCount < fewest * 3 || std::max({span.x, span.y, span.z}) <= size) {
                last.box = grown;
                last.indexCount += 3;
                continue;
            }
        }
        clusters.push_back({box, static_cast<std::uint32_t>(triangle * 3), 3});
    }
    if (clusters.size() > 1) part.clusters = std::move(clusters);
}

}  // namespace

void Mesh::gatherClusters() {
    if (seeThrough || joints.size() != 1) return;
    for (Part& part : parts) platform::gatherClusters(vertices, part);
}

void Mesh::finish() {
    static unsigned lastRevision = 0;
    revision = ++lastRevision;
    findOutwardDirections(*this);
    seeThrough = std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.alpha < 1; });
    measureJoints(*this);
}

}  // namespace platform
