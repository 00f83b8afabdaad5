/*
 * Builds outlines and shadows out of child labels, and fits texts into a label's box by size and
 * by line breaks. The builders check the children first, then remove the plugin, add the copies
 * and set a shared flag that `SetEffectsTexts` reads later. The fitting adds one word at a time
 * and measures the label after each change, so the label itself holds every trial text. Its line
 * breaks are found and closed up by the occurrence helpers at the end.
 */
#include "level/texts/text_extensions.h"

#include "level/texts/label_box.h"
#include "level/texts/text_effects.h"

namespace level {
namespace {

constexpr float kCopyDepth = 0.1f;  ///< Added to the label's z offset.
constexpr float kFineShrinkStep = 0.96f;

// Children are created in this order, and `SetEffectsTexts` pairs child `i` with entry `i`, so
// reordering affects both. The diagonal copies lie about 1.4 times as far out as the straight
// ones.
constexpr struct {
    std::string_view suffix;
    Vec2 direction;
} kOutline[] = {{"RightOutline", {1, 0}},      {"LeftOutline", {-1, 0}},     {"UpOutline", {0, 1}},
                {"DownOutline", {0, -1}},      {"LeftUpOutline", {-1, 1}},   {"RightUpOutline", {1, 1}},
                {"LeftDownOutline", {-1, -1}}, {"RightDownOutline", {1, -1}}};

void removePlugin(TextLabel& label) {
    if (const Ref<TextMeshPlugin> plugin = label.object().tryGet<TextMeshPlugin>()) plugin->remove();
}

/// A child that draws the same text behind the label. It needs none of the label's other components.
TextLabel& addCopy(TextLabel& label, std::string_view suffix, Color color, Vec2 position) {
    Object& object = createObject(label.object().name() + std::string(suffix), label.object());
    object.setLayer(label.object().layer());
    object.setLocalPosition({position, 0});
    TextLabel& copy = object.add<TextLabel>();
    // The look is copied first, so that the colour and depth set after it stand.
    copy.copyLookOf(label);
    copy.color = color;
    copy.offsetZ += kCopyDepth;
    return copy;
}

int lineBreaks(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, '\n'));
}

/// Shrinks an overflowing text until it fits as it is, or fits once its `row`th line break is closed up again.
/// True in the second case.
bool shrinkOrJoin(TextLabel& label, const LabelBox& box, int row, std::string_view joiner) {
    // With "a\nb\nc" and `row` 1 the trial text is "a b\nc". If that has no room, the size drops
    // by 4 percent, the three rows come back, and the loop tests them at the new size. One break
    // was left in the trial, so `row` stays 1 and the same join is tried again.
    while (box.overflows()) {
        const std::string candidate = label.text;
        label.text = TextMeshExtensions::ReplaceNextOccurence(candidate, "\n", joiner, row);
        // The joined text stays in the label here, while every other way out leaves the rows as
        // they came in.
        if (box.hasRoom()) return true;
        row = lineBreaks(label.text);
        label.characterSize *= kFineShrinkStep;
        label.text = candidate;
    }
    return false;
}

}  // namespace

void TextMeshExtensions::AddOutline(TextLabel& label, Color outlineColor, float offset) {
    // The check stands before the plugin's removal, so a repeated call changes nothing at all.
    if (label.object().childCount() == kOutlineCopies) return;
    removePlugin(label);
    for (const auto& copy : kOutline) addCopy(label, copy.suffix, outlineColor, copy.direction * offset);
    outLine = true;
}

void TextMeshExtensions::AddShadow(TextLabel& label, Color shadowColor, float offsetX, float offsetY) {
    if (label.object().childCount() > 0) return;
    removePlugin(label);
    addCopy(label, "Shadow", shadowColor, {offsetX, offsetY});
    shadow = true;
}

void TextMeshExtensions::AddSingleOutline(TextLabel& label, Color shadowColor, float offset) {
    if (label.object().childCount() > 0) return;
    removePlugin(label);
    // With an `offset` of 1.1 the four copies have about 1.1, 0.909, 0.901 and 1 times the label's
    // size. The last two are also moved sideways, by fixed distances that do not grow with the
    // label.
    addCopy(label, "Outline", shadowColor, {0, 0}).characterSize *= offset;
    addCopy(label, "Outline2", shadowColor, {0, 0}).characterSize /= offset;
    addCopy(label, "Outline3", shadowColor, {-0.017f, 0}).characterSize /= offset + 0.01f;
    addCopy(label, "Outline4", shadowColor, {0.04f, 0});
    singleOutline = true;
}

void TextMeshExtensions::SetEffectsTexts(TextLabel& toAdjust, bool otherChildren) {
    const Object& label = toAdjust.object();
    const auto copyText = [&](int index, std::string_view suffix) {
        // Lookup by index needs the copies to be the label's children in the order of `kOutline`.
        // Lookup by name needs only the names that `addCopy` gave them, so renaming the label
        // afterwards breaks it.
        const Object& copy = otherChildren ? label.child(label.name() + std::string(suffix)) : label.child(index);
        copy.get<TextLabel>().text = toAdjust.text;
    };
    if (outLine && label.childCount() == kOutlineCopies) {
        for (int i = 0; i < kOutlineCopies; ++i) copyText(i, kOutline[i].suffix);
    } else if (singleOutline && !shadow) {
        copyText(0, "Outline");
    }
}

void TextMeshExtensions::AdjustFontSize(TextLabel& toAdjust, bool rowSplit, bool hasWhiteSpaces, bool increaseFont) {
    LabelBox box(toAdjust);
    // Without `increaseFont`, a text that already has room keeps both its size and its rows.
    if (!box.canFit() || (!increaseFont && box.hasRoom())) return;
    if (increaseFont) box.grow();

    const Words words(toAdjust.text, hasWhiteSpaces);
    if (!rowSplit || words.list.size() == 1) return box.shrink();

    // From here the size starts afresh from what the first word alone can fill, even without
    // `increaseFont`; the words that follow can only shrink it.
    toAdjust.text = words.list.front();
    box.grow();
    bool sameRow = false;
    // Until a join has succeeded, each word gets a row of its own. From then on a word is first
    // tried on the last row, and moves to a new one only if the text overflows.
    for (const std::string& word : std::span(words.list).subspan(1)) {
        const std::string previous = toAdjust.text;
        if (sameRow) toAdjust.text = previous + words.joiner + word;
        if (!sameRow || box.overflows()) toAdjust.text = previous + "\n" + word;
        // `|=` runs `shrinkOrJoin` for every word; a short-circuiting `||` would stop fitting
        // after the first join.
        sameRow |= shrinkOrJoin(toAdjust, box, lineBreaks(previous), words.joiner);
    }
}

void TextMeshExtensions::AdjustFontSplitRows(TextLabel& toAdjust, bool hasWhiteSpaces) {
    LabelBox box(toAdjust);
    // A label that cannot be fitted keeps its text as it was, line breaks included.
    if (!box.canFit()) return;
    const Words words(toAdjust.text, hasWhiteSpaces);
    toAdjust.text = words.list.front();
    for (const std::string& word : std::span(words.list).subspan(1)) box.append(word, words.joiner);
}

int TextMeshExtensions::IndexOfOccurence(std::string_view s, std::string_view match, int occurence) {
    size_t index = 0;
    for (int found = 0; found < occurence; ++found) {
        // The search resumes one byte after the last match, so matches may overlap. In "a\nb\nc"
        // the second line break is found at byte 3.
        index = s.find(match, index + 1);
        if (index == std::string_view::npos) return -1;
    }
    return occurence < 1 ? -1 : static_cast<int>(index);
}

std::string TextMeshExtensions::ReplaceNextOccurence(std::string Source, std::string_view Find,
                                                     std::string_view Replace, int n) {
    const int index = IndexOfOccurence(Source, Find, n);
    // For an `n` below 1 or past the last match the text comes back unchanged, which
    // `shrinkOrJoin` relies on when it starts with row 0.
    if (index >= 0) Source.replace(index, Find.size(), Replace);
    return Source;
}

std::string TextMeshExtensions::ReplaceLastOccurrence(std::string Source, std::string_view Find,
                                                      std::string_view Replace) {
    // Without a match `rfind` gives `npos`, which lies past the end, and `replace` throws
    // `std::out_of_range`.
    return Source.replace(Source.rfind(Find), Find.size(), Replace);
}

}  // namespace level
