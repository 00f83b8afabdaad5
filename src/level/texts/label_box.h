#pragma once

#include "level/common.h"

namespace level {

/// A text cut where a row may end, and what puts it together again.
struct Words {
    /// At spaces or, for a script without them, between all characters.
    Words(std::string_view text, bool hasWhiteSpaces);

    std::vector<std::string> list;
    std::string joiner;
};

/// A label and the collider that its text has to fit. Both are measured in the label's own space, so fitting works
/// alike on a popup that is hidden, or caught halfway through growing.
class LabelBox {
public:
    explicit LabelBox(TextLabel& label);

    /// False without a box or without a text: no size would then be the right one.
    bool canFit() const { return box_.x > 0 && box_.y > 0 && !label_.text.empty(); }

    bool tooWide(float share = 1) const { return label_.size().x > box_.x * share; }
    bool tooHigh(float share = 1) const { return label_.size().y > box_.y * share; }
    bool overflows() const { return tooWide() || tooHigh(); }
    bool hasRoom(float growth = 1) const { return glm::all(glm::lessThan(label_.size() * growth, box_)); }

    /// Grows the text in steps for as long as another step has room.
    void grow();

    /// Shrinks it in steps until it no longer overflows.
    void shrink();

    /// Appends a word to the last row, or starts a row with it where it would be too wide. True for a new row.
    bool append(std::string_view word, std::string_view joiner);

    static constexpr float kGrowStep = 1.1f;
    static constexpr float kShrinkStep = 0.9f;

private:
    TextLabel& label_;
    Vec2 box_{0};
};

}  // namespace level
