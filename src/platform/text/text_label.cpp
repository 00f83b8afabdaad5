/*
 * Draws a label's text as one quad for each inked glyph, taken from the shared atlas. Layout is in
 * ems and is redone only when the text or font changes; `characterSize` turns it into the object's
 * units at the last moment. The box from `localBounds()` places the text, and `draw()` works down
 * from its top left corner.
 */
#include "platform/text/text_label.h"

#include "platform/text/glyph_atlas.h"

namespace platform {
namespace {

/// From the middle of a line down to its baseline, in ems: capitals and digits look centred.
constexpr float kBaselineDrop = 0.335f;

constexpr float kUnitsPerOffsetZ = 0.1f;

}  // namespace

void parseValue(std::string_view text, const Font*& font) {
    font = &Font::named(text);
}

void TextLabel::describe(Type<TextLabel>& type) {
    Renderer::describe(type);
    type.field("text", &TextLabel::text);
    type.field("font", &TextLabel::font);
    type.field("characterSize", &TextLabel::characterSize);
    type.field("lineSpacing", &TextLabel::lineSpacing);
    // The names stand in the order of the enum, on which the arithmetic in `localBounds()` relies.
    type.field("anchor", &TextLabel::anchor,
               {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
    type.field("alignment", &TextLabel::alignment, {"left", "center", "right"});
    type.field("offsetZ", &TextLabel::offsetZ);
}

void TextLabel::copyLookOf(const TextLabel& other) {
    // Goes through the described fields, so a field left out of `describe()` is not copied.
    for (const TypeInfo::Field& field : type().fields) field.copy(*this, other, {});
}

const TextLayout& TextLabel::layout() const {
    // The fields are public and can change unannounced, so each call compares them with what was
    // last shaped.
    if (shapedFont_ != font || shapedText_ != text) {
        layout_ = font->layout(text);
        shapedFont_ = font;
        shapedText_ = text;
    }
    return *layout_;
}

Vec2 TextLabel::size() const {
    const TextLayout& shaped = layout();
    if (shaped.lines.empty()) return Vec2(0);
    // Spacing stretches only the gaps between lines: three lines at 0.8 take 1 + 2 * 0.8 = 2.6
    // line heights.
    const float lines = 1 + static_cast<float>(shaped.lines.size() - 1) * lineSpacing;
    return Vec2(shaped.width, lines * font->lineHeight()) * characterSize;
}

Bounds TextLabel::localBounds() const {
    const int column = static_cast<int>(anchor) % 3;
    const int rowFromBottom = 2 - static_cast<int>(anchor) / 3;
    const Vec2 extent = size();
    // `BottomRight` is 8, so column 2 and row 0 put the corner at (-width, 0), and the box reaches
    // left and up from the origin.
    const Vec2 corner = -extent * Vec2(column, rowFromBottom) / 2.0f;
    return {{corner, 0}, {corner + extent, 0}};
}

Vec3 TextLabel::sortingPoint() const {
    // Affects sorting alone; `draw()` does not use `offsetZ`.
    return object().position() + object().rotation() * kForward * (offsetZ * kUnitsPerOffsetZ);
}

void TextLabel::draw(Batcher& batcher) const {
    GlyphAtlas& atlas = service<GlyphAtlas>();
    const int rasterSize = GlyphAtlas::rasterSize(batcher.pixelsPerUnit() * characterSize);
    const Bounds box = localBounds();
    const TextLayout& shaped = layout();

    // Half a line down from the box's top, then on to the baseline: -0.575 - 0.335 = -0.91 ems for
    // a line height of 1.15.
    float baseline = -font->lineHeight() / 2 - kBaselineDrop;
    for (const TextLayout::Line& line : shaped.lines) {
        // Alignment counts 0, 1, 2, so a shorter line is moved by none, half or all of its slack.
        const Vec2 start((shaped.width - line.width) * static_cast<float>(alignment) / 2, baseline);
        for (const ShapedGlyph& glyph : line.glyphs) {
            // The lookup may flush the batcher and restart the atlas, so it comes before this
            // glyph's quad is added.
            const std::optional<GlyphAtlas::Entry>& entry = atlas.find(glyph, rasterSize, batcher);
            if (!entry) continue;
            const Vec2 origin = Vec2(box.min.x, box.max.y) + (start + glyph.position) * characterSize;
            const Box2 area{origin + entry->area.min * characterSize, origin + entry->area.max * characterSize};
            batcher.quad(atlas.texture(), area, entry->uv);
        }
        baseline -= font->lineHeight() * lineSpacing;
    }
}

}  // namespace platform
