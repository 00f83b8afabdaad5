#pragma once

#include "kelvane/core/display/hud_common.h"

namespace kelvane {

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

}  // namespace kelvane
