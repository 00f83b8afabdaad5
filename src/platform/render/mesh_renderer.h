#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

/// A solid, toon-shaded mesh with a dark outline. Its image, if it has one, replaces the textures of the mesh's
/// materials.
class MeshRenderer final : public ImageRenderer {
public:
    static void describe(Type<MeshRenderer>& type);

    /// From the space of one of the mesh's joints to the world: its bone's, or this object's where there is no bone.
    const Mat4& jointToWorld(std::size_t joint) const;

    Bounds localBounds() const override;
    const Mat4& toWorld() const override { return kWorldSpace; }

    const Mesh* mesh = nullptr;
    std::vector<Ref<Object>> bones;  ///< For a skinned mesh, one for each joint.
    float outline = 1;               ///< A factor on the outline's width.
    bool lit = true;

private:
    void draw(Batcher& /*batcher*/) const override {}  ///< Meshes go to the `MeshBatcher` instead.
};

}  // namespace platform
