#pragma once

#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/mesh_renderer.h"

namespace platform {

/// Poses, lights and outlines the meshes of one view, and draws them with one call for each texture.
///
/// Posing is done here rather than in a shader: the outline needs every vertex a second time, and the software
/// rasteriser runs vertex shaders on this same thread, only slower.
class MeshBatcher {
public:
    /// Returns exactly where the mesh appears.
    Footprint add(const MeshRenderer& renderer, Color color, const View& view);

    /// Draws what has been collected.
    void flush();

private:
    struct Batch {
        Texture* texture;
        std::vector<std::uint32_t> indices;
    };

    std::vector<std::uint32_t>& indicesFor(Texture* texture);
    Mat4 pose(const Mesh::Vertex& vertex) const;

    std::vector<Mat4> joints_;  ///< From the current mesh's space to the world.
    std::vector<gpu::Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace platform
