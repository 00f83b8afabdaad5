/*
 * Decides on each update whether the clock runs, and derives the shared time values from game time
 * minus a start time. A reset goes through a short routine that moves the start time.
 */
#include "kelvane/core/display/timer.h"

#include <cmath>

#include "kelvane/core/main_component.h"

namespace kelvane {
namespace {

constexpr float kResetDelay = 0.01f;

}  // namespace

void Timer::describe(Type<Timer>& type) {
    type.field("resetTimer", &Timer::resetTimer);
}

void Timer::onCreate() {
    // A new stage's clock starts from nothing, whatever the last stage left.
    startTime = displayTimer = minutes = seconds = fraction = seconds3Digits = 0;
    minutesRound = secondsRound = fractionRound = secondsRound3Digits = 0;
}

void Timer::show(float elapsed) {
    displayTimer = elapsed;
    // The unrounded values keep their fractions. For 65.25 s, minutes is 1.0875 and seconds 5.25,
    // while the rounded values are 1 minute, 5 seconds, 25 hundredths and 65 whole seconds.
    minutes = elapsed / 60;
    seconds = std::fmod(elapsed, 60.f);
    fraction = std::fmod(elapsed * 100, 100.f);
    seconds3Digits = std::fmod(elapsed, 999.f);
    minutesRound = static_cast<int>(std::floor(elapsed / 60));
    secondsRound = static_cast<int>(std::floor(seconds));
    fractionRound = static_cast<int>(std::floor(fraction));
    secondsRound3Digits = static_cast<int>(std::floor(seconds3Digits));
}

void Timer::onUpdate() {
    // A latch: losing control later does not stop the clock through this flag.
    if (Main::canControl) startTimer = true;
    if (reset || resetTimer) startRoutine(resetLater());
    if (!start && !startTimer) {
        resetOnStart = true;
        return;
    }
    if (resetOnStart) startRoutine(resetLater());
    show(gameTime() - startTime);
}

Routine Timer::resetLater() {
    co_await platform::seconds(kResetDelay);
    // The start time is read after the wait, so counting begins when the routine resumes.
    startTime = gameTime();
    resetOnStart = false;
    resetTimer = false;
}

}  // namespace kelvane
