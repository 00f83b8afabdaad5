#pragma once

#include <memory>
#include <string>

#include "platform/render/renderer.h"
#include "platform/text/font.h"

namespace platform {

/// A font's name, such as "FontHeavy".
void parseValue(std::string_view text, const Font*& font);

/// Lines of shaped text in the object's xy plane. Its fields can be written at any time.
class TextLabel : public Renderer {
public:
    /// The point of the text's box that lies at the object's origin.
    enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    /// Where shorter lines lie within the box.
    enum class Alignment { Left, Center, Right };

    static void describe(Type<TextLabel>& type);

    /// Of the text's box, in the object's own units; zero for an empty text.
    Vec2 size() const;

    /// Takes every field of another label.
    void copyLookOf(const TextLabel& other);

    Bounds localBounds() const override;
    Vec3 sortingPoint() const override;
    void draw(Batcher& batcher) const override;

    std::string text;  ///< UTF-8.
    const Font* font = &Font::named("FontDisplay");
    float characterSize = 1;  ///< One em, in the object's own units.
    float lineSpacing = 1;    ///< A factor on the font's line height.
    Anchor anchor = Anchor::Center;
    Alignment alignment = Alignment::Center;
    float offsetZ = 0;  ///< Moves the text back in the drawing order, in tenths of a unit.

private:
    const TextLayout& layout() const;

    mutable std::shared_ptr<const TextLayout> layout_;
    mutable std::string shapedText_;
    mutable const Font* shapedFont_ = nullptr;
};

}  // namespace platform
