#pragma once

#include "level/common.h"

namespace level {

/// How a changed text is sized to its label's box.
enum class Fit {
    None,    ///< As `RefreshTextOutline(false, true, true)`: for counters.
    Shrink,  ///< As `RefreshTextOutline(true, true, false)`: only when it overflows.
    Fill,    ///< As `RefreshTextOutline(true, true, true)`: as large as it can be.
};

/// Brings a label's font, size and outline up to date with its text. Nothing for one without `TextMeshEffects`.
void refreshText(TextLabel& label, Fit fit = Fit::None);

/// Writes a label and refreshes it.
void setText(TextLabel& label, std::string text, Fit fit = Fit::None);

inline void setText(TextLabel& label, int number, Fit fit = Fit::None) {
    setText(label, std::to_string(number), fit);
}

template <class Text>
void setText(const Object& label, Text&& text, Fit fit = Fit::None) {
    setText(label.get<TextLabel>(), std::forward<Text>(text), fit);
}

/// Sits on every label whose text changes while the game runs.
class TextMeshEffects : public Behaviour {
public:
    static void describe(Type<TextMeshEffects>& type) {
        type.field("neMenjajFont", &TextMeshEffects::neMenjajFont);
        type.field("fullSize", &TextMeshEffects::fullSize);
    }

    /// Applies the language's font, fits the text if asked to, and copies it into the eight outline copies.
    void RefreshTextOutline(bool adjustTextSize, bool hasWhiteSpaces, bool increaseFont);

    bool neMenjajFont = false;  ///< "Do not change the font".
    float fullSize = 0;         ///< When set, every fitting starts from this character size and only shrinks.
};

enum class TextEffect { None, Shadow, Outline, SingleOutline };

/// Builds a label's outline or shadow when it is created, and then removes itself.
class TextMeshPlugin : public Behaviour {
public:
    static void describe(Type<TextMeshPlugin>& type);

    TextEffect textEffect = TextEffect::Outline;
    float outlineOffset = 0.05f;       ///< The label's own units.
    float singleOutlineOffset = 1.1f;  ///< A factor on the character size.
    Vec2 shadowPosition{0};
    Color effectColor = kBlack;

private:
    void onCreate() override;
};

}  // namespace level
