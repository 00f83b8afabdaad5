#pragma once

#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shown_triangles.h"

namespace platform {

/// Poses, lights and outlines the meshes of one view, and draws those of their triangles that may colour a pixel with
/// one call for each texture and glow.
///
/// Posing is done here rather than in a shader: the outline needs every vertex a second time, and the software
/// rasteriser runs vertex shaders on this same thread, only slower. A static mesh is posed once and then only copied.
class MeshBatcher {
public:
    /// Returns exactly where the mesh appears.
    Footprint add(const MeshRenderer& renderer, Color color, const View& view);

    /// Draws what has been collected.
    void flush();

private:
    /// How one renderer's vertices come out, apart from their pose.
    struct Look {
        Vec3 light{0};  ///< Towards it, in the world.
        Color color;
        Image image;     ///< Where it replaces the mesh's own textures.
        Vec2 offset{0};  ///< Of texture coordinates, from the bottom left.
        Vec2 scale{1};
        Vec3 emission{0};
        bool lit = true;
    };

    struct Batch {
        Texture* texture;
        Vec3 emission;
        std::vector<std::uint32_t> indices;
    };

    /// A surface vertex for each vertex of the mesh into `surface`, and where they are not null, its outline's vertex
    /// into `shell` and the outline's direction from it into `outwards`; returns the box of the surface.
    Bounds pose(const MeshRenderer& renderer, const Look& look, float width, Vec3 setBack, gpu::Vertex* surface,
                gpu::Vertex* shell, Vec3* outwards = nullptr);
    const MeshRenderer::Kept& kept(const MeshRenderer& renderer, const Look& look);
    std::vector<std::uint32_t>& indicesFor(Texture* texture, Vec3 emission);
    Mat4 jointMatrix(const Mesh::Vertex& vertex) const;

    std::vector<Mat4> joints_;  ///< From the current mesh's space to the world.
    /// Lights a see-through mesh as toon.frag does, with its fog, since it is drawn by a plain blending program.
    void addSeeThrough(const MeshRenderer& renderer, const Look& look, const View& view);

    std::vector<gpu::Vertex> vertices_;
    ShownTriangles shown_;  ///< Of the mesh being added.
    std::vector<Batch> batches_;
    std::vector<gpu::Vertex> clearVertices_;  ///< Of see-through meshes, colours multiplied by their alpha.
    std::vector<std::uint32_t> clearIndices_;
};

}  // namespace platform
