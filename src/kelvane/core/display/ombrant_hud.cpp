/*
 * Refreshes the digit rows and the ring icon on every update. Rings and lives come through
 * HudCommon, the score straight from the save data, and the time from the values Timer shares. The
 * icon's blinking rests on the picture it shows now and the time of its last change.
 */
#include "kelvane/core/display/ombrant_hud.h"

#include "kelvane/core/display/timer.h"
#include "kelvane/core/game_manager.h"

namespace kelvane {
namespace {

// Null while there is no game manager, so callers must supply a value of their own.
const SaveData* saved() {
    return GameManager::instance ? &GameManager::instance->saveData : nullptr;
}

}  // namespace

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
    lastBlink_ = gameTime();
}

void OmbrantHud::onUpdate() {
    const int held = HudCommon::rings();
    if (ringIcon) {
        if (held > 0) {
            // Holding even one ring puts the yellow picture back at once, whatever phase the blink
            // was in.
            ringIcon->image = ringsYellow;
        } else if (gameTime() > lastBlink_ + interval) {
            // The current picture decides the next one. With an interval of 0.1, a change at 2.0 s
            // is followed by another on the first frame past 2.1 s. The blink time stands still
            // while rings are held, so the first red can come on the very frame the count reaches
            // zero.
            ringIcon->image = ringIcon->image == ringsYellow ? ringsRed : ringsYellow;
            lastBlink_ = gameTime();
        }
    }
    const SaveData* data = saved();
    // The score reads as zero when there is no save data.
    Counter(padded(data ? data->score : 0, 8), digits, score);
    Counter(padded(HudCommon::lives(), 2), digits, lives);
    Counter(padded(held, 3), digits, rings);
    Counter(padded(Timer::fractionRound, 2), digits, hundredths);
    Counter(padded(Timer::minutesRound, 1), digits, minutes);
    Counter(padded(Timer::secondsRound, 2), digits, seconds);
}

}  // namespace kelvane
