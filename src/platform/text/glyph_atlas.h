#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/service.h"
#include "platform/render/batcher.h"
#include "platform/text/font_face.h"

namespace platform {

/// The one texture that all text is drawn from. A glyph is rasterised when it is first drawn at a size, so that it is
/// crisp at any size and costs no more than a sprite. When the texture is full, or the device lets go of it, it starts
/// afresh.
class GlyphAtlas : public Service {
public:
    struct Entry {
        Box2 area;  ///< In ems from the glyph's origin.
        Box2 uv;
    };

    /// The size to rasterise at for text that covers so many screen pixels per em.
    static int rasterSize(float pixelsPerEm);

    /// Nothing for a glyph without ink. The entry holds until the next call, which may flush `batcher`.
    const std::optional<Entry>& find(const ShapedGlyph& glyph, int pixelsPerEm, Batcher& batcher);

    Texture& texture() { return texture_; }

private:
    static constexpr int kSide = 1024;  ///< Pixels.

    /// A row of glyphs of about one height, filled from the left.
    struct Shelf {
        int top, height, used;
    };

    std::optional<glm::ivec2> allocate(glm::ivec2 size);
    void startAfresh();

    CoverageTexture texture_{kSide, kSide};
    std::vector<Shelf> shelves_;
    std::map<std::tuple<int, uint32_t, const FontFace*>, std::optional<Entry>> entries_;
};

}  // namespace platform
