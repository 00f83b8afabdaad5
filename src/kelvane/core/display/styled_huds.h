#pragma once

#include "kelvane/core/display/hud_common.h"

namespace kelvane {

/// A display in plain texts: the rings, the time as 01:05.33, and a boost picture shown while the hero boosts.
class DravikHud : public HudCommon {
public:
    static void describe(Type<DravikHud>& type);

    /// The time as minutes:seconds.hundredths, each of two digits.
    static std::string timeText(int minutes, int seconds, int hundredths);

    Ref<TextLabel> rings;
    Ref<TextLabel> time;
    Ref<Object> boostDepletion;

private:
    void onUpdate() override;
};

/// A display of rings, saved lives, whole seconds, freed animals and red stars; the ring digits flush red at zero.
class TamskHud : public HudCommon {
public:
    static void describe(Type<TamskHud>& type);

    std::vector<Image> digits;
    Slots rings, lives, seconds, animals, redStarSlots;
    Image grayStar, redStar;

private:
    void onUpdate() override;
};

/// A display of the saved score, lives, rings and the time, with a ring icon that blinks red at zero rings.
class OmbrantHud : public HudCommon {
public:
    static void describe(Type<OmbrantHud>& type);

    std::vector<Image> digits;
    Slots score, lives, rings, hundredths, minutes, seconds;
    Ref<Sprite> ringIcon;
    Image ringsYellow, ringsRed;
    float interval = 0.1f;  ///< Seconds between blinks.

private:
    void onStart() override;
    void onUpdate() override;

    float lastBlink_ = 0;
};

}  // namespace kelvane
