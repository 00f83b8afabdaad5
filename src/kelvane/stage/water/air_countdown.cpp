/*
 * Shows the drowning countdown by reading the alert state and timer of UnderwaterManager each
 * frame; it keeps no clock of its own.
 */
#include "kelvane/stage/water/air_countdown.h"

#include <cmath>

#include "kelvane/stage/water/underwater_manager.h"

namespace kelvane {

void AirCountdown::describe(Type<AirCountdown>& type) {
    type.field("label", &AirCountdown::label);
    type.field("shadow", &AirCountdown::shadow);
    type.field("from", &AirCountdown::from);
    type.field("length", &AirCountdown::length);
}

void AirCountdown::onUpdate() {
    if (!label) return;
    const UnderwaterManager* air = UnderwaterManager::instance.get();
    const float elapsed = air ? gameTime() - air->underwaterTimer : 0;
    const bool counting =
        air && air->underwaterAlertState == UnderwaterManager::kCountdownPlayed && elapsed < length && from >= 0;
    label->setEnabled(counting);
    if (shadow) shadow->setEnabled(counting);
    if (!counting) return;
    // The zero gets a share too, hence `from + 1`: 10.7 s over six numbers is about 1.78 s each,
    // so 4 s in, two steps have passed and 3 shows. A `from` of -1 would divide by zero, which
    // `counting` has ruled out.
    const float step = length / static_cast<float>(from + 1);
    const int shown = from - static_cast<int>(std::floor(elapsed / step));
    label->text = std::to_string(std::max(shown, 0));
    if (shadow) shadow->text = label->text;
}

}  // namespace kelvane
