/*
 * Keeps a label's font, size and outline copies in step with its text, and starts the building of
 * those copies. A write goes through `setText` to `refreshText`, which turns a `Fit` into the
 * three flags of `RefreshTextOutline`. That method sets the font, then fits the text, then hands
 * the result to the copies, each step relying on the one before. The copies have to exist by then,
 * so the plugin creates them ahead of the first writes.
 */
#include "level/texts/text_effects.h"

#include "level/texts/label_box.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_extensions.h"

namespace level {
namespace {

const Font& fontOfChosenLanguage() {
    const std::string& code = LanguageManager::chosenLanguage;
    if (code == "_en" || code == "_us") return Font::named("FontDisplay");
    return Font::named(code == "_th" ? "FontThai" : "FontHeavy");
}

/// The largest size, up to `size`, at which the text fits in as many rows as it then needs.
void fitDownFrom(float size, TextLabel& label, bool hasWhiteSpaces) {
    constexpr float kStep = 0.95f;
    const LabelBox box(label);
    const std::string text = label.text;
    // Each pass begins again from the unbroken `text`, because the pass before has put in line
    // breaks that suited a larger size. From 10 the sizes tried are 10, 9.5, 9.025 and so on.
    for (label.characterSize = size; box.canFit(); label.characterSize *= kStep) {
        label.text = text;
        TextMeshExtensions::AdjustFontSplitRows(label, hasWhiteSpaces);
        if (!box.overflows()) return;
    }
}

}  // namespace

void refreshText(TextLabel& label, Fit fit) {
    if (const Ref<TextMeshEffects> effects = label.object().tryGet<TextMeshEffects>()) {
        effects->RefreshTextOutline(fit != Fit::None, true, fit != Fit::Shrink);
    }
}

void setText(TextLabel& label, std::string text, Fit fit) {
    label.text = std::move(text);
    refreshText(label, fit);
}

void TextMeshEffects::RefreshTextOutline(bool adjustTextSize, bool hasWhiteSpaces, bool increaseFont) {
    TextLabel& label = get<TextLabel>();
    // The font comes before the fitting, since the width of the letters decides what fits.
    if (!neMenjajFont) label.font = &fontOfChosenLanguage();
    // A set `fullSize` takes over the fitting altogether, and `increaseFont` then has no effect.
    if (adjustTextSize && fullSize > 0) {
        fitDownFrom(fullSize, label, hasWhiteSpaces);
    } else if (adjustTextSize) {
        TextMeshExtensions::AdjustFontSize(label, true, hasWhiteSpaces, increaseFont);
    }

    // The number of children alone marks an outline: with exactly eight, each is taken for a copy
    // and must have a `TextLabel`.
    if (object().childCount() != TextMeshExtensions::kOutlineCopies) return;
    for (const Object* outline : object().children()) {
        TextLabel& copy = outline->get<TextLabel>();
        copy.text = label.text;
        if (!neMenjajFont) copy.font = label.font;
        if (adjustTextSize) copy.characterSize = label.characterSize;
    }
}

void TextMeshPlugin::describe(Type<TextMeshPlugin>& type) {
    type.field("textEffect", &TextMeshPlugin::textEffect, {"None", "Shadow", "Outline", "SingleOutline"});
    type.field("outlineOffset", &TextMeshPlugin::outlineOffset);
    type.field("singleOutlineOffset", &TextMeshPlugin::singleOutlineOffset);
    type.field("shadowPosition", &TextMeshPlugin::shadowPosition);
    type.field("effectColor", &TextMeshPlugin::effectColor);
    // Ahead of the screens, which write their labels as soon as they are created.
    type.order(-100);
}

// The builders called here take the plugin off the label themselves. With `None` nothing is built
// and the plugin stays.
void TextMeshPlugin::onCreate() {
    TextLabel& label = get<TextLabel>();
    switch (textEffect) {
        case TextEffect::None:
            break;
        case TextEffect::Shadow:
            TextMeshExtensions::AddShadow(label, effectColor, shadowPosition.x, shadowPosition.y);
            break;
        case TextEffect::Outline:
            TextMeshExtensions::AddOutline(label, effectColor, outlineOffset);
            break;
        case TextEffect::SingleOutline:
            TextMeshExtensions::AddSingleOutline(label, effectColor, singleOutlineOffset);
            break;
    }
}

}  // namespace level
