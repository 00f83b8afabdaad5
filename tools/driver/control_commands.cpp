/*
 * Plays the part of a user's fingers and gamepad: it turns pushes, presses and pad commands into
 * input and then runs a frame for the game to react to it. The stick has a single finger, whose
 * state is shared by pushing, steering and releasing, so a push must come before a release.
 * Steering sends no input when it is set up; its hook corrects the sideways push before each frame
 * while that finger is down.
 */
#include "driver/control_commands.h"

#include <memory>

#include "driver/player.h"

namespace driver {
namespace {

// Far from the fingers that scripts number themselves.
constexpr long kStickFinger = 9000;
// The control's own number is added to this, so each button has its own finger and a release finds
// the one that pressed.
constexpr long kFirstButtonFinger = 9001;

// How hard steering pushes the stick sideways for each unit off the line, and for each unit a second of drift.
constexpr float kLineGain = 0.2f;
// The drift term damps the swing: 2 units off the line and moving away at 1 a second gives 0.4 +
// 0.25 = 0.65, while coming back at 1.6 a second gives 0.4 - 0.4 = 0.
constexpr float kDriftGain = 0.25f;

std::unique_ptr<VirtualPad> pad;
bool stickTouched = false;
Vec2 stickFinger{0};
float stickForward = 0;

/// A hero kept on the line z = `line` through the stick's sideways push; forward stays as the script set it.
struct Steering {
    std::string path;
    float line = 0;
    std::optional<float> lastZ;
};
std::optional<Steering> steering;

template <class T>
T& onlyLive(const std::function<bool(const T&)>& wanted, std::string_view what) {
    for (ScreenControl* control : controls().screenControls()) {
        if (auto* found = dynamic_cast<T*>(control); found && wanted(*found)) return *found;
    }
    fail("there is no {} on screen", what);
}

ScreenControl::Circle placeOf(const ScreenControl& control) {
    const std::optional<ScreenControl::Circle> circle = control.onScreen();
    if (!circle) fail("no camera shows it");
    return *circle;
}

// Takes x and y in radii of the stick, whose place is looked up afresh for each move.
void moveStickFinger(float x, float y) {
    const ScreenControl::Circle circle =
        placeOf(onlyLive<ScreenStick>([](const ScreenStick&) { return true; }, "stick"));
    stickFinger = circle.centre + Vec2(x, y) * circle.radius;
    input().feedTouch(kStickFinger, Touch::Phase::Moved, stickFinger);
}

void steerTowardsTheLine() {
    if (!steering || !stickTouched) return;
    const Ref<Object> hero = tryFind(steering->path);
    if (!hero) return;
    const float z = hero->position().z;
    const float drift = steering->lastZ ? (z - *steering->lastZ) * kFramesPerSecond : 0;
    steering->lastZ = z;
    // Pushing right turns the hero towards -z; the running direction is +x.
    moveStickFinger(std::clamp(kLineGain * (z - steering->line) + kDriftGain * drift, -1.f, 1.f), stickForward);
}

}  // namespace

void pushStick(float x, float y) {
    const ScreenControl::Circle circle =
        placeOf(onlyLive<ScreenStick>([](const ScreenStick&) { return true; }, "stick"));
    if (!stickTouched) {
        input().feedTouch(kStickFinger, Touch::Phase::Began, circle.centre);
        runFrames(1);
        // Set only after the frame that shows the touch at the centre, so steering cannot move the
        // finger before the game has seen it land.
        stickTouched = true;
    }
    // Kept for steering, which replaces x before the next frame but leaves this part alone.
    stickForward = y;
    moveStickFinger(x, y);
    runFrames(1);
}

void steer(Words words) {
    if (words.size() == 1 && words[0] == "off") {
        steering.reset();
        return;
    }
    if (words.size() != 2) fail("say \"steer OBJECT Z\" or \"steer off\"");
    // The result is dropped, as the hook looks the object up again by its path and skips frames
    // without it.
    find(words[0]);
    steering = Steering{words[0], parseAs<float>(words[1])};
    beforeEachFrame = steerTowardsTheLine;
}

void releaseStick() {
    if (!stickTouched) fail("no finger is on the stick");
    input().feedTouch(kStickFinger, Touch::Phase::Ended, stickFinger);
    // Cleared before the frame runs, or steering would move a finger that has been lifted.
    stickTouched = false;
    runFrames(1);
}

bool stickOnScreen() {
    return std::ranges::any_of(controls().screenControls(), [](const ScreenControl* control) {
        return dynamic_cast<const ScreenStick*>(control) && control->onScreen();
    });
}

// Takes one frame in either case.
void releaseStickIfHeld() {
    stickTouched ? releaseStick() : runFrames(1);
}

// The button must be on screen for the release as well as for the press, since both look up its
// place.
void holdButton(std::string_view name, bool down) {
    const Control control = controlNamed(name);
    const ScreenButton& button =
        onlyLive<ScreenButton>([&](const ScreenButton& shown) { return shown.button == control; }, name);
    const ScreenControl::Circle circle = placeOf(button);
    input().feedTouch(kFirstButtonFinger + static_cast<long>(control), down ? Touch::Phase::Began : Touch::Phase::Ended,
                      circle.centre);
    runFrames(1);
}

void usePad(Words words) {
    const std::string& action = words[0];
    if (action == "plug") {
        if (pad) fail("the pad is plugged in already");
        pad = std::make_unique<VirtualPad>();
    } else if (!pad) {
        fail("no pad is plugged in");
    } else if (action == "unplug" && words.size() == 1) {
        pad.reset();
    } else if (action == "axis" && words.size() == 3) {
        pad->tilt(padAxisNamed(words[1]), parseAs<float>(words[2]));
    } else if (action == "button" && words.size() == 3) {
        // parseChoice yields the index of the word, so "down" is 1.
        pad->press(padButtonNamed(words[1]), parseChoice(words[2], {"up", "down"}) == 1);
    } else {
        fail("say \"pad plug\", \"pad unplug\", \"pad axis NAME VALUE\" or \"pad button NAME down|up\"");
    }
    runFrames(1);
}

}  // namespace driver
