/*
 * Turns a finger's place on the pad into a push, and each frame chooses between that push and the
 * steering from keys and pads. Touches only store the push; the value that others read, and the
 * knob, change in refresh.
 */
#include "platform/input/screen_stick.h"

#include "platform/input/controls.h"
#include "platform/scene/object.h"

namespace platform {

void ScreenStick::describe(Type<ScreenStick>& type) {
    ScreenControl::describe(type);
    type.field("knob", &ScreenStick::knob);
    type.field("deadZone", &ScreenStick::deadZone);
    type.field("travel", &ScreenStick::travel);
}

void ScreenStick::touch(Vec2 pixel) {
    touched_ = true;
    follow(pixel);
}

/// The push grows from 0 at the edge of the dead zone to 1 at the rim, and stays 1 beyond it.
void ScreenStick::follow(Vec2 pixel) {
    const std::optional<Circle> circle = onScreen();
    // While the stick cannot be seen, the last push stays as it is.
    if (!circle || circle->radius <= 0) return;
    const Vec2 offset = (pixel - circle->centre) / circle->radius;
    const float length = glm::length(offset);
    if (length <= deadZone) {
        pushed_ = Vec2(0);
        return;
    }
    // With a dead zone of 0.12, a finger at 0.56 of the radius gives 0.44 / 0.88 = 0.5.
    pushed_ = offset / length * std::min((length - deadZone) / (1 - deadZone), 1.0f);
}

void ScreenStick::lift() {
    touched_ = false;
    pushed_ = Vec2(0);
}

void ScreenStick::refresh() {
    value_ = touched_ ? pushed_ : controls().steering();
    if (!knob) return;
    const Vec3 place = knob->localPosition();
    // Only x and y move; the knob keeps its own depth.
    knob->setLocalPosition(Vec3(value_ * radius * travel, place.z));
}

}  // namespace platform
