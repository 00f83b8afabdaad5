/*
 * Refreshes three optional display parts each frame from the game's ring count, the stage timer
 * and the hero's boost state.
 */
#include "kelvane/core/display/dravik_hud.h"

#include <fmt/format.h>

#include "kelvane/core/display/timer.h"
#include "kelvane/core/hero/player.h"
#include "level/texts/text_effects.h"

namespace kelvane {

void DravikHud::describe(Type<DravikHud>& type) {
    type.field("rings", &DravikHud::rings);
    type.field("time", &DravikHud::time);
    type.field("boostDepletion", &DravikHud::boostDepletion);
}

std::string DravikHud::timeText(int minutes, int seconds, int hundredths) {
    // The width is a minimum: 100 minutes, 5 seconds and 33 hundredths give 100:05.33, and a
    // negative part shows as 00.
    return fmt::format("{}:{}.{}", padded(minutes, 2), padded(seconds, 2), padded(hundredths, 2));
}

void DravikHud::onUpdate() {
    if (rings) setText(*rings, HudCommon::rings());
    if (time) setText(*time, timeText(Timer::minutesRound, Timer::secondsRound, Timer::fractionRound));
    // With no hero the picture is hidden.
    if (boostDepletion) boostDepletion->setActive(Player::instance && Player::instance->isBoosting);
}

}  // namespace kelvane
