#pragma once

#include "kelvane/core/display/hud_common.h"

namespace kelvane {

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
