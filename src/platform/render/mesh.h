#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace platform {

class Texture;

class MeshRef;

/// Triangles of a model, which owns them, or of a behaviour that fills them.
struct Mesh {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0};
        Vec3 outward{0};  ///< The mean normal of all vertices at this position, so that the outline has no cracks.
        Vec2 uv{0};       ///< From the top left.
        Vec3 color{1};    ///< As displayed, the material's colour included.
        std::array<std::uint16_t, 4> joints{};
        glm::vec4 weights{1, 0, 0, 0};  ///< They add up to one.
        float alpha = 1;                ///< Below one, the triangles that touch the vertex are see-through.
    };

    /// A run of a part's triangles that lie near one another, so that those out of view can be left out.
    struct Cluster {
        Bounds box;  ///< Of its triangles, in the mesh's space.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// The triangles of one material, anticlockwise as seen from outside.
    struct Part {
        Texture* texture = nullptr;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::vector<std::uint32_t> indices;  ///< Counted from `firstVertex`.
        std::vector<Cluster> clusters;       ///< Cover `indices` in order; none for a part that is drawn whole.
    };

    /// A mesh without a skin has one joint, which is its own object.
    struct Joint {
        Mat4 inverseBind{1};
        /// The box of the vertices that it moves, in its own space; `min` exceeds `max` if there are none.
        Vec3 min{1};
        Vec3 max{-1};
    };

    std::vector<Vertex> vertices;
    std::vector<Part> parts;
    std::vector<Joint> joints;
    float modelHeight = 1;  ///< Of the whole model at rest, in this mesh's units. The outline's width follows it.
    bool seeThrough =
        false;  ///< Some vertex has an alpha below one: drawn blended, after the solid meshes, unoutlined.
    /// Changes with each call of `finish`, and no two meshes share one, so that what was worked out from a mesh can
    /// tell whether it still holds.
    unsigned revision = 0;
    /// What the 3D physics worked out from the triangles for the colliders that use them, built once for all of
    /// them and kept as long as the mesh.
    mutable std::shared_ptr<void> collision;

    /// Works out `outward` and the joints' boxes, once the vertices and joints are in. Throws if a vertex names a
    /// missing joint.
    void finish();

    /// Cuts the triangles of each part, in their order, into clusters that each lie within a small box, for a large
    /// mesh that neither bends nor is seen through, such as a course or a ring of scenery.
    void gatherClusters();

    /// The mesh of a node, as "model/node", which keeps its model loaded; throws if there is none.
    static MeshRef named(std::string_view path);
};

/// A mesh, and a share in the model that owns it: a model stays loaded while a reference points into it. One made
/// from a plain pointer shares nothing, for a mesh that its maker keeps alive, such as a `ProceduralMesh`'s.
class MeshRef {
public:
    MeshRef() = default;
    MeshRef(std::nullptr_t) {}
    MeshRef(const Mesh* mesh) : mesh_(std::shared_ptr<const Mesh>(), mesh) {}
    explicit MeshRef(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

    operator const Mesh*() const { return mesh_.get(); }
    const Mesh* operator->() const { return mesh_.get(); }
    const Mesh& operator*() const { return *mesh_; }

private:
    std::shared_ptr<const Mesh> mesh_;
};

void parseValue(std::string_view text, MeshRef& mesh);

}  // namespace platform
