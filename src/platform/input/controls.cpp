/*
 * Merges the changes fed by many sources into one state per button, and works out the axes.
 * Changes wait in a queue that `beginFrame` empties in order, up to the first that would give a
 * button a second edge in the same frame. Each edge is recorded twice, once for the frame and once
 * for the fixed steps, because a frame can hold several steps or none. The step record is cleared
 * only after a step has seen it, so it can outlast the frame.
 */
#include "platform/input/controls.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/screen_control.h"

namespace platform {
namespace {

// In the order of `Control`, since a position here is cast to the enum and back. The assertions
// below catch a missing name but not two that are swapped.
constexpr std::string_view kControlNames[] = {"Jump", "CtrlButton", "StrikeButton", "Drift", "A",           "B",
                                              "X",    "Y",          "R1",           "Start", "RightStickIn"};
constexpr std::string_view kAxisNames[] = {"Horizontal",     "Vertical", "Horizontal_right",
                                           "Vertical_right", "Mouse X",  "Mouse Y"};
static_assert(std::size(kControlNames) == static_cast<size_t>(Control::Count));
static_assert(std::size(kAxisNames) == static_cast<size_t>(ControlAxis::Count));

template <size_t N>
int indexIn(const std::string_view (&names)[N], std::string_view name) {
    const auto* found = std::ranges::find(names, name);
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

}  // namespace

Control controlNamed(std::string_view name) {
    const int index = indexIn(kControlNames, name);
    if (index < 0) fail("there is no button \"{}\"", name);
    return static_cast<Control>(index);
}

ControlAxis controlAxisNamed(std::string_view name) {
    const int index = indexIn(kAxisNames, name);
    if (index < 0) fail("there is no axis \"{}\"", name);
    return static_cast<ControlAxis>(index);
}

std::string_view nameOf(Control control) {
    return kControlNames[static_cast<int>(control)];
}

std::vector<std::string_view> controlNames() {
    return {std::begin(kControlNames), std::end(kControlNames)};
}

Controls& controls() {
    return service<Controls>();
}

// Asking for the input here puts it ahead of this service in the game's list, which the hooks walk
// from front to back.
Controls::Controls() {
    // Its events come first in every frame.
    input();
}

bool Controls::pressed(Control button) const {
    const Button& state = stateOf(button);
    return timeline().inFixedStep ? stepEdge(state, &Button::stepPressed) : state.pressed;
}

bool Controls::held(Control button) const {
    return stateOf(button).held;
}

bool Controls::released(Control button) const {
    const Button& state = stateOf(button);
    return timeline().inFixedStep ? stepEdge(state, &Button::stepReleased) : state.released;
}

// Axis names are tried first, then button names; a name that is neither fails in `controlNamed`.
float Controls::axis(std::string_view name) const {
    if (const int index = indexIn(kAxisNames, name); index >= 0) return axes_[index];
    return held(controlNamed(name)) ? 1.0f : 0.0f;
}

void Controls::feed(Control button, std::uintptr_t source, bool down) {
    changes_.push_back({button, source, down});
}

void Controls::add(ScreenControl& control) {
    screenControls_.push_back(&control);
}

// A finger still on the control loses it first, and the control is then lifted, so that it does
// not leave while touched.
void Controls::remove(ScreenControl& control) {
    std::erase(screenControls_, &control);
    const auto owner = std::ranges::find(owners_, &control, &std::pair<long, ScreenControl*>::second);
    if (owner == owners_.end()) return;
    owners_.erase(owner);
    control.lift();
}

// The game takes a step's length off `unstepped` before running it, so the steps of one frame
// differ in that value, and those of different frames in the frame number.
Controls::StepId Controls::currentStep() {
    return {frameCount(), timeline().unstepped};
}

/// The first fixed step to ask after an edge, or to end after it, is the one that sees it.
bool Controls::stepEdge(const Button& button, bool Button::*edge) const {
    const StepId now = currentStep();
    if (button.seenBy.frame < 0) {
        // Without an edge no step is noted; otherwise an edge that came later would seem to have
        // been seen already.
        if (!button.stepPressed && !button.stepReleased) return false;
        button.seenBy = now;
    }
    return button.seenBy == now && button.*edge;
}

void Controls::beginFrame() {
    for (Button& button : buttons_) {
        button.pressed = false;
        button.released = false;
    }
    // The sources run before the queue is emptied, so a key that goes down in this frame can press
    // its button in this frame.
    feedKeys();
    collectPadEvents();
    routeFingers();
    while (!changes_.empty() && apply(changes_.front())) changes_.pop_front();
    // Needs the look movement that `routeFingers` has just gathered.
    updateAxes();
    for (ScreenControl* control : screenControls_) control->refresh();
}

// Runs at the end of each step. An edge that nobody asked about is marked as seen by this step.
// The next step then reads false, and clears the mark when it ends.
void Controls::fixedStep() {
    const StepId now = currentStep();
    for (Button& button : buttons_) {
        if (button.seenBy.frame >= 0 && button.seenBy != now) {
            button.stepPressed = button.stepReleased = false;
            button.seenBy = {};
        } else if (button.stepPressed || button.stepReleased) {
            button.seenBy = now;
        }
    }
}

void Controls::focusChanged(bool focused) {
    if (focused) return;
    // The releases will go to another window.
    for (int i = 0; i < static_cast<int>(Control::Count); ++i) {
        // This only queues the releases, so the list of holders does not change while it is being
        // walked. They take effect in the next frame.
        for (const std::uintptr_t source : buttons_[i].holders) feed(static_cast<Control>(i), source, false);
    }
}

/// False when the change has to wait for the next frame.
bool Controls::apply(const Change& change) {
    Button& button = buttons_[static_cast<int>(change.button)];
    const bool holding = std::ranges::count(button.holders, change.source) > 0;
    // A source that holds the button twice, or lets go without holding it, changes nothing, and
    // its change is used up.
    if (holding == change.down) return true;
    const bool heldAfter = change.down || button.holders.size() > 1;
    // A press and a release fed together become a press in this frame and a release in the next.
    // Later changes wait behind it, whatever their button, which keeps their order.
    if (heldAfter != button.held && (button.pressed || button.released)) return false;

    if (change.down) {
        button.holders.push_back(change.source);
    } else {
        std::erase(button.holders, change.source);
    }
    // A second source joining, or one of two letting go, makes no edge.
    if (heldAfter == button.held) return true;
    button.held = heldAfter;
    (heldAfter ? button.pressed : button.released) = true;
    // Edges that a fixed step has seen make way for this one; those that none has seen yet stay.
    if (button.seenBy.frame >= 0) {
        button.stepPressed = button.stepReleased = false;
        button.seenBy = {};
    }
    (heldAfter ? button.stepPressed : button.stepReleased) = true;
    return true;
}

}  // namespace platform
