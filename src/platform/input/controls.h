#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/input/pads.h"
#include "platform/math/math.h"

union SDL_Event;

namespace platform {

class ScreenControl;

/// The buttons that the heroes read by name. The on-screen ones come first; the rest are a game pad's.
enum class Control { Jump, CtrlButton, StrikeButton, Drift, A, B, X, Y, R1, Start, RightStickIn, Count };

/// The axes that the heroes read by name, each from -1 to 1 but the mouse's.
enum class ControlAxis { Horizontal, Vertical, HorizontalRight, VerticalRight, MouseX, MouseY, Count };

/// Throw for a name that is neither.
Control controlNamed(std::string_view name);
ControlAxis controlAxisNamed(std::string_view name);
std::string_view nameOf(Control control);
std::vector<std::string_view> controlNames();

/// The named buttons and axes, fed by the on-screen controls, the keys and every game pad at once.
///
/// Pressed and released last one frame and can be read many times. Inside a fixed step they say what happened since
/// the fixed step before: every edge is seen by exactly one fixed step, however many or few steps a frame has. Two
/// presses between the same two steps are one press there.
class Controls : public Service {
public:
    Controls();
    ~Controls() override;

    bool pressed(std::string_view button) const { return pressed(controlNamed(button)); }
    bool held(std::string_view button) const { return held(controlNamed(button)); }
    bool released(std::string_view button) const { return released(controlNamed(button)); }
    bool pressed(Control button) const;
    bool held(Control button) const;
    bool released(Control button) const;

    /// A named axis, or a button's name, which reads 1 while it is held and 0 otherwise.
    float axis(std::string_view name) const;
    float axis(ControlAxis axis) const { return axes_[static_cast<int>(axis)]; }

    /// Keys and the pads' left sticks together, clamped to length 1; what the on-screen stick shows with no finger on
    /// it.
    Vec2 steering() const { return steering_; }

    /// How many pads are plugged in.
    int padCount() const { return static_cast<int>(pads_.size()); }

    /// A source of a button holds it or lets go; the button is held while any source holds it. The change takes effect
    /// in the next frame, and a second change of the button waits a frame more, so that no press is lost.
    void feed(Control button, std::uintptr_t source, bool down);

    /// The window hands its pad events here; without a window they are collected at the start of each frame.
    void feedPadEvent(const SDL_Event& event);

    // The on-screen controls sign themselves in while they are live.
    const std::vector<ScreenControl*>& screenControls() const { return screenControls_; }
    void add(ScreenControl& control);
    void remove(ScreenControl& control);

private:
    /// A fixed step within the run: the frame, and the game time left for the frame's later steps.
    struct StepId {
        long frame = -1;
        double unstepped = 0;
        bool operator==(const StepId&) const = default;
    };

    struct Button {
        std::vector<std::uintptr_t> holders;
        bool held = false, pressed = false, released = false;
        // The edges that the next fixed step is to see, and the step that has seen them.
        mutable bool stepPressed = false, stepReleased = false;
        mutable StepId seenBy;
    };

    struct Change {
        Control button;
        std::uintptr_t source;
        bool down;
    };

    struct Pad {
        int instance = -1;
        void* controller = nullptr;
        std::array<float, static_cast<int>(PadAxis::Count)> axes{};
    };

    void beginFrame() override;
    void fixedStep() override;
    void focusChanged(bool focused) override;

    bool apply(const Change& change);
    void feedKeys();
    void feedPad(int instance, PadButton button, bool down);
    void collectPadEvents();
    void plugPad(int deviceIndex);
    void unplugPad(int instance);
    void routeFingers();
    void updateAxes();
    const Button& stateOf(Control button) const { return buttons_[static_cast<int>(button)]; }
    bool stepEdge(const Button& button, bool Button::*edge) const;

    static StepId currentStep();
    /// A stick of the pad from the axis of its x, beyond the dead zone, with y up.
    static Vec2 padStick(const Pad& pad, PadAxis x);

    std::array<Button, static_cast<int>(Control::Count)> buttons_;
    std::array<float, static_cast<int>(ControlAxis::Count)> axes_{};
    std::deque<Change> changes_;
    std::vector<Pad> pads_;
    std::vector<ScreenControl*> screenControls_;
    std::vector<std::pair<long, ScreenControl*>> owners_;  ///< Which finger holds which control.
    std::optional<long> looking_;  ///< A finger that began on no control: it moves "Mouse X" and "Mouse Y".
    Vec2 look_{0};                 ///< Its movement in this frame, in pixels.
    Vec2 lastPointer_{0};
    bool padsStarted_ = false;
    Vec2 steering_{0};
};

Controls& controls();

}  // namespace platform
