/*
 * Keeps a list of the enabled skies, picks the one that a camera shows and hands its triangles to
 * a batcher. The pieces are built when a sky is first drawn and kept in mutable members, to be
 * built again once the model's name or a node's name differs. Each draw centres the unit-sized
 * pieces on the eye, turns them layer by layer and passes on, in layer order, the triangles that
 * may lie in view.
 */
#include "platform/render/skybox.h"

#include <numbers>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/model.h"

namespace platform {
namespace {

// Holds raw pointers, so a sky must pass through onDisable before it is destroyed.
std::vector<const Skybox*> skies;  ///< Live, oldest first.

/// Rows of the dome, by height from -1 (below) to 1 (above), with the horizon's row at 0.
constexpr float kDomeRows[] = {-1, -0.4f, -0.1f, 0, 0.08f, 0.25f, 0.5f, 0.8f, 1};
constexpr int kDomeSegments = 24;

/// Of the camera's far distance: the sky lies within it however the view turns.
constexpr float kSkyOfFar = 0.5f;

/// One bit for each side of the view that a point in clip space lies beyond: left, right, below, above, behind.
std::uint8_t sidesBeyond(const glm::vec4& clip) {
    // Comparing with w instead of dividing by it keeps the test right for points behind the eye,
    // where w is negative. With w = 1, a point at x = 2, y = -3, z = 0 gets the bits 2 and 4, so
    // 6. The far side has no bit.
    return static_cast<std::uint8_t>((clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 |
                                     (clip.y > clip.w) << 3 | (clip.z < -clip.w) << 4);
}

}  // namespace

void Skybox::describe(Type<Skybox>& type) {
    type.field("model", &Skybox::model);
    type.field("node", &Skybox::node);
    type.field("top", &Skybox::top);
    type.field("horizon", &Skybox::horizon);
    type.field("bottom", &Skybox::bottom);
    type.field("rotation", &Skybox::rotation);
    type.field("material", &Skybox::material);
    type.field("night", &Skybox::night);
    type.field("layer1", &Skybox::layer1);
    type.field("layer2", &Skybox::layer2);
}

// A sky on the camera's own object wins at once, however the camera clears. Otherwise the sky
// enabled last among those on objects without a camera is taken, and only for a camera that clears
// to its colour.
const Skybox* Skybox::of(const Camera& camera) {
    const Skybox* scene = nullptr;
    for (const Skybox* sky : skies) {
        if (&sky->object() == &camera.object()) return sky;
        if (!sky->object().tryGet<Camera>()) scene = sky;
    }
    return camera.clear == Camera::Clear::Color ? scene : nullptr;
}

void Skybox::onEnable() {
    skies.push_back(this);
}

void Skybox::onDisable() {
    std::erase(skies, this);
}

// Adds one untextured piece in the default Day layer. Its points satisfy across² + height² = 1, so
// they already lie on the unit sphere and need no scaling as a model's do.
void Skybox::buildDome() const {
    Piece& dome = pieces_.emplace_back();
    for (const float height : kDomeRows) {
        // The square root lets the top colour come in fast above the horizon: the row at 0.25 is
        // already half way. Below, the bottom colour is reached at -0.4, and the row at -0.1 is a
        // quarter of the way.
        const Color color = height < 0 ? lerp(horizon, bottom, -height / 0.4f) : lerp(horizon, top, std::sqrt(height));
        const float across = std::sqrt(std::max(0.0f, 1 - height * height));
        // The last step repeats the first one's place to close the ring, so a row has 25 vertices
        // for its 24 segments.
        for (int step = 0; step <= kDomeSegments; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kDomeSegments;
            dome.vertices.push_back({{std::sin(angle) * across, height, std::cos(angle) * across}, {0, 0}, color});
        }
    }
    for (std::uint32_t row = 0; row + 1 < std::size(kDomeRows); ++row) {
        for (std::uint32_t step = 0; step < kDomeSegments; ++step) {
            // Here `a` is a vertex of this row and `b` the one straight above it: row 1, step 2
            // gives 27 and 52. The stride must match the 25 vertices that each row was given.
            const std::uint32_t a = row * (kDomeSegments + 1) + step, b = a + kDomeSegments + 1;
            for (const std::uint32_t index : {a, b, a + 1, a + 1, b, b + 1}) dome.indices.push_back(index);
        }
    }
}

void Skybox::build() const {
    pieces_.clear();
    sky_.reset();
    builtFrom_ = source();
    built_ = true;
    if (model.empty()) return buildDome();
    // Kept as long as the pieces, which hold raw pointers to the model's textures.
    sky_ = Model::named(model);
    const Model& sky = *sky_;
    // A node belongs to the layer that it or the nearest of its parents is named for; only the day sky may be the
    // whole model.
    const std::pair<const std::string*, Layer> named[] = {
        {&night, Layer::Night}, {&layer1, Layer::Layer1}, {&layer2, Layer::Layer2}, {&node, Layer::Day}};
    std::vector<Mat4> placed;
    std::vector<std::optional<Layer>> layerOf;
    // Starts just above 0 so that the division below holds when no vertex was taken or all lie at
    // the origin.
    float reach = 1e-6f;
    for (const ModelNode& part : sky.nodes) {
        const Mat4 local =
            glm::translate(Mat4(1), part.position) * glm::mat4_cast(part.rotation) * glm::scale(Mat4(1), part.scale);
        // Reads the parent's entry, so a parent must come before its children in the model's list.
        placed.push_back(part.parent < 0 ? local : placed[part.parent] * local);
        std::optional<Layer> layer = part.parent >= 0 ? layerOf[part.parent] : std::nullopt;
        // A node's own name overrides the layer it inherits. If two entries carry the same name,
        // the later one takes the node, and the earlier then fails the check below.
        for (const auto& [name, which] : named) {
            if (!name->empty() && part.name == *name) layer = which;
        }
        if (!layer && node.empty() && part.parent < 0) layer = Layer::Day;
        layerOf.push_back(layer);
        // Comes after both lists have grown, because they are indexed by node. Children of a
        // hidden node still find their place and layer here, and are drawn unless hidden
        // themselves.
        if (!part.mesh || part.hidden || !layer) continue;
        for (const Mesh::Part& section : part.mesh->parts) {
            Piece& piece = pieces_.emplace_back();
            piece.layer = *layer;
            piece.texture = section.texture;
            for (std::uint32_t index = 0; index < section.vertexCount; ++index) {
                const Mesh::Vertex& vertex = part.mesh->vertices[section.firstVertex + index];
                const Vec3 position = transformPoint(placed.back(), vertex.position);
                reach = std::max(reach, glm::length(position));
                piece.vertices.push_back({position,
                                          {vertex.uv.x, vertex.uv.y},
                                          {vertex.color.r, vertex.color.g, vertex.color.b, vertex.alpha}});
            }
            // Taken unchanged, since they count from the section's first vertex, which is vertex 0
            // of the piece.
            piece.indices = section.indices;
        }
    }
    for (const auto& [name, which] : named) {
        if (!name->empty() && std::find(layerOf.begin(), layerOf.end(), which) == layerOf.end()) {
            throw Error(fmt::format("the model \"{}\" has no node \"{}\"", model, *name));
        }
    }
    // One divisor for all pieces brings the farthest vertex to distance 1 and keeps the layers in
    // proportion to each other.
    for (Piece& piece : pieces_) {
        for (FlatVertex& vertex : piece.vertices) vertex.position /= reach;
    }
    // Being stable, the sort keeps the model's order within a layer. It also puts a layer's pieces
    // side by side, so that draw begins each layer once.
    std::stable_sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) { return a.layer < b.layer; });
}

void Skybox::draw(Batcher& batcher, Vec3 eye, float far, const Mat4& viewProjection) const {
    if (!built_ || builtFrom_ != source()) build();
    static constexpr std::string_view kTurns[kLayers] = {"_SkyBoxDayRot", "_SkyBoxNightRot", "_Layer1Rot",
                                                         "_Layer2Rot"};
    const Mat4 around = glm::translate(Mat4(1), eye) * glm::mat4_cast(fromEuler(rotation));
    const Mat4 size = glm::scale(Mat4(1), Vec3(far * kSkyOfFar));
    const Material* turns = material.empty() ? nullptr : &Material::shared(material);
    std::optional<Layer> begun;
    Mat4 toClip(1);
    for (const Piece& piece : pieces_) {
        if (piece.layer != begun) {
            begun = piece.layer;
            const Mat4 turn = turns ? turns->getMatrix(kTurns[static_cast<int>(piece.layer)]) : Mat4(1);
            // Applied from right to left: the unit sky is scaled, turned by its layer's matrix,
            // turned by `rotation` and moved to the eye. A far distance of 1000 gives a radius of
            // 500.
            const Mat4 toWorld = around * turn * size;
            toClip = viewProjection * toWorld;
            batcher.beginRenderer(toWorld, kWhite, false, kWholeScreen);
        }
        // A view sees only a part of the sky. Its pieces are drawn in order with no depth test, so a triangle that
        // lies wholly beyond one side of the view can go without changing a pixel.
        outside_.clear();
        for (const FlatVertex& vertex : piece.vertices)
            outside_.push_back(sidesBeyond(toClip * glm::vec4(vertex.position, 1)));
        inView_.clear();
        for (std::size_t corner = 0; corner + 2 < piece.indices.size(); corner += 3) {
            const std::uint32_t a = piece.indices[corner], b = piece.indices[corner + 1], c = piece.indices[corner + 2];
            // Corners with the bits 2, 10 and 2 share bit 2, so the whole triangle lies to the
            // right and goes. Corners with 1, 2 and 8 share none: each is outside, yet the
            // triangle may cross the view, so it stays.
            if ((outside_[a] & outside_[b] & outside_[c]) != 0) continue;
            inView_.insert(inView_.end(), {a, b, c});
        }
        if (piece.texture) {
            batcher.triangles(*piece.texture, piece.vertices, inView_);
        } else {
            batcher.triangles(Image(), piece.vertices, inView_);
        }
    }
}

}  // namespace platform
