/*
 * Clamps a value to its range and sets an image's fill amount to the share it makes.
 */
#include "platform/render/fill_bar.h"

#include <algorithm>

namespace platform {

void FillBar::describe(Type<FillBar>& type) {
    type.field("fill", &FillBar::fill);
    type.field("minValue", &FillBar::minValue);
    type.field("maxValue", &FillBar::maxValue);
    type.field("value", &FillBar::value_);
    type.operation("SetValue", &FillBar::setValue);
}

void FillBar::setValue(float value) {
    value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (fill) fill->setFillAmount(share());
}

float FillBar::share() const {
    // An empty range would divide by zero, so it counts as full; from 10 down to 0, 7 gives 0.3.
    return maxValue == minValue ? 1.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

}  // namespace platform
