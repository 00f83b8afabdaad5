/*
 * Keeps the moment of leaving in the preferences and turns the distance from it to the present
 * into seconds and a text. Both results are static, so other behaviours can read them once
 * `measure` has run.
 */
#include "level/time/time_away.h"

#include <climits>

#include "level/progress/stored_value.h"
#include "level/time/daily_rewards.h"

namespace level {

std::optional<DateTime> storedQuitTime() {
    const std::optional<std::string> text = storedText("VremeQuit");
    if (!text) return std::nullopt;
    const std::optional<DateTime> time = DateTime::parse(*text);
    if (!time) {
        // An unreadable time is also removed, so the next read finds none and a new one can be
        // stored.
        setAside("VremeQuit");
        prefs().remove("VremeQuit");
    }
    return time;
}

void storeQuitTime() {
    prefs().setText("VremeQuit", now().toString());
    prefs().save();
}

std::string clockText(int seconds) {
    // 3725 gives "01:02:05". The hours do not wrap at 24.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void RacunanjeVremena::describe(Type<RacunanjeVremena>& type) {
    type.order(-1);  // Before the timed chest, which reads the result.
}

void RacunanjeVremena::onCreate() {
    if (!storedQuitTime()) {
        prefs().setInt("ProveriVreme", 0);
        storeQuitTime();
    }
    measure();
}

void RacunanjeVremena::onPause() {
    prefs().setInt("ProveriVreme", 1);  // "Check the time" on coming back.
    storeQuitTime();
}

void RacunanjeVremena::onResume() {
    if (prefs().getInt("ProveriVreme") != 1) return logDebug("Proveri vreme je 0");
    measure();
}

void RacunanjeVremena::measure() {
    const DateTime present = now();
    // The clamp works on 64 bits before the cast, so a very long absence stops at `INT_MAX`
    // instead of overflowing.
    const int away =
        static_cast<int>(std::clamp<int64_t>(present.secondsSince(storedQuitTime().value_or(present)), 0, INT_MAX));
    UkupnoSekundi = away;
    Vreme = clockText(away % DailyRewards::OneDayTime);
    // 90061 seconds become "1.01:01:01".
    if (const int days = away / DailyRewards::OneDayTime; days > 0) Vreme = fmt::format("{}.{}", days, Vreme);
}

}  // namespace level
