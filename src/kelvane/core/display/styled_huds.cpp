/*
 * Three displays that poll the same game values on each update, so they need no notice when a
 * value changes. One writes text labels, and the other two pass padded numbers and a set of digit
 * pictures to Counter. Time comes from the shared Timer values, and ring counts through HudCommon.
 * At zero rings, one display tints its ring digits and another swaps its icon's picture, both
 * timed by game time.
 */
#include "kelvane/core/display/styled_huds.h"

#include <fmt/format.h>

#include "kelvane/core/display/timer.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/player.h"
#include "level/texts/text_effects.h"

namespace kelvane {
namespace {

constexpr float kFlush = 0.6f;  ///< Half-period of the zero-ring flush, seconds.

// Points into the live game manager, or is null when there is none; it is fetched anew on each
// update instead of being kept.
const SaveData* saved() {
    return GameManager::instance ? &GameManager::instance->saveData : nullptr;
}

}  // namespace

void DravikHud::describe(Type<DravikHud>& type) {
    type.field("rings", &DravikHud::rings);
    type.field("time", &DravikHud::time);
    type.field("boostDepletion", &DravikHud::boostDepletion);
}

// Padding keeps the width steady as the time runs: 1, 5 and 33 give 01:05.33.
std::string DravikHud::timeText(int minutes, int seconds, int hundredths) {
    return fmt::format("{}:{}.{}", padded(minutes, 2), padded(seconds, 2), padded(hundredths, 2));
}

void DravikHud::onUpdate() {
    // The labels and the boost picture are each optional and skipped when unset.
    if (rings) setText(*rings, HudCommon::rings());
    if (time) setText(*time, timeText(Timer::minutesRound, Timer::secondsRound, Timer::fractionRound));
    // Without a hero the picture is switched off instead of keeping its last state.
    if (boostDepletion) boostDepletion->setActive(Player::instance && Player::instance->isBoosting);
}

void TamskHud::describe(Type<TamskHud>& type) {
    type.field("digits", &TamskHud::digits);
    type.field("rings", &TamskHud::rings);
    type.field("lives", &TamskHud::lives);
    type.field("seconds", &TamskHud::seconds);
    type.field("animals", &TamskHud::animals);
    type.field("redStarSlots", &TamskHud::redStarSlots);
    type.field("grayStar", &TamskHud::grayStar);
    type.field("redStar", &TamskHud::redStar);
}

void TamskHud::onUpdate() {
    const int held = HudCommon::rings();
    const SaveData* data = saved();
    // Rings are read once into a local, so the digits and the tint below agree on the count within
    // a frame.
    Counter(padded(held, 3), digits, rings);
    Counter(padded(data ? data->lives : 0, 2), digits, lives);
    Counter(padded(Timer::secondsRound3Digits, 3), digits, seconds);
    Counter(padded(data ? data->animalsFree : 0, 4), digits, animals);
    RedStars(HudCommon::redStars(), redStarSlots, grayStar, redStar);
    // The wave climbs from 0 to 0.6 and back in 1.2 s. At its peak the colour is (1, 0.4, 0.4), so
    // the digits redden without reaching full red.
    const float c = held == 0 ? clamp01(pingPong(gameTime(), kFlush)) : 0;
    for (const Ref<Sprite>& image : rings) {
        // Written with rings in hand too: c is then 0, which returns the digits to plain white
        // after a flush.
        if (image) image->color = Color(1, 1 - c, 1 - c, 1);
    }
}

void OmbrantHud::describe(Type<OmbrantHud>& type) {
    type.field("digits", &OmbrantHud::digits);
    type.field("score", &OmbrantHud::score);
    type.field("lives", &OmbrantHud::lives);
    type.field("rings", &OmbrantHud::rings);
    type.field("hundredths", &OmbrantHud::hundredths);
    type.field("minutes", &OmbrantHud::minutes);
    type.field("seconds", &OmbrantHud::seconds);
    type.field("ringIcon", &OmbrantHud::ringIcon);
    type.field("ringsYellow", &OmbrantHud::ringsYellow);
    type.field("ringsRed", &OmbrantHud::ringsRed);
    type.field("interval", &OmbrantHud::interval);
}

void OmbrantHud::onStart() {
    // Starts the blink interval from now rather than from time zero.
    lastBlink_ = gameTime();
}

void OmbrantHud::onUpdate() {
    const int held = HudCommon::rings();
    if (ringIcon) {
        if (held > 0) {
            // Yellow is restored here on each frame with rings, so a blink cut short does not
            // leave the icon red.
            ringIcon->image = ringsYellow;
        } else if (gameTime() > lastBlink_ + interval) {
            // A picture other than the yellow one leads back to yellow, so the icon settles into
            // the two-picture cycle whatever it began with.
            ringIcon->image = ringIcon->image == ringsYellow ? ringsRed : ringsYellow;
            lastBlink_ = gameTime();
        }
    }
    const SaveData* data = saved();
    // Score falls back to zero without a game manager; the lives below go through HudCommon
    // instead of this pointer.
    Counter(padded(data ? data->score : 0, 8), digits, score);
    Counter(padded(HudCommon::lives(), 2), digits, lives);
    Counter(padded(held, 3), digits, rings);
    Counter(padded(Timer::fractionRound, 2), digits, hundredths);
    Counter(padded(Timer::minutesRound, 1), digits, minutes);
    Counter(padded(Timer::secondsRound, 2), digits, seconds);
}

}  // namespace kelvane
