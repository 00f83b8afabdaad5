#pragma once

#include <map>
#include <memory>
#include <string>

#include "kelvane/core/spline/common.h"

namespace kelvane {

/// Gathers posed copies of the meshes of templates into one mesh that neither moves nor bends, in the space of the
/// object that will draw it: a rail of a hundred bent pieces becomes one static mesh, lit once and drawn by the
/// clusters in view, where its pieces would each be posed every frame.
class MeshBake {
public:
    /// Poses of bones by name, in the world, in place of where the template holds them.
    using BonePoses = std::map<std::string, Mat4, std::less<>>;

    /// `into` is the world matrix of the object that will draw the mesh.
    explicit MeshBake(const Mat4& into);

    /// Adds every mesh under `original`, as a copy of it placed at `pose` in the world would show it once its bones
    /// named in `bones` stood there.
    void add(Object& original, const Mat4& pose, const BonePoses& bones = {});

    /// The baked mesh, cut into clusters; null if nothing was added. Also the first of `original`'s renderers, whose
    /// outline and lighting the baked mesh keeps.
    std::shared_ptr<Mesh> finish();
    const MeshRenderer* look() const { return look_; }

private:
    void addMesh(const Mesh& mesh, std::span<const Mat4> joints);

    Mat4 fromWorld_;
    Mesh mesh_;
    std::map<Texture*, std::size_t> partOf_;  ///< The baked mesh's one part for each texture.
    const MeshRenderer* look_ = nullptr;
};

}  // namespace kelvane
