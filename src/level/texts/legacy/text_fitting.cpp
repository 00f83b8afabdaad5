// The language manager's own, older ways of fitting a text.

#include "level/texts/label_box.h"
#include "level/texts/language_manager.h"

namespace level {
namespace {

constexpr float kRowPause = 0.1f;  ///< Seconds.

Words wordsInChosenLanguage(std::string_view text) {
    return Words(text, LanguageManager::chosenLanguage != "_jp" && LanguageManager::chosenLanguage != "_ch");
}

int characterCount(std::string_view text) {
    return static_cast<int>(decodeUtf8(text).size());
}

/// Grows the text, then shrinks it while both its width and its height exceed `share` of the box.
void sizeRoughly(TextLabel& label, float share) {
    LabelBox box(label);
    box.grow();
    while (box.tooWide(share) && box.tooHigh(share)) label.characterSize *= LabelBox::kShrinkStep;
}

/// Fills rows greedily, in smaller and smaller passes until one fits. Unless `slowly`, it never waits.
Routine fillRows(Ref<TextLabel> label, bool slowly) {
    const Words words = wordsInChosenLanguage(label->text);
    while (true) {
        label->text = words.list.front();
        for (const std::string& word : std::span(words.list).subspan(1)) {
            const bool newRow = LabelBox(*label).append(word, words.joiner);
            if (slowly) co_await seconds(newRow ? kRowPause : 0);
        }
        if (!LabelBox(*label).overflows()) co_return;
        label->characterSize *= LabelBox::kShrinkStep;
    }
}

}  // namespace

std::string LanguageManager::SplitTextIntoRows(std::string_view text, int rowLimit) {
    std::string oneRow = replaceAll(text, "\n", " ");
    if (characterCount(oneRow) < rowLimit) return oneRow;

    const Words words = wordsInChosenLanguage(oneRow);
    std::vector<std::string> rows;
    for (const std::string& word : words.list) {
        if (rows.empty() || characterCount(rows.back()) + characterCount(word) >= rowLimit) rows.emplace_back();
        rows.back() += word + words.joiner;
    }
    return join(rows, "\n");
}

void LanguageManager::AdjustFontSize(TextLabel& toAdjust, bool rowSplit) {
    if (!LabelBox(toAdjust).canFit()) return;
    sizeRoughly(toAdjust, 1);
    if (rowSplit) fillRows(toAdjust, false).resume();
}

Routine LanguageManager::helpfunk(Ref<TextLabel> toAdjust) {
    if (!LabelBox(*toAdjust).canFit()) co_return;
    sizeRoughly(*toAdjust, LabelBox::kShrinkStep);
    co_await fillRows(toAdjust, true);
}

}  // namespace level
