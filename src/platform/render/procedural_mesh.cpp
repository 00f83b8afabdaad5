/*
 * Turns lists of vertices, normals, colours, uvs and triangles into the Mesh that a MeshRenderer
 * on the same object draws. On creation the chosen shape, if any, is appended to the lists, apply
 * builds the mesh from them, and the renderer is pointed at it. A later change to the lists has no
 * effect until apply runs again; that rewrites the same Mesh, so the renderer's pointer needs no
 * update.
 */
#include "platform/render/procedural_mesh.h"

#include <numbers>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace platform {

void ProceduralMesh::describe(Type<ProceduralMesh>& type) {
    type.field("shape", &ProceduralMesh::shape, {"none", "box", "sphere", "cylinder"});
    type.field("size", &ProceduralMesh::size);
    type.field("color", &ProceduralMesh::color);
    type.field("detail", &ProceduralMesh::detail);
}

void ProceduralMesh::onCreate() {
    addShape();
    apply();
    MeshRenderer* renderer = object().tryGet<MeshRenderer>().get();
    (renderer ? *renderer : object().add<MeshRenderer>()).mesh = &mesh_;
}

void ProceduralMesh::clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    triangles.clear();
    apply();
}

void ProceduralMesh::apply() {
    // Both checks come before anything is read through the indices or written to mesh_, so a bad
    // list leaves the previous mesh in place.
    if (triangles.size() % 3 != 0)
        fail("a procedural mesh has {} indices, which is not three for each triangle", triangles.size());
    for (const std::uint32_t index : triangles) {
        if (index >= vertices.size()) fail("a triangle names vertex {} of {}", index, vertices.size());
    }
    std::vector<Vec3> worked(vertices.size(), Vec3(0));
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const Vec3 a = vertices[triangles[first]];
        const Vec3 b = vertices[triangles[first + 1]];
        const Vec3 c = vertices[triangles[first + 2]];
        // Anticlockwise on screen in this left-handed space.
        const Vec3 facing = glm::cross(c - a, b - a);
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in a shared vertex's normal. Triangles that share no vertices keep a hard edge between
        // them.
        for (int corner = 0; corner < 3; ++corner) worked[triangles[first + corner]] += facing;
    }
    mesh_.vertices.resize(vertices.size());
    float top = 0;
    float bottom = 0;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        Mesh::Vertex& vertex = mesh_.vertices[index];
        const Color paint = index < colors.size() ? colors[index] : kWhite;
        // Given from the bottom left but stored from the top, hence 1 - uv.y below: 0.25 becomes
        // 0.75.
        const Vec2 uv = index < uvs.size() ? uvs[index] : Vec2(0);
        vertex = {.position = vertices[index],
                  .normal = index < normals.size() ? normalized(normals[index]) : normalized(worked[index]),
                  .uv = {uv.x, 1 - uv.y},
                  .color = {paint.r, paint.g, paint.b},
                  .alpha = paint.a};
        // The first vertex sets both limits, so a mesh wholly above the origin is not measured
        // from 0: heights from 2 to 5 give 3, not 5.
        top = index == 0 ? vertex.position.y : std::max(top, vertex.position.y);
        bottom = index == 0 ? vertex.position.y : std::min(bottom, vertex.position.y);
    }
    mesh_.parts.assign(1, {.vertexCount = static_cast<std::uint32_t>(vertices.size()), .indices = triangles});
    mesh_.joints.assign(1, {});
    // Keeps the height of a flat or empty mesh above zero.
    mesh_.modelHeight = std::max(top - bottom, 1e-3f);
    mesh_.finish();
}

// Adds four vertices of its own, so a box's faces share none and get flat normals. The uvs line up
// only if their list was as long as vertices before the call.
void ProceduralMesh::addQuad(Vec3 corner, Vec3 across, Vec3 up) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        vertices.push_back(corner + across * at.x + up * at.y);
        uvs.push_back(at);
    }
    for (const std::uint32_t index : {0, 1, 2, 2, 1, 3}) triangles.push_back(first + index);
}

void ProceduralMesh::addShape() {
    const Vec3 half = size / 2.0f;
    const int around = std::max(detail, 3);
    const auto ring = [&](float angle) { return Vec3(std::sin(angle), 0, std::cos(angle)); };
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    switch (shape) {
        case Shape::None:
            // Returns before colors.assign at the end, which would overwrite colours that a
            // behaviour has filled in.
            return;
        case Shape::Box: {
            // Each face from its bottom left corner as seen from outside, with its right and its up.
            const Vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
            addQuad(-half, x, y);           // front, facing -z
            addQuad(-half + x + z, -x, y);  // back
            addQuad(-half + z, -z, y);      // left
            addQuad(-half + x, z, y);       // right
            addQuad(-half + y, x, z);       // top
            addQuad(-half + z, x, -z);      // bottom
            break;
        }
        case Shape::Sphere: {
            // At least two rows, so that there is a ring between the poles. 16 segments give 8
            // rows, thus 9 * 17 = 153 vertices.
            const int rows = std::max(around / 2, 2);
            for (int row = 0; row <= rows; ++row) {
                const float polar = std::numbers::pi_v<float> * static_cast<float>(row) / static_cast<float>(rows);
                // Runs one past the last segment: the seam's points come twice, with u 0 and u 1,
                // so the image does not run backwards across the last segment.
                for (int step = 0; step <= around; ++step) {
                    const float angle = kTurn * static_cast<float>(step) / static_cast<float>(around);
                    const Vec3 direction = ring(angle) * std::sin(polar) + Vec3(0, -std::cos(polar), 0);
                    vertices.push_back(direction * half);
                    // Dividing by the half size, where the position multiplies, keeps normals
                    // square to a stretched sphere's surface. The floor avoids dividing by zero on
                    // a flat axis.
                    normals.push_back(direction / glm::max(half, Vec3(1e-6f)));
                    uvs.emplace_back(static_cast<float>(step) / static_cast<float>(around),
                                     static_cast<float>(row) / static_cast<float>(rows));
                }
            }
            for (int row = 0; row < rows; ++row) {
                for (int step = 0; step < around; ++step) {
                    const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (around + 1) + s); };
                    for (const std::uint32_t index : {at(row, step), at(row + 1, step), at(row, step + 1),
                                                      at(row, step + 1), at(row + 1, step), at(row + 1, step + 1)}) {
                        triangles.push_back(index);
                    }
                }
            }
            break;
        }
        case Shape::Cylinder: {
            // Each step adds ten vertices and four triangles. Steps share no vertices, so the
            // normals that apply works out are flat for each strip.
            for (int step = 0; step < around; ++step) {
                const float from = kTurn * static_cast<float>(step) / static_cast<float>(around);
                const float to = kTurn * static_cast<float>(step + 1) / static_cast<float>(around);
                const Vec3 a = ring(from) * half - Vec3(0, half.y, 0);
                const Vec3 b = ring(to) * half - Vec3(0, half.y, 0);
                const auto first = static_cast<std::uint32_t>(vertices.size());
                // The side, and a slice of each cap.
                for (const Vec3 point : {a, b, a + Vec3(0, size.y, 0), b + Vec3(0, size.y, 0)})
                    vertices.push_back(point);
                for (const std::uint32_t index : {0, 2, 1, 1, 2, 3}) triangles.push_back(first + index);
                for (const float y : {-half.y, half.y}) {
                    const auto cap = static_cast<std::uint32_t>(vertices.size());
                    vertices.insert(vertices.end(), {Vec3(0, y, 0), Vec3(a.x, y, a.z), Vec3(b.x, y, b.z)});
                    // The caps face opposite ways, so the upper one takes its corners in reverse.
                    for (const std::uint32_t index : y > 0 ? std::array{0u, 2u, 1u} : std::array{0u, 1u, 2u})
                        triangles.push_back(cap + index);
                }
            }
            break;
        }
    }
    colors.assign(vertices.size(), color);
}

}  // namespace platform
