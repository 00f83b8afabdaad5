#include "bot/autoplay.h"

#include "bot/planner.h"
#include "driver/player.h"
#include "level/manager/level_manager.h"

namespace bot {
namespace {

using State = MonkeyController2D::State;

// Shares of the screen, clear of every button.
constexpr Vec2 kPressPoint{0.7f, 0.6f};
constexpr Vec2 kSwipeEnd{0.7f, 0.45f};

/// What is tapped whenever it can be.
constexpr std::string_view kDismissals[] = {"Tutorial1 Popup", "Tutorial2 Popup", "Tutorial3 Popup", "Button Cancel",
                                            "RateButtonNO"};

Vec2 pixelAt(Vec2 share) {
    return share * Vec2(screenSize());
}

void perform(Gesture gesture) {
    const bool down = gesture != Gesture::Up;
    if (down != input().held()) input().feedPointerButton(pixelAt(kPressPoint), down);
    if (gesture == Gesture::Swipe) input().feedPointerMove(pixelAt(kSwipeEnd));
    driver::runFrames(kFramesPerGesture);
}

/// Off the track: lets go, and taps away whatever is in the way.
void waitAndDismiss() {
    perform(Gesture::Up);
    for (const std::string_view button : kDismissals) {
        if (const auto pixel = driver::findTapPoint(button)) return driver::tapAt(*pixel);
    }
}

}  // namespace

Report autoplay(float seconds) {
    Report report;
    Ref<MonkeyController2D> lastDead;
    std::optional<Vec2> lastExit;
    const long lastFrame = frameCount() + roundToInt(seconds * kFramesPerSecond);
    while (frameCount() < lastFrame && !game().quitRequested()) {
        const Ref<MonkeyController2D> hero = MonkeyController2D::instance;
        if (!hero) {
            driver::runFrames(kFramesPerGesture);
        } else if (Manage::Instance()->won()) {
            // A tap on an exit that is still sliding in would be let go beside it.
            const std::optional<Vec2> exit = driver::findTapPoint("Button Next_Win");
            const std::optional<Vec2> before = std::exchange(lastExit, exit);
            report.won = exit && before && glm::distance(*exit, *before) < 1;
            if (report.won) break;
            waitAndDismiss();
        } else if (hero->state == State::idle) {
            report.playSeconds = 0;
            // A level that waits for a tap cannot be paused until it has had one.
            Manage::pauseEnabled ? perform(Gesture::Up) : driver::tapAt(pixelAt(kPressPoint));
        } else if (!hero->inPlay() || timeScale() == 0) {
            if (hero->state == State::wasted && std::exchange(lastDead, hero) != hero) {
                ++report.deaths;
                logDebug("died at {:.1f} {:.1f}", hero->position().x, hero->position().y);
            }
            waitAndDismiss();
        } else {
            report.playSeconds += kFramesPerGesture * kFrameTime;
            perform(hero->state == State::lijana ? Gesture::Up : chooseGesture(*hero));
        }
    }
    return report;
}

}  // namespace bot
