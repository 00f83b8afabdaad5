/*
 * Turns characters into placed glyphs with HarfBuzz and glyphs into coverage bitmaps with
 * FreeType. The glyph indices that `shape()` stores are the ones `rasterise()` takes, which works
 * because both libraries read the same font file. Scale and weight must be applied on both sides:
 * shaping widens the advances by the weight, and rasterising thickens the outlines by it.
 * Whichever method is called first opens the file.
 */
#include "platform/text/font_face.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "platform/core/assets.h"
#include "platform/core/error.h"

namespace platform {
namespace {

constexpr float kSubpixels = 64;  ///< FreeType measures in 64ths of a pixel.

// Covers every space separator, such as the no-break and the ideographic space, but not tabs or
// line ends.
bool isSpace(char32_t character) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), character) ==
           HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

}  // namespace

/// Both libraries read the same mapping of the file.
struct FontFace::File {
    explicit File(std::string_view name) {
        const std::string path = assetFile(fmt::format("fonts/{}", name)).string();
        blob = hb_blob_create_from_file(path.c_str());
        unsigned size = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob, &size));
        if (FT_Init_FreeType(&library) != 0 || FT_New_Memory_Face(library, bytes, size, 0, &outlines) != 0) {
            // A constructor that throws gets no destructor call, so what was opened is released by
            // hand.
            close();
            fail("{}: not a readable font", path);
        }
        hb_face_t* face = hb_face_create(blob, 0);
        shaper = hb_font_create(face);
        // The font holds its own reference to the face.
        hb_face_destroy(face);
    }
    File(const File&) = delete;
    ~File() { close(); }

    // Also runs on a half-built object, whose remaining handles are null. Closing the library
    // frees `outlines` with it, and the blob goes last because FreeType reads straight from its
    // memory.
    void close() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
        hb_blob_destroy(blob);
    }

    hb_blob_t* blob = nullptr;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
};

FontFace::FontFace(FaceStyle style) : style_(style) {}

// Defined here because `unique_ptr` needs the complete `File` to delete it.
FontFace::~FontFace() = default;

FontFace::File& FontFace::file() const {
    if (!file_) file_ = std::make_unique<File>(style_.file);
    return *file_;
}

bool FontFace::covers(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(file().shaper, character, &glyph)) return false;
    hb_glyph_extents_t ink{};
    // Spaces are blank by nature, so they are accepted without ink.
    return isSpace(character) || (hb_font_get_glyph_extents(file().shaper, glyph, &ink) && ink.width != 0);
}

float FontFace::shape(std::u32string_view run, float pen, std::vector<ShapedGlyph>& glyphs) const {
    const std::vector<uint32_t> characters(run.begin(), run.end());
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), characters.data(), static_cast<int>(characters.size()), 0, -1);
    // Without a language the library would take the device's, and the same text would differ between devices.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here script and direction, so the language must be set
    // before it.
    hb_buffer_guess_segment_properties(buffer.get());
    // Thickened ligatures clog, and hide the dot that tells two Turkish letters apart.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(file().shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // HarfBuzz's default scale gives positions in font units. With 1000 units per em, scale 0.92
    // and weight 0.028, an advance of 500 moves the pen 0.46 + 0.028 = 0.488 ems.
    const float emsPerUnit = style_.scale / file().outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        // A mark has no advance and must stay over its letter, which has just been widened.
        const bool isMark = places[i].x_advance == 0;
        const glm::vec2 origin(isMark ? pen - style_.weight : pen, 0);
        glyphs.push_back(
            {this, infos[i].codepoint, origin + glm::vec2(places[i].x_offset, places[i].y_offset) * emsPerUnit});
        if (!isMark) pen += places[i].x_advance * emsPerUnit + style_.weight;
    }
    return pen;
}

GlyphBitmap FontFace::rasterise(uint32_t index, int pixelsPerEm) const {
    FT_Face face = file().outlines;
    const auto subpixels = [&](float ems) { return std::lround(ems * pixelsPerEm * kSubpixels); };
    // At 72 dots per inch a point is a pixel. For 50 pixels per em and scale 0.92 this asks for
    // 2944 subpixels, or 46 pixels.
    FT_Set_Char_Size(face, 0, subpixels(style_.scale), 72, 72);
    // Unhinted outlines keep the proportions that shaping assumed, and an embedded bitmap would
    // have no outline to thicken.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    // Thickening grows a glyph up and to the right; half of the height is given back below the baseline.
    FT_Outline_Embolden(&face->glyph->outline, subpixels(style_.weight));
    // A weight of 0.04 at 50 pixels per em adds 128 subpixels, 2 pixels, of which 1 goes below the
    // baseline.
    FT_Outline_Translate(&face->glyph->outline, 0, -subpixels(style_.weight / 2));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{.size = {source.width, source.rows},
                       .topLeft = {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Rows may be padded, so they are found by pitch but copied by width, which leaves
        // `coverage` tightly packed.
        const uint8_t* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

}  // namespace platform
