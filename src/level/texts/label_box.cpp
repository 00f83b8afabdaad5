/*
 * Fits a label to its box collider by scaling the character size, and builds rows word by word,
 * measuring the label after each change.
 */
#include "level/texts/label_box.h"

namespace level {

Words::Words(std::string_view text, bool hasWhiteSpaces) : joiner(hasWhiteSpaces ? " " : "") {
    if (hasWhiteSpaces) {
        list = split(text, ' ');
        return;
    }
    for (const char32_t character : decodeUtf8(text)) list.push_back(encodeUtf8({&character, 1}));
}

LabelBox::LabelBox(TextLabel& label) : label_(label) {
    // Without a collider the box stays zero and `canFit` is false.
    if (const Ref<BoxCollider> collider = label.object().tryGet<BoxCollider>()) box_ = collider->size();
}

// A height of zero would have room at every step, and the loop would never end.
void LabelBox::grow() {
    while (label_.size().y > 0 && hasRoom(kGrowStep)) label_.characterSize *= kGrowStep;
}

void LabelBox::shrink() {
    while (overflows()) label_.characterSize *= kShrinkStep;
}

bool LabelBox::append(std::string_view word, std::string_view joiner) {
    const std::string before = label_.text;
    label_.text = fmt::format("{}{}{}", before, joiner, word);
    if (!tooWide()) return false;
    label_.text = fmt::format("{}\n{}", before, word);
    return true;
}

}  // namespace level
