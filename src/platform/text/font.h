#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/font_face.h"

namespace platform {

/// A shaped text, in ems, so that it serves every size and colour.
struct TextLayout {
    struct Line {
        std::vector<ShapedGlyph> glyphs;
        float width = 0;
    };

    std::vector<Line> lines;  ///< None for an empty text.
    float width = 0;          ///< Of the widest line.
};

/// A font resource: faces in order of preference. Each character is drawn by the first that has it.
class Font {
public:
    /// "FontDisplay", "FontHeavy" or "FontThai"; throws for any other name.
    static const Font& named(std::string_view name);

    Font(std::string_view name, float lineHeight, std::initializer_list<FaceStyle> faces);

    std::string_view name() const { return name_; }

    /// From one baseline to the next, in ems.
    float lineHeight() const { return lineHeight_; }

    /// Whether any face can draw the character.
    bool covers(char32_t character) const { return faceFor(character) != nullptr; }

    /// Shapes UTF-8 text whose lines end at "\n". Recent results are shared.
    std::shared_ptr<const TextLayout> layout(const std::string& text) const;

private:
    const FontFace* faceFor(char32_t character) const;
    TextLayout::Line shapeLine(std::u32string_view characters) const;

    std::string_view name_;
    float lineHeight_;
    std::deque<FontFace> faces_;
    mutable std::unordered_map<char32_t, const FontFace*> faceByCharacter_;
    mutable std::unordered_map<std::string, std::shared_ptr<const TextLayout>> layouts_;
};

}  // namespace platform
