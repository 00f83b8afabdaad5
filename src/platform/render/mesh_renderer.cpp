/*
 * Finds where a mesh's joints stand in the world and the box around them, and manages the
 * renderer's own copy of its material.
 */
#include "platform/render/mesh_renderer.h"

namespace platform {

void MeshRenderer::describe(Type<MeshRenderer>& type) {
    ImageRenderer::describe(type);
    type.field("mesh", &MeshRenderer::mesh);
    type.field("bones", &MeshRenderer::bones);
    type.field("outline", &MeshRenderer::outline);
    type.field("lit", &MeshRenderer::lit);
    type.field("static", &MeshRenderer::isStatic);
    type.field("material", &MeshRenderer::sharedMaterial_);
}

const Mat4& MeshRenderer::jointToWorld(std::size_t joint) const {
    return (joint < bones.size() && bones[joint] ? *bones[joint] : object()).matrix();
}

Bounds MeshRenderer::localBounds() const {
    std::optional<Bounds> all;
    for (std::size_t index = 0; mesh && index < mesh->joints.size(); ++index) {
        const Mesh::Joint& joint = mesh->joints[index];
        // A joint that moves no vertices has an inverted box, from 1 to -1, which would spoil the
        // union.
        if (joint.min.x > joint.max.x) continue;
        const Bounds box = Bounds{joint.min, joint.max}.transformed(jointToWorld(index));
        all = all ? Bounds{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
    }
    // Without a mesh or a weighted vertex, a box of no size at the object.
    return all.value_or(Bounds::around(object().position(), Vec3(0)));
}

void MeshRenderer::setSharedMaterial(Material* material) {
    sharedMaterial_ = material;
    // Destroys the copy, so a reference that `material` returned earlier is no longer valid.
    own_.reset();
}

Material& MeshRenderer::material() {
    if (!own_) {
        own_ = std::make_unique<Material>(sharedMaterial_ ? *sharedMaterial_ : Material());
    }
    return *own_;
}

}  // namespace platform
