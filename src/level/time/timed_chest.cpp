/*
 * Runs the countdown of a chest and pays out when it is tapped. The countdown and the ready flag
 * are static; `catchUp` lowers the stored countdown by the time away, `onUpdate` counts it on, and
 * `setReady` switches the chest's look at the end. Collecting pays at once and restarts the
 * period, and the coin display follows by timers.
 */
#include "level/time/timed_chest.h"

#include "level/interface/picking.h"
#include "level/progress/progress_store.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"
#include "level/time/time_away.h"

namespace level {
namespace {

constexpr int kCoins = 100;

// Seconds.
constexpr float kCountDelay = 1.5f;
constexpr float kCountTime = 1.2f;

}  // namespace

void TimeReward::describe(Type<TimeReward>& type) {
    type.operation("PokupiNagradu", &TimeReward::PokupiNagradu);
}

void TimeReward::storeCountdown() {
    prefs().setFloat("VremeBrojaca", VremeBrojaca);
    prefs().save();
}

void TimeReward::onCreate() {
    Kovceg = find("Kovceg");
    VremeBrojaca = kPeriod;
    // The chest must have been found by now, as `setReady` uses it. The call also clears a flag
    // that an earlier scene may have left in the static field.
    setReady(false);
    catchUp();
}

void TimeReward::catchUp() {
    // With no countdown stored, the full period set in `onCreate` stands.
    if (!prefs().has("VremeBrojaca")) return;
    const float stored = prefs().getFloat("VremeBrojaca", kPeriod);
    const float left = stored <= kPeriod ? stored : kPeriod;  // Also for a value that is not a number.
    const auto away = static_cast<float>(RacunanjeVremena::UkupnoSekundi);
    // A stored 5000 with 2000 seconds away leaves 3000.
    VremeBrojaca = away >= kPeriod - 1 ? 0 : std::max(left - away, 0.0f);
    // The limit of 1 agrees with `onUpdate`, where a remainder below one second is cut to 0.
    if (VremeBrojaca < 1) setReady(true);
}

void TimeReward::onUpdate() {
    // The countdown rests while a reward waits, so the next period begins only on collecting.
    if (PokupiTimeNagradu) return;
    VremeBrojaca -= deltaTime();
    const int left = static_cast<int>(VremeBrojaca);
    if (left <= 0) return setReady(true);
    setText(Kovceg->child("Text/Collect"), clockText(left));
}

void TimeReward::setReady(bool ready) {
    PokupiTimeNagradu = ready;
    setTappable(*Kovceg, ready);
    for (const char* part : {"Text/Coin Number", "Text/Coin", "Novcici"}) Kovceg->child(part).setActive(ready);
    if (!ready) return;
    setText(Kovceg->child("Text/Collect"), LanguageManager::Collect, Fit::Shrink);
    Kovceg->get<Animator>().play("Kovceg Collect Animation");
}

void TimeReward::PokupiNagradu() {
    if (!PokupiTimeNagradu) return;
    VremeBrojaca = kPeriod;
    // Cleared before the payment, so a second tap returns at the check above.
    PokupiTimeNagradu = false;
    StagesParser::addMoney(kCoins);
    StagesParser::ServerUpdate = 1;
    // The money is already booked; only its display waits. Counting starts after 1.5 seconds and
    // the display leaves 1.2 seconds later, 2.7 after the tap.
    callLater(kCountDelay, &TimeReward::DelayZaOdbrojavanje);
    Kovceg->child("Text/Coin Number").setActive(false);
    Kovceg->child("Text/Coin").setActive(false);
}

void TimeReward::DelayZaOdbrojavanje() {
    startRoutine(StagesParser::moneyCounter(kCoins, find("CoinsReward/Coins Number").get<TextLabel>(), true));
    callLater(kCountTime, &TimeReward::SkloniCoinsReward);
}

void TimeReward::SkloniCoinsReward() {
    find("CoinsReward").get<ClipPlayer>().play("CoinsRewardOdlazak");
}

}  // namespace level
