#pragma once

#include <string>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// What the head-up displays share: numbers drawn with digit pictures, and the row of red stars.
class HudCommon : public Behaviour {
public:
    using Slots = std::vector<Ref<Sprite>>;

    /// Slot k shows the digit at character n - 1 - k of `number`, for n slots (1 to 8): slot 0 takes the last of the
    /// first n characters. A longer number shows its first n characters; a character that is not a digit leaves the
    /// slots from there on as they were.
    static void Counter(std::string_view number, const std::vector<Image>& digits, const Slots& slots);
    /// Slot i shows the red star when i < amount, the gray one otherwise; an amount outside 0 to 5 changes nothing.
    static void RedStars(int amount, const Slots& slots, const Image& gray, const Image& red);
    /// The value in decimal, padded with zeros to `width` digits; below 0 counts as 0.
    static std::string padded(int value, int width);

protected:
    /// The game's counts, or 0 with no game manager.
    static int rings();
    static int lives();
    static int redStars();
};

}  // namespace kelvane
