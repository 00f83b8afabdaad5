#pragma once

#include <string_view>

namespace platform {

/// A game pad's buttons and axes, laid out as on the common pads: A at the bottom of the four, B to its right.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// Throw for an unknown name: "a", "start", "leftshoulder", "leftx", "righttrigger" and so on.
PadButton padButtonNamed(std::string_view name);
PadAxis padAxisNamed(std::string_view name);

/// A pad that exists only in the program, for the driver and the tests: the game sees it plugged in, pressed and
/// pulled out as it would a real one, through the same events.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void press(PadButton button, bool down);

    /// From -1 to 1, with y up as on the screen; triggers from 0 to 1.
    void tilt(PadAxis axis, float value);

private:
    void* joystick_ = nullptr;
    int deviceIndex_ = -1;
};

}  // namespace platform
