/*
 * Merges posed copies of template objects into one mesh whose vertices are already skinned. `add`
 * walks a template and works out the joint matrices of each shown mesh; `addMesh` applies them to
 * the vertices and groups the indices by texture. Vertices, parts and the look build up over the
 * calls until `finish` moves the mesh out, so one bake yields one mesh.
 */
#include "kelvane/core/spline/mesh_bake.h"

namespace kelvane {
namespace {

/// Whether a copy of `root` would show `node`: hidden parts of a model, such as its spare cap, are left out.
bool shown(const Object& node, const Object& root) {
    // The walk stops before `root`, whose own active flag is not asked: a template that is itself
    // switched off is still baked. `node` has to be in the tree of `root`.
    for (const Object* at = &node; at != &root; at = at->parent().get()) {
        if (!at->activeSelf()) return false;
    }
    return true;
}

}  // namespace

MeshBake::MeshBake(const Mat4& into) : fromWorld_(glm::inverse(into)) {
    // The single joint that all baked vertices are bound to with weight 1.
    mesh_.joints.emplace_back();
}

void MeshBake::add(Object& original, const Mat4& pose, const BonePoses& bones) {
    // Where each object of the template stands, as a copy of it placed at `pose` would hold it.
    const Mat4 toCopy = pose * glm::inverse(original.matrix());
    // A pose given for a bone replaces that bone's matrix alone. Its children are not carried
    // along: unless they are named too, they stay where the copy as a whole puts them.
    const auto placed = [&](const Object& node) {
        const auto named = bones.find(node.name());
        return named != bones.end() ? named->second : toCopy * node.matrix();
    };
    std::vector<Mat4> joints;
    original.forTree([&](Object& node) {
        const Ref<MeshRenderer> renderer = node.tryGet<MeshRenderer>();
        if (!renderer || !renderer->mesh || !shown(node, original)) return;
        // The first shown mesh sets the look. The pointer leads into the template, so it holds
        // only while the template's renderer lives.
        if (!look_) look_ = renderer.get();
        const Mesh& mesh = *renderer->mesh;
        joints.clear();
        for (std::size_t joint = 0; joint < mesh.joints.size(); ++joint) {
            // A joint without a bone follows the mesh's own node, so a rigid mesh takes the same
            // path as a skinned one.
            const Ref<Object>& bone = joint < renderer->bones.size() ? renderer->bones[joint] : Ref<Object>();
            // Read from the right: from the mesh's bind pose into the bone's space, from there to
            // the world, and then into the space of the baked mesh.
            joints.push_back(fromWorld_ * placed(bone ? *bone : node) * mesh.joints[joint].inverseBind);
        }
        addMesh(mesh, joints);
    });
}

void MeshBake::addMesh(const Mesh& mesh, std::span<const Mat4> joints) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        // The first joint is used whatever its weight; the other three only above 0, so the joint
        // numbers of unused slots are never looked up.
        Mat4 matrix = joints[vertex.joints[0]] * vertex.weights[0];
        for (int i = 1; i < 4; ++i) {
            if (vertex.weights[i] > 0) matrix += joints[vertex.joints[i]] * vertex.weights[i];
        }
        Mesh::Vertex baked = vertex;
        baked.position = transformPoint(matrix, vertex.position);
        baked.normal = normalized(glm::mat3(matrix) * vertex.normal);
        baked.joints = {};
        baked.weights = {1, 0, 0, 0};
        mesh_.vertices.push_back(baked);
    }
    for (const Mesh::Part& part : mesh.parts) {
        // The size is the new part's index if the texture is new; otherwise the existing entry
        // stays and the indices join that part.
        const auto [found, added] = partOf_.try_emplace(part.texture, mesh_.parts.size());
        if (added) mesh_.parts.push_back({.texture = part.texture});
        std::vector<std::uint32_t>& indices = mesh_.parts[found->second].indices;
        // Source indices count from their part's first vertex, baked ones from the start of the
        // merged mesh. With 100 vertices baked before and a `firstVertex` of 20, index 3 becomes
        // 123.
        for (const std::uint32_t index : part.indices) indices.push_back(first + part.firstVertex + index);
    }
}

std::shared_ptr<Mesh> MeshBake::finish() {
    if (mesh_.vertices.empty()) return nullptr;
    // Any part may refer to vertices from anywhere in the merged list, so each one's range covers
    // the whole of it.
    for (Mesh::Part& part : mesh_.parts) part.vertexCount = mesh_.vertices.size();
    auto mesh = std::make_shared<Mesh>(std::move(mesh_));
    mesh->finish();
    mesh->gatherClusters();
    return mesh;
}

}  // namespace kelvane
