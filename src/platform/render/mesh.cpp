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

}  // namespace

void Mesh::finish() {
    findOutwardDirections(*this);
    seeThrough = std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.alpha < 1; });
    measureJoints(*this);
}

}  // namespace platform
