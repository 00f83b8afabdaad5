#include "platform/render/mesh_batcher.h"

#include "platform/game.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

constexpr Vec3 kOutlineColor{0x3b / 255.0f, 0x23 / 255.0f, 0x14 / 255.0f};
constexpr float kOutlineOfModelHeight = 0.014f;
constexpr float kThinnestOutline = 1.8f / 720;  ///< Of the screen's height.
constexpr float kThickestOutline = 4.0f / 720;

/// The outline's shell is moved back by this many of its widths, so that it does not show through shallow creases.
constexpr float kOutlineSetBack = 1.5f;

/// Right, up and forward as the camera sees them: above, to the left and on the viewer's side.
constexpr Vec3 kTowardsLight{-0.37f, 0.64f, -0.67f};

/// A facing, on the scale of toon.frag, that is neither in shade nor in the gleam.
constexpr float kEvenLight = 0.75f;

Texture& white() {
    static Texture texture([] { return Pixels{1, 1, {~0u}}; }, Texture::Wrap::Clamp);
    return texture;
}

/// In world units.
float outlineWidth(const MeshRenderer& renderer, const Mat4& toWorld, const View& view) {
    const float screenHeight = static_cast<float>(screenSize().y) / view.pixelsPerUnit(toWorld[3]);
    const float modelHeight = renderer.mesh->modelHeight * glm::length(Vec3(toWorld[1]));
    return renderer.outline *
           clamp(modelHeight * kOutlineOfModelHeight, screenHeight * kThinnestOutline, screenHeight * kThickestOutline);
}

}  // namespace

Mat4 MeshBatcher::pose(const Mesh::Vertex& vertex) const {
    Mat4 matrix = joints_[vertex.joints[0]];
    if (vertex.weights[0] == 1) return matrix;
    matrix *= vertex.weights[0];
    for (int i = 1; i < 4; ++i) {
        if (vertex.weights[i] > 0) matrix += joints_[vertex.joints[i]] * vertex.weights[i];
    }
    return matrix;
}

Footprint MeshBatcher::add(const MeshRenderer& renderer, Color color, const View& view) {
    const Mesh& mesh = *renderer.mesh;
    joints_.clear();
    for (const Mesh::Joint& joint : mesh.joints)
        joints_.push_back(renderer.jointToWorld(joints_.size()) * joint.inverseBind);
    const bool mirrored = glm::determinant(glm::mat3(joints_[0])) < 0;
    const float width = outlineWidth(renderer, joints_[0], view);
    const Vec3 setBack = view.forward * width * kOutlineSetBack;
    const Vec3 light = glm::mat3(view.right, view.up, view.forward) * kTowardsLight;
    const Vec3 tint(color.r, color.g, color.b);
    const std::uint32_t ink = gpu::packColor(kOutlineColor, kEvenLight);

    // The surface's vertices are followed by those of the outline: a wider shell, of which only the inside shows.
    const std::uint32_t surface = vertices_.size();
    const std::uint32_t shell = surface + mesh.vertices.size();
    vertices_.resize(shell + mesh.vertices.size());
    Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Mesh::Vertex& vertex = mesh.vertices[index];
        const Mat4 matrix = pose(vertex);
        const auto turned = [&](Vec3 direction) {
            const Vec3 scaled = glm::mat3(matrix) * direction;
            return scaled / std::sqrt(glm::dot(scaled, scaled) + 1e-12f);
        };
        const Vec3 position = transformPoint(matrix, vertex.position);
        const Vec3 normal = turned(vertex.normal);
        const Vec3 outward = vertex.outward == vertex.normal ? normal : turned(vertex.outward);
        const float facing = renderer.lit ? glm::dot(normal, light) / 2 + 0.5f : kEvenLight;
        const Vec2 uv = renderer.image.uv(Vec2(vertex.uv.x, 1 - vertex.uv.y));
        vertices_[surface + index] = {position, uv, gpu::packColor(vertex.color * tint, facing)};
        vertices_[shell + index] = {position + outward * width + setBack, {0, 0}, ink};
        box = {glm::min(box.min, position), glm::max(box.max, position)};
    }

    const auto addTriangles = [&](Texture* texture, const Mesh::Part& part, std::uint32_t first, bool reversed) {
        std::vector<std::uint32_t>& indices = indicesFor(texture ? texture : &white());
        const auto moved = [&](std::uint32_t index) { return first + part.firstVertex + index; };
        indices.resize(indices.size() + part.indices.size());
        if (reversed) {
            std::ranges::transform(part.indices, indices.rbegin(), moved);
        } else {
            std::ranges::transform(part.indices, indices.end() - std::ssize(part.indices), moved);
        }
    };
    for (const Mesh::Part& part : mesh.parts) {
        addTriangles(renderer.image ? renderer.image.texture() : part.texture, part, surface, mirrored);
        if (width > 0) addTriangles(nullptr, part, shell, !mirrored);
    }
    const float margin = width * (1 + kOutlineSetBack);
    return view.footprint({box.min - margin, box.max + margin}, Mat4(1));
}

std::vector<std::uint32_t>& MeshBatcher::indicesFor(Texture* texture) {
    const auto batch = std::ranges::find(batches_, texture, &Batch::texture);
    return (batch != batches_.end() ? *batch : batches_.emplace_back(texture)).indices;
}

void MeshBatcher::flush() {
    gpu::setVertices(vertices_);
    vertices_.clear();
    for (Batch& batch : batches_) {
        if (batch.indices.empty()) continue;
        batch.texture->bind();
        gpu::draw(gpu::Program::Toon, false, batch.indices);
        batch.indices.clear();
    }
}

}  // namespace platform
