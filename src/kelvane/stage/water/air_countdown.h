#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// The numbers over the hero's head while the drowning countdown plays: from `from` down to 0 across the countdown's
/// `length` seconds. Hidden at any other time.
class AirCountdown : public Behaviour {
public:
    static void describe(Type<AirCountdown>& type);

    Ref<TextLabel> label;
    Ref<TextLabel> shadow;  ///< Shows the same number, if there is one.
    int from = 5;
    float length = 10.7f;  ///< Seconds: the countdown's own length.

private:
    void onUpdate() override;
};

}  // namespace kelvane
