/*
 * Passes a finger's touch and lift on to a named control, with the button's own address as the
 * source. The look follows the control and not the finger, so refresh shows a press from elsewhere
 * too.
 */
#include "platform/input/screen_button.h"

#include "platform/scene/object.h"

namespace platform {

void ScreenButton::describe(Type<ScreenButton>& type) {
    ScreenControl::describe(type);
    type.field("button", &ScreenButton::button, controlNames());
    type.field("pressedScale", &ScreenButton::pressedScale);
}

void ScreenButton::touch(Vec2 /*pixel*/) {
    controls().feed(button, source(), true);
}

void ScreenButton::lift() {
    controls().feed(button, source(), false);
}

void ScreenButton::refresh() {
    const bool pressed = controls().held(button);
    if (pressed == shownPressed_) return;
    shownPressed_ = pressed;
    // Taken afresh at each press, so a release restores the scale that the object had just before
    // it.
    if (pressed) restingScale_ = object().localScale();
    object().setLocalScale(pressed ? restingScale_ * Vec3(pressedScale, pressedScale, 1) : restingScale_);
}

}  // namespace platform
