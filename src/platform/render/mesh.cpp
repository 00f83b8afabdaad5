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
/// Past this, cells grow: each costs a test of its box a frame.
constexpr int kMostClusters = 64;
/// A part with fewer triangles is drawn whole.
constexpr std::size_t kFewestClusteredTriangles = 128;

void gatherClusters(const std::vector<Mesh::Vertex>& vertices, Mesh::Part& part) {
    const std::size_t triangles = part.indices.size() / 3;
    if (triangles < kFewestClusteredTriangles) return;
    const auto corner = [&](std::size_t triangle, int which) {
        return vertices[part.firstVertex + part.indices[triangle * 3 + which]].position;
    };
    Bounds whole{corner(0, 0), corner(0, 0)};
    for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
        for (int which = 0; which < 3; ++which) {
            whole = {glm::min(whole.min, corner(triangle, which)), glm::max(whole.max, corner(triangle, which))};
        }
    }
    float size = kClusterSize;
    glm::ivec3 cells = glm::max(glm::ivec3(glm::ceil(whole.size() / size)), 1);
    while (cells.x * cells.y * cells.z > kMostClusters) {
        size *= 1.25f;
        cells = glm::max(glm::ivec3(glm::ceil(whole.size() / size)), 1);
    }
    if (cells == glm::ivec3(1)) return;

    std::vector<std::pair<int, std::uint32_t>> cellOf;  // Of each triangle, with the triangle.
    for (std::uint32_t triangle = 0; triangle < triangles; ++triangle) {
        const Vec3 middle = (corner(triangle, 0) + corner(triangle, 1) + corner(triangle, 2)) / 3.0f;
        const glm::ivec3 cell = glm::clamp(glm::ivec3((middle - whole.min) / size), glm::ivec3(0), cells - 1);
        cellOf.emplace_back((cell.z * cells.y + cell.y) * cells.x + cell.x, triangle);
    }
    std::ranges::stable_sort(cellOf, {}, &std::pair<int, std::uint32_t>::first);

    std::vector<std::uint32_t> ordered;
    ordered.reserve(part.indices.size());
    for (std::size_t at = 0; at < cellOf.size(); ++at) {
        const std::uint32_t triangle = cellOf[at].second;
        if (at == 0 || cellOf[at - 1].first != cellOf[at].first) {
            part.clusters.push_back(
                {{corner(triangle, 0), corner(triangle, 0)}, static_cast<std::uint32_t>(ordered.size()), 0});
        }
        Mesh::Cluster& cluster = part.clusters.back();
        for (int which = 0; which < 3; ++which) {
            cluster.box = {glm::min(cluster.box.min, corner(triangle, which)),
                           glm::max(cluster.box.max, corner(triangle, which))};
            ordered.push_back(part.indices[triangle * 3 + which]);
        }
        cluster.indexCount += 3;
    }
    part.indices = std::move(ordered);
}

}  // namespace

void Mesh::gatherClusters() {
    if (seeThrough || joints.size() != 1) return;
    for (Part& part : parts) platform::gatherClusters(vertices, part);
}

void Mesh::finish() {
    findOutwardDirections(*this);
    seeThrough = std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.alpha < 1; });
    measureJoints(*this);
}

}  // namespace platform
