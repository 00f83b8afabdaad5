#include "platform/text/font.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/strings.h"

namespace platform {
namespace {

/// Counters make a new text every frame, so the cache starts afresh at this size. Labels keep their own layouts.
constexpr size_t kMaxCachedLayouts = 1024;

constexpr FaceStyle kLatinTitle{.file = "Quicksand-Bold.ttf", .weight = 0.052f};
constexpr FaceStyle kLatin{.file = "Quicksand-Bold.ttf", .weight = 0.04f};
constexpr FaceStyle kCyrillic{.file = "Comfortaa-Bold.ttf", .scale = 0.92f, .weight = 0.045f};
constexpr FaceStyle kThai{.file = "Loma-Bold.ttf", .scale = 1.05f, .weight = 0.013f};  // More would fill the loops.
constexpr FaceStyle kChineseAndKorean{.file = "wqy-microhei.ttf", .scale = 0.92f, .weight = 0.028f};

/// Full-width punctuation carries its own space, so a space after it, which is there to allow a line break, would
/// show as a gap.
std::u32string withoutSpacesAfterWidePunctuation(std::u32string_view characters) {
    const auto wide = [](char32_t c) {
        return (c >= U'\u3000' && c <= U'\u303f') || (c >= U'\uff01' && c <= U'\uff0f') ||
               (c >= U'\uff1a' && c <= U'\uff20') || (c >= U'\uff5b' && c <= U'\uff65');
    };
    std::u32string kept;
    for (const char32_t c : characters) {
        if (c != U' ' || kept.empty() || !wide(kept.back())) kept += c;
    }
    return kept;
}

}  // namespace

const Font& Font::named(std::string_view name) {
    static const Font kFonts[] = {
        {"FontDisplay", 1.15f, {kLatinTitle, kCyrillic, kThai, kChineseAndKorean}},
        {"FontHeavy", 1.15f, {kLatin, kCyrillic, kThai, kChineseAndKorean}},
        {"FontThai", 1.35f, {kLatin, kThai, kCyrillic, kChineseAndKorean}},  // Marks stack two high.
    };
    const Font* font = std::ranges::find(kFonts, name, &Font::name);
    if (font == std::end(kFonts)) fail("there is no font \"{}\"", name);
    return *font;
}

Font::Font(std::string_view name, float lineHeight, std::initializer_list<FaceStyle> faces)
    : name_(name), lineHeight_(lineHeight), faces_(faces.begin(), faces.end()) {}

std::shared_ptr<const TextLayout> Font::layout(const std::string& text) const {
    if (const auto cached = layouts_.find(text); cached != layouts_.end()) return cached->second;

    auto layout = std::make_shared<TextLayout>();
    if (!text.empty()) {
        for (const std::string& line : split(text, '\n')) {
            layout->lines.push_back(shapeLine(withoutSpacesAfterWidePunctuation(decodeUtf8(line))));
            layout->width = std::max(layout->width, layout->lines.back().width);
        }
    }
    if (layouts_.size() >= kMaxCachedLayouts) layouts_.clear();
    return layouts_[text] = std::move(layout);
}

const FontFace* Font::faceFor(char32_t character) const {
    const auto [entry, isNew] = faceByCharacter_.try_emplace(character);
    if (isNew) {
        const auto face = std::ranges::find_if(faces_, [&](const FontFace& f) { return f.covers(character); });
        if (face != faces_.end()) entry->second = &*face;
    }
    return entry->second;
}

TextLayout::Line Font::shapeLine(std::u32string_view characters) const {
    TextLayout::Line line;
    while (!characters.empty()) {
        const FontFace* face = faceFor(characters.front());
        size_t length = 1;
        while (length < characters.size() && faceFor(characters[length]) == face) ++length;
        // The first face shows its "missing" box for what nobody has, and hides invisible joiners.
        line.width = (face ? *face : faces_.front()).shape(characters.substr(0, length), line.width, line.glyphs);
        characters.remove_prefix(length);
    }
    return line;
}

}  // namespace platform
