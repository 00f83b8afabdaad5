// Game pads: plugged in and out while the game runs, they feed the named controls.
#include "platform/input/pads.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/game.h"
#include "platform/input/controls.h"

namespace platform {
namespace {

// The order is that of PadButton: padButtonNamed turns a position in this table straight into an
// enum value, and feedPadEvent casts SDL's own button numbers to the same enum. A button added or
// moved in one place has to move in the other.
constexpr std::string_view kButtonNames[] = {"a",
                                             "b",
                                             "x",
                                             "y",
                                             "back",
                                             "guide",
                                             "start",
                                             "leftstick",
                                             "rightstick",
                                             "leftshoulder",
                                             "rightshoulder",
                                             "dpup",
                                             "dpdown",
                                             "dpleft",
                                             "dpright"};
constexpr std::string_view kAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// These catch a missing or surplus name, but not two names that have changed places.
static_assert(std::size(kButtonNames) == static_cast<size_t>(PadButton::Count));
static_assert(std::size(kAxisNames) == static_cast<size_t>(PadAxis::Count));

/// A stick that rests off centre by this much reads as centred.
constexpr float kStickDeadZone = 0.2f;

// The highest value that SDL gives an axis. The lowest is -32768, which comes out just beyond -1
// after the division, so readers clamp the result.
constexpr float kFullTilt = 32767;

/// What each pad button holds of the named controls: the heroes read the face buttons both by their own names and as
/// the on-screen buttons that they stand for.
constexpr std::pair<PadButton, Control> kPadControls[] = {
    {PadButton::A, Control::A},
    {PadButton::A, Control::Jump},
    {PadButton::B, Control::B},
    {PadButton::B, Control::StrikeButton},
    {PadButton::X, Control::X},
    {PadButton::X, Control::CtrlButton},
    {PadButton::Y, Control::Y},
    {PadButton::RightShoulder, Control::R1},
    {PadButton::LeftShoulder, Control::Drift},
    {PadButton::Start, Control::Start},
    {PadButton::RightStick, Control::RightStickIn},
};

// One number for each button of each pad, so that a control held from two places can tell them
// apart. The button fills the low eight bits and the instance plus one sits above them: Start (6)
// on instance 0 gives 1 * 256 + 6 = 262. The plus one keeps button A of instance 0 from giving 0.
std::uintptr_t sourceOf(int instance, PadButton button) {
    return (static_cast<std::uintptr_t>(instance) + 1) << 8 | static_cast<std::uintptr_t>(button);
}

// A device index shifts when other joysticks come or go, while an instance id stays with its
// device. The index is therefore looked up afresh when it is needed; -1 means that the device is
// gone.
int deviceIndexOf(SDL_JoystickID instance) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) return i;
    }
    return -1;
}

}  // namespace

PadButton padButtonNamed(std::string_view name) {
    const auto* found = std::ranges::find(kButtonNames, name);
    // The match is exact, capitals included, and fail does not return, so the cast below sees only
    // positions inside the table.
    if (found == std::end(kButtonNames)) fail("there is no pad button \"{}\"", name);
    return static_cast<PadButton>(found - std::begin(kButtonNames));
}

PadAxis padAxisNamed(std::string_view name) {
    const auto* found = std::ranges::find(kAxisNames, name);
    if (found == std::end(kAxisNames)) fail("there is no pad axis \"{}\"", name);
    return static_cast<PadAxis>(found - std::begin(kAxisNames));
}

// The pads are closed while their subsystem is still up. SDL counts the starts of a subsystem, so
// it is quit only if collectPadEvents did start it.
Controls::~Controls() {
    for (const Pad& pad : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
    if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Takes the horizontal axis of a stick, LeftX or RightX, and reads the vertical one from the slot
// after it. SDL counts downwards as positive, hence the minus sign.
Vec2 Controls::padStick(const Pad& pad, PadAxis x) {
    const int i = static_cast<int>(x);
    const Vec2 tilt(pad.axes[i], -pad.axes[i + 1]);
    const float length = glm::length(tilt);
    // The dead zone is a circle around the centre, not a band along each axis. Returning here also
    // keeps a zero length out of the division below.
    if (length <= kStickDeadZone) return Vec2(0);
    // The direction stays and the length is stretched, so that the push starts from 0 at the edge
    // of the dead zone: a length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. A corner tilt longer than 1
    // is cut to 1.
    return tilt / length * std::min((length - kStickDeadZone) / (1 - kStickDeadZone), 1.0f);
}

void Controls::collectPadEvents() {
    if (!padsStarted_) {
        // Without a window in front, only this lets pads be heard at all.
        if (game().options().headless) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Pads that are already plugged in are announced as added once the subsystem starts, so
        // they reach plugPad like later ones. After a failure the flag stays false and the next
        // call tries again.
        padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!padsStarted_) logWarning("game pads are not available ({})", SDL_GetError());
    }
    if (!padsStarted_) return;
    // Reads the devices and queues their events; SDL_PeepEvents only takes what is already in the
    // queue.
    SDL_GameControllerUpdate();
    SDL_Event events[32];
    // Takes just the controller events, up to 32 at a time until none are left, and leaves the
    // window's and other events in the queue for their own readers.
    for (int count; (count = SDL_PeepEvents(events, std::size(events), SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                            SDL_CONTROLLERDEVICEREMAPPED)) > 0;) {
        for (int i = 0; i < count; ++i) feedPadEvent(events[i]);
    }
    // Each pad is also a plain joystick, whose events nobody reads.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

void Controls::feedPadEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index; for the others handled here it is an
            // instance id.
            return plugPad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
            return unplugPad(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL knows buttons past the last one named here, such as paddles. They are dropped
            // before the cast could make a value outside the enum.
            if (event.cbutton.button >= static_cast<int>(PadButton::Count)) return;
            return feedPad(event.cbutton.which, static_cast<PadButton>(event.cbutton.button),
                           event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION: {
            const auto pad = std::ranges::find(pads_, event.caxis.which, &Pad::instance);
            // Motion can arrive for a pad that was never opened or has just been removed. An axis
            // number past the triggers is dropped before it is used as an index.
            if (pad == pads_.end() || event.caxis.axis >= static_cast<int>(PadAxis::Count)) return;
            pad->axes[event.caxis.axis] = std::clamp(static_cast<float>(event.caxis.value) / kFullTilt, -1.0f, 1.0f);
            return;
        }
        default:
            return;
    }
}

void Controls::plugPad(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad that is announced twice keeps its one entry, so it is opened once and closed once.
    if (std::ranges::count(pads_, instance, &Pad::instance) > 0) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return logWarning("the game pad {} cannot be opened ({})", deviceIndex, SDL_GetError());
    pads_.push_back({.instance = instance, .controller = controller});
    logDebug("game pad plugged in: {}", SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "");
}

void Controls::unplugPad(int instance) {
    const auto pad = std::ranges::find(pads_, instance, &Pad::instance);
    if (pad == pads_.end()) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(pad->controller));
    pads_.erase(pad);
    // Whatever the pad held is let go here, directly through feed: the pad has left pads_, so
    // feedPad would ignore a release that came now, and the control would stay held. Releasing
    // goes through the whole table, whether or not a button was down.
    for (const auto& [button, control] : kPadControls) feed(control, sourceOf(instance, button), false);
    logDebug("game pad pulled out");
}

// One button can hold several controls under the same source: B feeds both B and StrikeButton. A
// button that the table lacks, such as Back, feeds nothing.
void Controls::feedPad(int instance, PadButton button, bool down) {
    if (std::ranges::count(pads_, instance, &Pad::instance) == 0) return;
    for (const auto& [padButton, control] : kPadControls) {
        if (padButton == button) feed(control, sourceOf(instance, button), down);
    }
}

VirtualPad::VirtualPad() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) fail("joysticks are not available ({})", SDL_GetError());
    // The device gets as many axes and buttons as the enums have, so that press and tilt can use
    // the enum values as SDL's indexes.
    deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, static_cast<int>(PadAxis::Count),
                                             static_cast<int>(PadButton::Count), 0);
    joystick_ = deviceIndex_ < 0 ? nullptr : SDL_JoystickOpen(deviceIndex_);
    if (!joystick_) fail("a virtual pad cannot be made ({})", SDL_GetError());
}

VirtualPad::~VirtualPad() {
    auto* joystick = static_cast<SDL_Joystick*>(joystick_);
    // Other devices may have come or gone since the constructor, so the stored index may be out of
    // date. The instance id has to be read before the joystick is closed.
    const int index = deviceIndexOf(SDL_JoystickInstanceID(joystick));
    SDL_JoystickClose(joystick);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// This only sets the state of the virtual device. The event appears when SDL next updates its
// joysticks, as collectPadEvents makes it do.
void VirtualPad::press(PadButton button, bool down) {
    SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick_), static_cast<int>(button), down ? 1 : 0);
}

void VirtualPad::tilt(PadAxis axis, float value) {
    // SDL's y axes point down, so up is stored as negative and padStick turns it back: 1 on LeftY
    // is stored as -32767 and read as 1 again.
    const bool upwards = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    const float tilt = std::clamp(upwards ? -value : value, -1.0f, 1.0f);
    SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(joystick_), static_cast<int>(axis),
                               static_cast<Sint16>(tilt * kFullTilt));
}

}  // namespace platform
