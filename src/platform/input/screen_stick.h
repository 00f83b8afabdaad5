#pragma once

#include "platform/input/screen_control.h"
#include "platform/scene/ref.h"

namespace platform {

class Object;

/// An on-screen stick: a pad with a knob that the thumb pushes around. Each axis reads from -1 to 1, and the value
/// never leaves the unit circle. With no finger on it, the arrow keys, WASD and the pads' left sticks steer it.
class ScreenStick : public ScreenControl {
public:
    static void describe(Type<ScreenStick>& type);

    Vec2 value() const { return value_; }
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }

    Ref<Object> knob;
    float deadZone = 0.12f;  ///< A push shorter than this share of the radius reads as none.
    float travel = 0.55f;    ///< How far the knob moves at full push, as a share of the radius.

private:
    void touch(Vec2 pixel) override;
    void follow(Vec2 pixel) override;
    void lift() override;
    void refresh() override;

    bool touched_ = false;
    Vec2 pushed_{0};  ///< By the finger.
    Vec2 value_{0};
};

}  // namespace platform
