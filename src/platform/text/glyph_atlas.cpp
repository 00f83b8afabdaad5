#include "platform/text/glyph_atlas.h"

#include <algorithm>

namespace platform {
namespace {

/// Few enough that a growing popup reuses glyphs, and close enough that no glyph is shrunk until it shimmers.
constexpr int kRasterSizes[] = {10, 13, 16, 20, 25, 32, 40, 50, 64, 80, 104, 136, 176};

/// Glyphs do not land on whole pixels; a little extra detail keeps filtering from blurring them.
constexpr float kOversampling = 1.12f;

constexpr int kMargin = 1;     ///< Clear pixels around a glyph.
constexpr int kShelfStep = 8;  ///< Shelf heights are multiples of this.

}  // namespace

int GlyphAtlas::rasterSize(float pixelsPerEm) {
    return *std::lower_bound(std::begin(kRasterSizes), std::end(kRasterSizes) - 1, pixelsPerEm * kOversampling);
}

const std::optional<GlyphAtlas::Entry>& GlyphAtlas::find(const ShapedGlyph& glyph, int pixelsPerEm, Batcher& batcher) {
    // The device's copy goes between scenes, and with it every glyph.
    if (texture_.lost()) startAfresh();
    const std::tuple key{pixelsPerEm, glyph.index, glyph.face};
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

    const GlyphBitmap bitmap = glyph.face->rasterise(glyph.index, pixelsPerEm);
    if (bitmap.coverage.empty()) return entries_[key];

    const glm::ivec2 size = bitmap.size + 2 * kMargin;
    std::optional<glm::ivec2> corner = allocate(size);
    if (!corner) {
        batcher.flush();
        startAfresh();
        corner = allocate(size).value();
    }
    texture_.write(corner->x + kMargin, corner->y + kMargin, bitmap.size.x, bitmap.size.y, bitmap.coverage);

    const Vec2 bottomLeft = bitmap.topLeft + glm::ivec2(-kMargin, kMargin - size.y);
    const auto ems = [&](Vec2 pixels) { return pixels / static_cast<float>(pixelsPerEm); };
    const auto uv = [&](int x, int y) { return Vec2(corner->x + x, corner->y + y) / static_cast<float>(kSide); };
    return entries_[key] = Entry{{ems(bottomLeft), ems(bottomLeft + Vec2(size))}, {uv(0, size.y), uv(size.x, 0)}};
}

void GlyphAtlas::startAfresh() {
    texture_.reset(kSide, kSide);
    shelves_.clear();
    entries_.clear();
}

std::optional<glm::ivec2> GlyphAtlas::allocate(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf =
        std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.height == height && s.used + size.x <= kSide; });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + height > kSide) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {top, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

}  // namespace platform
