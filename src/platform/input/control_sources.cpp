// What feeds the named controls: keys, fingers and the mouse. The pads are in pads.cpp.
#include <algorithm>
#include <limits>

#include "platform/game.h"
#include "platform/input/controls.h"
#include "platform/input/input.h"
#include "platform/input/screen_control.h"

namespace platform {
namespace {

/// The mouse takes a control as a finger would.
constexpr long kMouse = std::numeric_limits<long>::min();

/// A drag across the whole height of the screen moves "Mouse X" or "Mouse Y" this far, on any screen: 0.1 a pixel
/// at 720 pixels.
constexpr float kLookPerScreenHeight = 72;

// A key that drives a single button lists it twice, and `feedKeys` then feeds it once.
struct KeyBinding {
    Key key;
    Control buttons[2];
};

/// Space is also the runner's jump.
constexpr KeyBinding kKeyButtons[] = {
    {Key::Space, {Control::Jump, Control::A}},
    {Key::J, {Control::Jump, Control::A}},
    {Key::K, {Control::StrikeButton, Control::B}},
    {Key::L, {Control::CtrlButton, Control::X}},
    {Key::I, {Control::Y, Control::Y}},
    {Key::LeftShift, {Control::Drift, Control::Drift}},
    {Key::E, {Control::R1, Control::R1}},
    {Key::Enter, {Control::Start, Control::Start}},
    {Key::R, {Control::RightStickIn, Control::RightStickIn}},
};

// Directions add up, so opposite keys held together cancel out.
constexpr std::pair<Key, Vec2> kKeySteering[] = {
    {Key::Left, {-1, 0}}, {Key::A, {-1, 0}}, {Key::Right, {1, 0}}, {Key::D, {1, 0}},
    {Key::Up, {0, 1}},    {Key::W, {0, 1}},  {Key::Down, {0, -1}}, {Key::S, {0, -1}},
};

constexpr std::uintptr_t kKeySource = 0x100;

// Shortens a vector longer than 1 and keeps its direction. Shorter ones, zero among them, pass
// unchanged and are never divided.
Vec2 clampLength(Vec2 value) {
    const float length = glm::length(value);
    return length > 1 ? value / length : value;
}

}  // namespace

void Controls::feedKeys() {
    // Letters typed into a name steer nothing.
    if (input().enteringText()) return;
    // Only the frames in which a key goes down or up feed a change; in between, the button stays
    // held by its source.
    for (const KeyBinding& binding : kKeyButtons) {
        const bool down = input().pressed(binding.key);
        if (!down && !input().released(binding.key)) continue;
        // Each key is a source of its own, so a button bound to two keys stays held until both are
        // up.
        const std::uintptr_t source = kKeySource + static_cast<std::uintptr_t>(binding.key);
        feed(binding.buttons[0], source, down);
        if (binding.buttons[1] != binding.buttons[0]) feed(binding.buttons[1], source, down);
    }
}

// A finger is bound when it begins, to the nearest free control in reach or else to looking
// around, and stays bound until it ends, wherever it moves.
void Controls::routeFingers() {
    const auto ownerOf = [&](long finger) {
        return std::ranges::find(owners_, finger, &std::pair<long, ScreenControl*>::first);
    };
    const auto begin = [&](long finger, Vec2 pixel) {
        ScreenControl* nearest = nullptr;
        float nearestReach = std::numeric_limits<float>::max();
        for (ScreenControl* control : screenControls_) {
            // A control serves one finger at a time. A second finger on it goes to the next
            // nearest free control, or looks around.
            if (std::ranges::count(owners_, control, &std::pair<long, ScreenControl*>::second) > 0) continue;
            const std::optional<float> reach = control->reachOf(pixel);
            if (reach && *reach < nearestReach) {
                nearest = control;
                nearestReach = *reach;
            }
        }
        if (nearest) {
            owners_.emplace_back(finger, nearest);
            nearest->touch(pixel);
        } else if (!looking_) {
            looking_ = finger;
        }
    };
    const auto follow = [&](long finger, Vec2 pixel, Vec2 movement) {
        if (const auto owner = ownerOf(finger); owner != owners_.end()) owner->second->follow(pixel);
        if (looking_ == finger) look_ += movement;
    };
    const auto end = [&](long finger) {
        if (looking_ == finger) looking_.reset();
        const auto owner = ownerOf(finger);
        if (owner == owners_.end()) return;
        ScreenControl* control = owner->second;
        // The control is copied out first because erasing invalidates the iterator. By the time it
        // is lifted, no finger holds it any more.
        owners_.erase(owner);
        control->lift();
    };

    look_ = Vec2(0);
    const std::vector<Touch>& touches = input().touches();
    for (const Touch& touch : touches) {
        if (touch.phase == Touch::Phase::Began) begin(touch.id, touch.position);
        // An ending touch is followed before it is let go, so that its last movement still counts.
        if (touch.phase != Touch::Phase::Began) follow(touch.id, touch.position, touch.movement);
        if (touch.phase == Touch::Phase::Ended) end(touch.id);
    }
    // The primary pointer is also the first finger.
    if (touches.empty() || ownerOf(kMouse) != owners_.end() || looking_ == kMouse) {
        // With fingers on the screen the pointer repeats the first of them, and would take a
        // second control for the same finger. A mouse drag that began earlier is still followed to
        // its release.
        const Vec2 pointer = input().pointer();
        if (input().pressed()) {
            begin(kMouse, pointer);
        } else if (input().held() || input().released()) {
            follow(kMouse, pointer, pointer - lastPointer_);
        }
        if (input().released()) end(kMouse);
    }
    // Kept up to date even while the mouse holds nothing, so that a drag measures its first
    // movement from the frame before and not from an old position.
    lastPointer_ = input().pointer();
}

void Controls::updateAxes() {
    Vec2 keys(0);
    if (!input().enteringText()) {
        for (const auto& [key, direction] : kKeySteering) {
            if (input().held(key)) keys += direction;
        }
    }
    // Two keys of the same direction add up to 2, which this brings back to 1.
    keys = glm::clamp(keys, -1.0f, 1.0f);

    Vec2 left(0), right(0);
    for (const Pad& pad : pads_) {
        left += padStick(pad, PadAxis::LeftX);
        right += padStick(pad, PadAxis::RightX);
    }
    const Vec2 moved = glm::clamp(keys + left, -1.0f, 1.0f);
    right = glm::clamp(right, -1.0f, 1.0f);
    // Clamped by length where the axes are clamped one by one: keys of (1, 0) and a stick at (1,
    // 0.5) give axes of (1, 0.5), but a steering of about (0.97, 0.24), which keeps the direction
    // of the sum.
    steering_ = clampLength(keys + left);

    // On a screen 720 pixels high, 36 pixels of movement give 3.6. The lower bound of 1 avoids a
    // division by zero.
    const Vec2 look = look_ * kLookPerScreenHeight / static_cast<float>(std::max(screenSize().y, 1));
    // The order is that of `ControlAxis`, whose values index this array.
    axes_ = {moved.x, moved.y, right.x, right.y, look.x, look.y};
}

}  // namespace platform
