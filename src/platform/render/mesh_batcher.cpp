/*
 * Poses, lights and outlines meshes on the processor and collects their triangles by texture and
 * glow. `add` first fills `joints_`, which the posing methods read, and merges palette, renderer
 * and material into a `Look`. See-through meshes then go to buffers of their own; static and rigid
 * ones reuse vertices kept in the renderer, and skinned ones are posed anew. Surface and outline
 * triangles pass through `shown_` into `batches_`. `flush` draws the solid batches, then the
 * blended triangles, and empties the buffers, so it belongs after the last `add` of a view.
 */
#include "platform/render/mesh_batcher.h"

#include "platform/game.h"
#include "platform/render/palette.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

constexpr Vec3 kOutlineColor{0x3b / 255.0f, 0x23 / 255.0f, 0x14 / 255.0f};
constexpr float kOutlineOfModelHeight = 0.014f;
constexpr float kThinnestOutline = 1.8f / 720;  ///< Of the screen's height.
constexpr float kThickestOutline = 4.0f / 720;

/// World units: about three pixels at ten units from a camera of 60 degrees at 720 lines, and a pixel at forty, where
/// the fog has begun.
constexpr float kStaticOutline = 0.05f;

/// The outline's shell is moved back by this many of its widths, so that it does not show through shallow creases.
constexpr float kOutlineSetBack = 1.5f;

/// Right, up and forward as the camera sees them: above, to the left and on the viewer's side.
constexpr Vec3 kTowardsLight{-0.37f, 0.64f, -0.67f};

/// As in toon.frag.
constexpr Vec3 kShade{0.76f, 0.68f, 0.74f};

/// A facing, on the scale of toon.frag, that is neither in shade nor in the gleam.
constexpr float kEvenLight = 0.75f;

// Stands in for a missing texture, so that each batch has one to bind; `flush` compares against
// its address to choose the plain program.
Texture& white() {
    static Texture texture([] { return Pixels{1, 1, {~0u}}; }, Texture::Wrap::Clamp);
    return texture;
}

/// In world units.
float outlineWidth(const MeshRenderer& renderer, const Mat4& toWorld, const View& view) {
    // The height of the screen in world units at the matrix's origin. If that is 10, the limits
    // below are 0.025 and about 0.056: a model 1 unit high would get 0.014 and is raised to 0.025,
    // one 2 units high keeps 0.028.
    const float screenHeight = static_cast<float>(screenSize().y) / view.pixelsPerUnit(toWorld[3]);
    const float modelHeight = renderer.mesh->modelHeight * glm::length(Vec3(toWorld[1]));
    return renderer.outline *
           clamp(modelHeight * kOutlineOfModelHeight, screenHeight * kThinnestOutline, screenHeight * kThickestOutline);
}

// A negative determinant, as from a scale of (-1, 1, 1), turns the triangles' winding round, which
// `add` has to allow for when it passes them on.
bool mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

}  // namespace

// Blends the joints by weight, relying on `Mesh::finish` to have rejected joint numbers out of
// range. A vertex that hangs on its first joint alone skips the blending.
Mat4 MeshBatcher::jointMatrix(const Mesh::Vertex& vertex) const {
    Mat4 matrix = joints_[vertex.joints[0]];
    if (vertex.weights[0] == 1) return matrix;
    matrix *= vertex.weights[0];
    for (int i = 1; i < 4; ++i) {
        if (vertex.weights[i] > 0) matrix += joints_[vertex.joints[i]] * vertex.weights[i];
    }
    return matrix;
}

Bounds MeshBatcher::pose(const MeshRenderer& renderer, const Look& look, float width, Vec3 setBack,
                         gpu::Vertex* surface, gpu::Vertex* shell, Vec3* outwards) {
    const Mesh& mesh = *renderer.mesh;
    const Vec3 tint(look.color.r, look.color.g, look.color.b);
    const std::uint32_t ink = gpu::packColor(kOutlineColor, kEvenLight);
    const std::size_t count = mesh.vertices.size();
    Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (std::size_t index = 0; index < count; ++index) {
        const Mesh::Vertex& vertex = mesh.vertices[index];
        const Mat4 matrix = jointMatrix(vertex);
        const auto turned = [&](Vec3 direction) {
            const Vec3 scaled = glm::mat3(matrix) * direction;
            return scaled / std::sqrt(glm::dot(scaled, scaled) + 1e-12f);
        };
        const Vec3 position = transformPoint(matrix, vertex.position);
        const Vec3 normal = turned(vertex.normal);
        const Vec3 outward = vertex.outward == vertex.normal ? normal : turned(vertex.outward);
        const float facing = look.lit ? glm::dot(normal, look.light) / 2 + 0.5f : kEvenLight;
        // Texture coordinates are moved as the scene gives them, from the bottom left.
        const Vec2 uv = Vec2(vertex.uv.x, 1 - vertex.uv.y) * look.scale + look.offset;
        // An image takes coordinates from the bottom left, the mesh's own texture from the top
        // left. With a v of 0.25, a scale of 1 and an offset of 0.1, `uv.y` is 0.85 and is turned
        // back to 0.15.
        surface[index] = {position, look.image ? look.image.uv(uv) : Vec2(uv.x, 1 - uv.y),
                          gpu::packColor(vertex.color * tint, facing)};
        if (shell) shell[index] = {position + outward * width + setBack, {0, 0}, ink};
        if (outwards) outwards[index] = outward;
        box = {glm::min(box.min, position), glm::max(box.max, position)};
    }
    return box;
}

// Works the vertices out again when one of the inputs compared below differs. The glow is not
// among them, as it belongs to the batch and not to the vertices.
const MeshRenderer::Kept& MeshBatcher::kept(const MeshRenderer& renderer, const Look& look) {
    MeshRenderer::Kept& kept = renderer.kept_;
    const Mat4& pose = joints_[0];
    const Material* material = renderer.drawnMaterial();
    const unsigned version = material ? material->version() : 0;
    const Mesh* mesh = renderer.mesh;
    // The revision catches a mesh that was finished again in place, or a new one at an old
    // address. Without a palette the light turns with the camera, so turning the camera lights the
    // vertices again. A fresh `Kept` has no vertices and so fails here.
    if (kept.mesh == mesh && kept.meshRevision == mesh->revision && kept.pose == pose && kept.light == look.light &&
        kept.color == look.color && kept.image == look.image && kept.offset == look.offset &&
        kept.scale == look.scale && kept.lit == look.lit && kept.material == material &&
        kept.materialVersion == version && !kept.vertices.empty()) {
        return kept;
    }
    kept.mesh = mesh;
    kept.meshRevision = mesh->revision;
    kept.pose = pose;
    kept.light = look.light;
    kept.color = look.color;
    kept.image = look.image;
    kept.offset = look.offset;
    kept.scale = look.scale;
    kept.lit = look.lit;
    kept.material = material;
    kept.materialVersion = version;
    kept.outlineWidth = renderer.outline * kStaticOutline;
    kept.mirrored = mirrors(pose);
    // A static mesh keeps its outline too; a rigid one the outline's directions, as its width follows the camera.
    const std::size_t count = renderer.mesh->vertices.size();
    const bool rigid = !renderer.isStatic;
    // With 100 vertices, a static mesh keeps 200 (surface, then outline) and no directions; a
    // rigid one keeps 100 and 100 directions.
    kept.vertices.resize(rigid ? count : count * 2);
    kept.outward.resize(rigid ? count : 0);
    // No set-back here, since it depends on where the camera looks and would go stale.
    kept.box = this->pose(renderer, look, kept.outlineWidth, Vec3(0), kept.vertices.data(),
                          rigid ? nullptr : kept.vertices.data() + count, rigid ? kept.outward.data() : nullptr);
    return kept;
}

Footprint MeshBatcher::add(const MeshRenderer& renderer, Color color, const View& view) {
    const Mesh& mesh = *renderer.mesh;
    joints_.clear();
    for (const Mesh::Joint& joint : mesh.joints)
        joints_.push_back(renderer.jointToWorld(joints_.size()) * joint.inverseBind);

    const Palette* palette = Palette::current();
    // Without a palette the light is fixed to the camera. The palette's tint applies to lit
    // renderers only.
    Look look{.light = palette ? palette->towardsSun() : glm::mat3(view.right, view.up, view.forward) * kTowardsLight,
              .color = palette && renderer.lit ? color * palette->tint : color,
              .image = renderer.image,
              .lit = renderer.lit};
    if (const Material* material = renderer.drawnMaterial()) {
        look.color = look.color * material->color();
        if (const Image texture = material->mainTexture()) look.image = texture;
        look.offset = material->mainTextureOffset();
        look.scale = material->getTextureScale("_MainTex");
        const Color glow = material->emission();
        look.emission = Vec3(glow.r, glow.g, glow.b);
    }

    if (mesh.seeThrough) {
        const std::size_t first = clearVertices_.size();
        addSeeThrough(renderer, look, view);
        // A see-through mesh has a vertex with an alpha below one, so there is at least one to
        // start the box from.
        Bounds box{clearVertices_[first].position, clearVertices_[first].position};
        for (std::size_t index = first; index < clearVertices_.size(); ++index) {
            box = {glm::min(box.min, clearVertices_[index].position),
                   glm::max(box.max, clearVertices_[index].position)};
        }
        return view.footprint(box, Mat4(1));
    }

    // The surface's vertices are followed by those of the outline: a wider shell, of which only the inside shows.
    const std::uint32_t surface = vertices_.size();
    const std::uint32_t shell = surface + mesh.vertices.size();
    float width = 0;
    bool mirrored = false;
    Bounds box;
    if (renderer.isStatic) {
        const MeshRenderer::Kept& kept = this->kept(renderer, look);
        vertices_.insert(vertices_.end(), kept.vertices.begin(), kept.vertices.end());
        width = kept.outlineWidth;
        mirrored = kept.mirrored;
        box = kept.box;
    } else if (mesh.joints.size() == 1 && renderer.bones.empty()) {
        // A rigid mesh, such as a piece of a course, keeps its lit surface while it stands still; only its outline
        // follows the camera.
        const MeshRenderer::Kept& kept = this->kept(renderer, look);
        width = outlineWidth(renderer, joints_[0], view);
        mirrored = kept.mirrored;
        box = kept.box;
        const Vec3 setBack = view.forward * width * kOutlineSetBack;
        const std::uint32_t ink = gpu::packColor(kOutlineColor, kEvenLight);
        vertices_.insert(vertices_.end(), kept.vertices.begin(), kept.vertices.end());
        for (std::size_t index = 0; index < kept.outward.size(); ++index) {
            vertices_.push_back({kept.vertices[index].position + kept.outward[index] * width + setBack, {0, 0}, ink});
        }
    } else {
        width = outlineWidth(renderer, joints_[0], view);
        mirrored = mirrors(joints_[0]);
        // Resized before the pointers are taken, as growing may move the vertices.
        vertices_.resize(shell + mesh.vertices.size());
        box = pose(renderer, look, width, view.forward * width * kOutlineSetBack, vertices_.data() + surface,
                   vertices_.data() + shell);
    }

    Texture* const ownTexture = look.image ? look.image.texture() : nullptr;
    shown_.place(std::span(vertices_).subspan(surface), view, screenSize());
    const auto addTriangles = [&](Texture* texture, Vec3 emission, std::span<const std::uint32_t> from,
                                  std::uint32_t first, bool reversed) {
        // `shown_` counts from this mesh's first vertex, the batch from that of the whole buffer.
        // With `surface` at 1000, 300 vertices and a part that starts at 40, the surface uses 40
        // and 1040, its shell 340 and 1340.
        shown_.keep(from, first - surface, first, reversed, indicesFor(texture ? texture : &white(), emission));
    };
    // The furthest that a shell vertex can stray from the surface: one width out plus 1.5 back, so
    // 0.1 for a width of 0.04.
    const float margin = width * (1 + kOutlineSetBack);
    // The clusters' boxes are in the mesh's space, where the margin may be smaller or larger.
    const Mat4& pose = joints_[0];
    // Divided by the smallest scale so that it suffices along each axis: with scales of 2, 1 and
    // 0.5, 0.1 in the world becomes 0.2 here.
    const float meshMargin =
        margin /
        std::max(std::min({glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2]))}), 1e-6f);
    const auto addPart = [&](const Mesh::Part& part, std::span<const std::uint32_t> from) {
        addTriangles(ownTexture ? ownTexture : part.texture, look.emission, from, surface + part.firstVertex, mirrored);
        // Wound against the surface, so that the shell shows its inside and the mesh covers its
        // middle. It gets no glow, so that the outline stays dark.
        if (width > 0) addTriangles(nullptr, Vec3(0), from, shell + part.firstVertex, !mirrored);
    };
    for (const Mesh::Part& part : mesh.parts) {
        if (part.clusters.empty()) {
            addPart(part, part.indices);
            continue;
        }
        for (const Mesh::Cluster& cluster : part.clusters) {
            if (!view.footprint({cluster.box.min - meshMargin, cluster.box.max + meshMargin}, pose).inView()) continue;
            addPart(part, std::span(part.indices).subspan(cluster.firstIndex, cluster.indexCount));
        }
    }
    return view.footprint({box.min - margin, box.max + margin}, Mat4(1));
}

void MeshBatcher::addSeeThrough(const MeshRenderer& renderer, const Look& look, const View& view) {
    const Mesh& mesh = *renderer.mesh;
    const auto first = static_cast<std::uint32_t>(clearVertices_.size());
    const Palette* palette = view.orthographic ? nullptr : Palette::current();
    const Vec3 fogColor = palette ? Vec3(palette->fogColor.r, palette->fogColor.g, palette->fogColor.b) : Vec3(0);
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const Mat4 matrix = jointMatrix(vertex);
        const Vec3 position = transformPoint(matrix, vertex.position);
        const Vec3 normal = normalized(glm::mat3(matrix) * vertex.normal);
        const float facing = look.lit ? glm::dot(normal, look.light) / 2 + 0.5f : kEvenLight;
        const float shade = 1 + 0.1f * glm::smoothstep(0.90f, 0.96f, facing);
        // A facing of 0.53 or less is fully in shade, 0.59 and above fully lit; `kEvenLight` at
        // 0.75 comes out as exactly 1, without gleam.
        const Vec3 lit = glm::mix(kShade, Vec3(1), glm::smoothstep(0.53f, 0.59f, facing)) * shade;
        Vec3 paint = vertex.color * Vec3(look.color.r, look.color.g, look.color.b) * lit + look.emission;
        if (palette) {
            // Keeps the division below defined where the fog starts and ends at the same distance.
            const float depth = std::max(palette->fogEnd - palette->fogStart, 1e-3f);
            paint = glm::mix(paint, fogColor,
                             clamp01((glm::distance(position, view.position) - palette->fogStart) / depth));
        }
        const float alpha = vertex.alpha * look.color.a;
        // The fog is mixed in before the multiplication, so that it too counts only by the alpha:
        // a paint of 0.8 at an alpha of 0.5 is stored as 0.4.
        clearVertices_.push_back({position, {0, 0}, gpu::packColor(paint * alpha, alpha)});
    }
    for (const Mesh::Part& part : mesh.parts) {
        for (const std::uint32_t index : part.indices) clearIndices_.push_back(first + part.firstVertex + index);
    }
}

// The reference points into `batches_`, so use it before the next call, which may add a batch and
// move them all.
std::vector<std::uint32_t>& MeshBatcher::indicesFor(Texture* texture, Vec3 emission) {
    const auto found = std::ranges::find_if(
        batches_, [&](const Batch& batch) { return batch.texture == texture && batch.emission == emission; });
    return (found != batches_.end() ? *found : batches_.emplace_back(texture, emission)).indices;
}

void MeshBatcher::flush() {
    gpu::setVertices(vertices_);
    vertices_.clear();
    // Those that were not used keep their memory for a frame; a glow that changes every frame would pile them up.
    std::erase_if(batches_, [](const Batch& batch) { return batch.indices.empty(); });
    for (Batch& batch : batches_) {
        batch.texture->bind();
        gpu::setEmission(batch.emission);
        gpu::draw(batch.texture == &white() ? gpu::Program::ToonPlain : gpu::Program::Toon, false, batch.indices);
        batch.indices.clear();
    }
    if (clearIndices_.empty()) return;
    // The solid meshes are drawn by now, so they can hide the blended triangles, which are drawn
    // in the order in which they were added.
    gpu::setDepth(gpu::Depth::Test);
    gpu::setVertices(clearVertices_);
    white().bind();
    gpu::draw(gpu::Program::Tinted, true, clearIndices_);
    clearVertices_.clear();
    clearIndices_.clear();
}

}  // namespace platform
