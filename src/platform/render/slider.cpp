/*
 * Turns a pixel under a finger into a value, shown by the knob's place and the fill's amount.
 * Touching and dragging both go through follow, which maps the point along the track onto the
 * range and calls setValue; that limits the value, updates the display and sends the calls.
 * Creation limits and shows the first value without sending any.
 */
#include "platform/render/slider.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace platform {

void Slider::describe(Type<Slider>& type) {
    ScreenControl::describe(type);
    type.field("minValue", &Slider::minValue);
    type.field("maxValue", &Slider::maxValue);
    type.field("value", &Slider::value_);
    type.field("wholeNumbers", &Slider::wholeNumbers);
    type.field("length", &Slider::length);
    type.field("thickness", &Slider::thickness);
    type.field("knob", &Slider::knob);
    type.field("fill", &Slider::fill);
    type.field("onValueChanged", &Slider::onValueChanged);
    type.operation("SetValue", &Slider::setValue);
}

void Slider::onCreate() {
    value_ = held(value_);
    show();
}

// The limits are sorted because std::clamp needs the lower one first, while a range may run
// backwards, as from 10 to 0.
float Slider::held(float value) const {
    const float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? static_cast<float>(roundToInt(clamped)) : clamped;
}

// A backwards range works too: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
float Slider::share() const {
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValue(float value) {
    const float next = held(value);
    if (next == value_) return;
    value_ = next;
    show();
    // A call may rewire or destroy the slider, so the list is copied first.
    const std::vector<EventList::Call> calls = onValueChanged.calls;
    for (const EventList::Call& call : calls) {
        Object& target = *call.target;
        if (target.active())
            target.send(call.operation, call.argument.empty() ? Argument(next) : Argument(call.argument));
    }
}

void Slider::show() {
    if (fill) fill->setFillAmount(share());
    if (!knob) return;
    const Vec3 place = knob->localPosition();
    knob->setLocalPosition({(share() - 0.5f) * length, place.y, place.z});
}

std::optional<float> Slider::reachOf(Vec2 pixel) const {
    const std::optional<Vec2> point = pointAt(pixel);
    if (!point) return std::nullopt;
    const Vec2 half(length / 2, thickness / 2);
    const Vec2 reach = half + Vec2(thickness * margin);
    // The larger of the two shares is 0 at the centre and 1 on the edge of the widened rectangle.
    const float share = std::max(std::abs(point->x) / reach.x, std::abs(point->y) / reach.y);
    return share <= 1 ? std::optional(share) : std::nullopt;
}

void Slider::follow(Vec2 pixel) {
    const std::optional<Vec2> point = pointAt(pixel);
    if (!point || length <= 0) return;
    // The half moves the origin from the track's centre to its start: x = -1 on a length of 4
    // gives 0.25.
    const float along = std::clamp(point->x / length + 0.5f, 0.0f, 1.0f);
    setValue(minValue + (maxValue - minValue) * along);
}

}  // namespace platform
