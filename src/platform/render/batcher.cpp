/*
 * Gathers the pieces of many renderers into one shared vertex list and a row of batches that hold
 * only indices into it. A view is set first, then beginRenderer before each renderer's pieces,
 * since add reads the transform, colour and screen area it leaves behind. The flush draws the
 * batches in order and empties both lists for the next round.
 */
#include "platform/render/batcher.h"

namespace platform {
namespace {

// Bounds the search that each choice of a batch makes, however many batches there are.
constexpr std::size_t kBatchesSearched = 12;

/// In clip space, where the screen is 4. Drawing this much in a dearer style costs less than a draw call.
constexpr float kSmallArea = 0.15f;

// Corners 0 and 1 form one edge, 2 and 3 the next; the two triangles share the diagonal from 1 to
// 2 and wind the same way.
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};

}  // namespace

void Batcher::beginRenderer(const Mat4& toWorld, Color color, bool additive, const Box2& screenArea) {
    toWorld_ = toWorld;
    color_ = color;
    additive_ = additive;
    // Clipping keeps what lies off screen from counting as area or overlap.
    screenArea_ = screenArea.clippedTo(kWholeScreen);
    current_ = nullptr;
}

float Batcher::pixelsPerUnit() const {
    // Column 3 is the renderer's origin and the length of column 1 its scale along y: at 50 pixels
    // per world unit, a scale of 2 gives 100.
    return view_.pixelsPerUnit(toWorld_[3]) * glm::length(Vec3(toWorld_[1]));
}

bool Batcher::sees(const Box2& area) const {
    return view_.footprint({{area.min, 0}, {area.max, 0}}, toWorld_).inView();
}

void Batcher::quad(Paint paint, const Box2& area, const Box2& uv, Color color, float z) {
    quad(paint, {{{{area.min, z}, uv.min, color},
                  {{area.max.x, area.min.y, z}, {uv.max.x, uv.min.y}, color},
                  {{area.min.x, area.max.y, z}, {uv.min.x, uv.max.y}, color},
                  {{area.max, z}, uv.max, color}}});
}

void Batcher::quad(Paint paint, const std::array<FlatVertex, 4>& corners) {
    strip(paint, corners);
}

void Batcher::strip(Paint paint, std::span<const FlatVertex> vertices) {
    const std::uint32_t first = vertices_.size();
    std::vector<std::uint32_t>& batch = add(paint, vertices);
    // Six vertices give edges 0 and 2, so two quads and 12 indices; fewer than four give none.
    for (std::uint32_t edge = 0; edge + 3 < vertices.size(); edge += 2) {
        for (const std::uint32_t corner : kQuadIndices) batch.push_back(first + edge + corner);
    }
}

void Batcher::triangles(Paint paint, std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    // Has to be read before add, which appends the vertices and would shift every index.
    const std::uint32_t first = vertices_.size();
    std::vector<std::uint32_t>& batch = add(paint, vertices);
    for (const std::uint32_t index : indices) batch.push_back(first + index);
}

std::vector<std::uint32_t>& Batcher::add(Paint paint, std::span<const FlatVertex> vertices) {
    std::uint32_t commonBits = ~0u;
    for (const FlatVertex& vertex : vertices) {
        const Color color = vertex.color * color_;
        // With colours multiplied by their alpha, light that covers nothing is added.
        const std::uint32_t packed = gpu::packColor(Vec3(color.r, color.g, color.b) * color.a, additive_ ? 0 : color.a);
        // Vertices are stored in world space, so renderers with different transforms can share one
        // draw call.
        vertices_.push_back({transformPoint(toWorld_, vertex.position), vertex.uv, packed});
        commonBits &= packed;
    }
    // All bits survive the AND only if every vertex is opaque white, so that the texture can be
    // drawn as it is. Additive vertices have zero alpha and are therefore Tinted.
    const Style style = commonBits != ~0u ? Style::Tinted : paint.opaque ? Style::Opaque : Style::Blended;
    if (!current_ || current_->texture != paint.texture || current_->style < style) {
        current_ = &chooseBatch(paint.texture, style);
        current_->style = std::max(current_->style, style);
        current_->pieces.push_back(screenArea_);
        current_->extent.include(screenArea_);
        current_->area += screenArea_.area();
    }
    return current_->indices;
}

bool Batcher::Batch::overlaps(const Box2& box) const {
    return extent.overlaps(box) && std::ranges::any_of(pieces, [&](const Box2& piece) { return piece.overlaps(box); });
}

// Walks from the newest batch backwards. A batch that overlaps the piece may still take it,
// because its triangles are appended after those already there, but nothing earlier may, or the
// piece would slip beneath that batch.
Batcher::Batch& Batcher::chooseBatch(Texture* texture, Style style) {
    // The earliest leaves the most room for what will be drawn over this piece.
    Batch* earliest = nullptr;
    for (std::size_t back = 1; back <= std::min(batchCount_, kBatchesSearched); ++back) {
        Batch& batch = batches_[batchCount_ - back];
        // Joining raises whichever side is cheaper to the other's style. A Tinted piece may join
        // an Opaque batch of area 0.1, but not one of 0.5, which would all turn Tinted.
        const float areaMadeDearer = batch.style < style ? batch.area : style < batch.style ? screenArea_.area() : 0;
        if (batch.texture == texture && areaMadeDearer < kSmallArea) earliest = &batch;
        if (batch.overlaps(screenArea_)) break;
    }
    if (earliest) return *earliest;
    // Growing the vector may move the batches, so current_ holds good only once add has set it to
    // the batch returned here.
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.texture = texture;
    batch.style = style;
    batch.indices.clear();
    batch.pieces.clear();
    batch.extent = {};
    batch.area = 0;
    return batch;
}

void Batcher::flush() {
    // The count goes back to zero at once, while the span keeps the old one; the batches stay
    // intact until chooseBatch reuses them.
    const std::span<const Batch> batches(batches_.data(), std::exchange(batchCount_, 0));
    current_ = nullptr;
    if (batches.empty()) return;
    // One upload serves all batches, as their indices count from the start of the shared list.
    gpu::setVertices(vertices_);
    vertices_.clear();
    for (const Batch& batch : batches) {
        using enum gpu::Program;
        if (batch.texture) batch.texture->bind();
        const gpu::Program program = !batch.texture ? Solid : batch.style == Style::Tinted ? Tinted : Plain;
        gpu::draw(program, batch.style != Style::Opaque, batch.indices);
    }
}

}  // namespace platform
