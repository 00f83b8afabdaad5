#pragma once

#include "platform/input/controls.h"
#include "platform/input/screen_control.h"

namespace platform {

/// An on-screen button that holds one of the named controls while a finger is on it. It looks pressed while the
/// control is held, also by a key or a pad.
class ScreenButton : public ScreenControl {
public:
    static void describe(Type<ScreenButton>& type);

    Control button = Control::Jump;
    float pressedScale = 0.88f;  ///< Of its size while held.

private:
    void touch(Vec2 pixel) override;
    void follow(Vec2 /*pixel*/) override {}
    void lift() override;
    void refresh() override;

    std::uintptr_t source() const { return reinterpret_cast<std::uintptr_t>(this); }

    bool shownPressed_ = false;
    Vec3 restingScale_{1};
};

}  // namespace platform
