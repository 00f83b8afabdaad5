#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/type.h"

namespace platform {

/// A mesh that a behaviour fills, such as a rail bent along a spline or a wire between two points, drawn by the
/// `MeshRenderer` on its object like any other (one is added if there is none). A scene can ask for a simple shape.
///
/// The mesh lives in this component: remove neither without the other.
class ProceduralMesh final : public Component {
public:
    enum class Shape { None, Box, Sphere, Cylinder };

    static void describe(Type<ProceduralMesh>& type);

    /// Makes the mesh from the lists below. Shorter lists leave the other vertices at their defaults: normals worked
    /// out from the triangles, opaque white, (0, 0). Throws if a triangle names a missing vertex.
    void apply();

    /// Empties the lists and the mesh.
    void clear();

    const Mesh& mesh() const { return mesh_; }

    std::vector<Vec3> vertices;  ///< In the object's space.
    std::vector<Vec3> normals;
    std::vector<Color> colors;             ///< An alpha below one makes the mesh see-through.
    std::vector<Vec2> uvs;                 ///< From the bottom left.
    std::vector<std::uint32_t> triangles;  ///< Three for each, anticlockwise as seen from outside.

    Shape shape = Shape::None;  ///< Fills the lists when the component is created.
    Vec3 size{1};               ///< Of the shape's box, around the object's origin.
    Color color;                ///< Of the shape's vertices.
    int detail = 16;            ///< Segments around a round shape.

private:
    void onCreate() override;
    void addShape();
    void addQuad(Vec3 corner, Vec3 across, Vec3 up);

    Mesh mesh_;
};

}  // namespace platform
