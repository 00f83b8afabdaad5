#pragma once

#include "platform/render/interface_image.h"
#include "platform/scene/ref.h"

namespace platform {

/// Shows a value within a range as the filled share of an interface image, as a gauge does.
class FillBar : public Component {
public:
    static void describe(Type<FillBar>& type);

    float value() const { return value_; }
    /// Held within the range.
    void setValue(float value);
    /// From 0 at `minValue` to 1 at `maxValue`.
    float share() const;

    Ref<InterfaceImage> fill;
    float minValue = 0;
    float maxValue = 1;

private:
    void onCreate() override { setValue(value_); }

    float value_ = 1;
};

}  // namespace platform
