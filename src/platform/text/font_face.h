#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// A font file and how it is dressed to match the game's lettering.
struct FaceStyle {
    std::string_view file;  ///< In the assets' fonts folder.
    float scale = 1;        ///< Evens out the apparent size of faces that share a line.
    float weight = 0;       ///< Added to the width of every stroke, in ems.
};

class FontFace;

/// One glyph of a shaped line. Its position is in ems from the start of the baseline.
struct ShapedGlyph {
    const FontFace* face;
    uint32_t index;
    glm::vec2 position;
};

/// A glyph's coverage, one byte a pixel, rows from the top.
struct GlyphBitmap {
    glm::ivec2 size{};
    glm::ivec2 topLeft{};  ///< From the glyph's origin, y up.
    std::vector<uint8_t> coverage;
};

/// One typeface. Its file is mapped on first use, so a script that is never shown costs nothing.
class FontFace {
public:
    explicit FontFace(FaceStyle style);
    ~FontFace();

    /// Whether the face can draw the character. Some faces map characters to blank glyphs; those do not count.
    bool covers(char32_t character) const;

    /// Appends the glyphs of a run of one script that starts at `pen`, and returns where it ends.
    float shape(std::u32string_view run, float pen, std::vector<ShapedGlyph>& glyphs) const;

    GlyphBitmap rasterise(uint32_t index, int pixelsPerEm) const;

private:
    struct File;
    File& file() const;

    FaceStyle style_;
    mutable std::unique_ptr<File> file_;
};

}  // namespace platform
