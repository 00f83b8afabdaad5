#pragma once

#include "platform/input/screen_control.h"
#include "platform/render/interface_image.h"
#include "platform/scene/event_list.h"
#include "platform/scene/ref.h"

namespace platform {

/// A value that a finger or the mouse sets by dragging a knob along a track, such as a volume. The track runs along
/// the object's x axis, centred on it. A touch anywhere on the track moves the knob there, and the finger keeps the
/// knob until it lifts.
class Slider : public ScreenControl {
public:
    static void describe(Type<Slider>& type);

    float value() const { return value_; }
    /// Held within the range, and whole if it is to be; raises `onValueChanged` when the value changes.
    void setValue(float value);
    /// From 0 at `minValue` to 1 at `maxValue`.
    float share() const;

    std::optional<float> reachOf(Vec2 pixel) const override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float length = 4;        ///< Of the track, in its own units.
    float thickness = 0.6f;  ///< Of the track's touch area, before the margin.
    Ref<Object> knob;
    Ref<InterfaceImage> fill;
    /// Each call without an argument of its own is given the new value.
    EventList onValueChanged;

private:
    void onCreate() override;
    void touch(Vec2 pixel) override { follow(pixel); }
    void follow(Vec2 pixel) override;
    void lift() override {}

    float held(float value) const;
    void show();

    float value_ = 0;
};

}  // namespace platform
