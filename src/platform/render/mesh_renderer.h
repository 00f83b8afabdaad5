#pragma once

#include <memory>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

/// A solid, toon-shaded mesh with a dark outline. Its image, if it has one, replaces the textures of the mesh's
/// materials, and so does its material's "_MainTex".
class MeshRenderer final : public ImageRenderer {
public:
    static void describe(Type<MeshRenderer>& type);

    /// From the space of one of the mesh's joints to the world: its bone's, or this object's where there is no bone.
    const Mat4& jointToWorld(std::size_t joint) const;

    Bounds localBounds() const override;
    const Mat4& toWorld() const override { return kWorldSpace; }

    /// Null for the mesh's own colours and textures.
    Material* sharedMaterial() const { return sharedMaterial_; }
    /// Also drops this renderer's own copy.
    void setSharedMaterial(Material* material);

    /// This renderer's own material: a copy of the shared one (or a plain one) made on first use, which later changes
    /// of the shared one do not reach. It lives as long as the renderer.
    Material& material();

    /// What it draws with: its own material, else the shared one, else null.
    const Material* drawnMaterial() const { return own_ ? own_.get() : sharedMaterial_; }

    MeshRef mesh;                    ///< Keeps its model loaded.
    std::vector<Ref<Object>> bones;  ///< For a skinned mesh, one for each joint.
    float outline = 1;               ///< A factor on the outline's width.
    bool lit = true;
    /// Promises that it neither moves nor poses, so that its lit vertices are worked out once and kept. Its outline
    /// then has a width in world units that does not follow the camera.
    bool isStatic = false;

private:
    friend class MeshBatcher;

    /// The vertices of the surface and then of its outline, as the batcher last worked them out for a static mesh; or
    /// for a rigid one that has not moved since, its surface and the outline's directions, as its outline's width
    /// follows the camera.
    struct Kept {
        std::vector<gpu::Vertex> vertices;
        std::vector<Vec3> outward;  ///< Of each surface vertex, in the world: where its outline's vertex lies.
        const Mesh* mesh = nullptr;
        unsigned meshRevision = 0;
        Mat4 pose{0};
        Vec3 light{0};
        Color color;
        Image image;
        Vec2 offset{0}, scale{1};
        bool lit = true;
        const Material* material = nullptr;
        unsigned materialVersion = 0;
        float outlineWidth = 0;
        bool mirrored = false;
        Bounds box;
    };

    void draw(Batcher& /*batcher*/) const override {}  ///< Meshes go to the `MeshBatcher` instead.

    Material* sharedMaterial_ = nullptr;
    std::unique_ptr<Material> own_;
    mutable Kept kept_;
};

}  // namespace platform
