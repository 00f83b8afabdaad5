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

}  // namespace kelvane
