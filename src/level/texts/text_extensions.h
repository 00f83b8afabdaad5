#pragma once

#include "level/common.h"

namespace level {

/// The work behind the text widgets. An effect is made of copies of the label: its children, drawn behind it.
struct TextMeshExtensions {
    static constexpr int kOutlineCopies = 8;

    // Whether an effect of that kind has been built anywhere.
    static inline bool outLine = false;
    static inline bool shadow = false;
    static inline bool singleOutline = false;

    /// Nothing for a label that has its eight copies.
    static void AddOutline(TextLabel& label, Color outlineColor, float offset);

    // Nothing for a label that has any child.
    static void AddShadow(TextLabel& label, Color shadowColor, float offsetX, float offsetY);
    static void AddSingleOutline(TextLabel& label, Color shadowColor, float offset);

    /// Copies the label's text into its outline: by the copies' names when it has `otherChildren`.
    static void SetEffectsTexts(TextLabel& toAdjust, bool otherChildren);

    /// Fits the text into the label's collider by its size and, with `rowSplit`, by breaking it into rows.
    static void AdjustFontSize(TextLabel& toAdjust, bool rowSplit, bool hasWhiteSpaces, bool increaseFont);

    /// Breaks the text into rows no wider than the collider, and leaves its size alone.
    static void AdjustFontSplitRows(TextLabel& toAdjust, bool hasWhiteSpaces);

    /// The byte at which `match` occurs for that time, counted from 1 and ignoring a match at the very start; or -1.
    static int IndexOfOccurence(std::string_view s, std::string_view match, int occurence);
    static std::string ReplaceNextOccurence(std::string Source, std::string_view Find, std::string_view Replace, int n);

    /// Throws when `Find` does not occur.
    static std::string ReplaceLastOccurrence(std::string Source, std::string_view Find, std::string_view Replace);
};

}  // namespace level
