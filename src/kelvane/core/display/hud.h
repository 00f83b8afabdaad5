#pragma once

#include "kelvane/core/display/hud_common.h"

namespace kelvane {

/// The standard display: rings, lives and the stage time in digit pictures, the red stars, a clock pointer that
/// turns once a minute, a red ring counter that pulses at zero rings, and the extra-life picture.
class Hud : public HudCommon {
public:
    static void describe(Type<Hud>& type);

    /// The animator on the ring picture's object, which a ring pickup plays.
    static inline Ref<Animator> animator;

    std::vector<Image> numbersWhiteBlue;               ///< The digit pictures, 0 to 9.
    Slots rings, lives, minutes, seconds, hundredths;  ///< Each from the last digit to the first.
    Slots redStarSlots;
    Image grayStar, redStar;
    Ref<Object> ringImage;
    Ref<Object> clockPointer;
    Slots redRingCounterHud;      ///< Shown red and pulsing while no ring is held.
    Ref<Object> getLife;          ///< The extra-life picture.
    float getLifeOffset = 0;      ///< Pixels above its resting place that it rises to.
    Ref<Camera> interfaceCamera;  ///< The camera that shows the display, for placing the extra-life picture.

private:
    void onStart() override;
    void onUpdate() override;
    void extraLife();
};

}  // namespace kelvane
