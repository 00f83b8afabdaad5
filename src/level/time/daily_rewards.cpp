/*
 * Compares the present day with the stored quit time at creation, and continues, restarts or keeps
 * the streak accordingly. The result is saved before the panel is shown. Pausing and quitting
 * store the time from which a later creation counts.
 */
#include "level/time/daily_rewards.h"

#include "level/progress/stored_value.h"
#include "level/time/time_away.h"

namespace level {
namespace {

/// The next day keeps a streak going. A leap day may be skipped.
bool keepsStreak(const DateTime& exit, const DateTime& entry) {
    const int days = entry.daysSince(exit);
    // From 28 February to 1 March is two days only in a leap year; in other years the first test
    // covers it.
    return days == 1 || (days == 2 && exit.month == 2 && exit.day == 28 && entry.day == 1);
}

}  // namespace

void DailyRewards::describe(Type<DailyRewards>& type) {
    type.order(-2);  // Before `RacunanjeVremena` gives a first start its quit time.
}

void DailyRewards::onCreate() {
    const DateTime entry = now();
    const std::optional<DateTime> exit = storedQuitTime();
    LevelReward = exit ? storedInt("LevelReward", 0, kDays, 0) : 0;

    // A second start on the same day, or a clock set back, gives no reward and leaves the streak
    // as it is.
    const bool due = exit && entry.daysSince(*exit) > 0;
    // Day 5 leads to 6, and day 6 to 6 % 6 + 1 = 1, so the streak goes round. A broken one
    // restarts at 1.
    if (due) LevelReward = keepsStreak(*exit, entry) ? LevelReward % kDays + 1 : 1;
    prefs().setInt("LevelReward", LevelReward);
    prefs().save();
    logDebug("The streak stands at day {}, and a reward is {}", LevelReward, due ? "due" : "not due");
    if (!due) return;

    find("DailyReward").get<ClipPlayer>().play("DailyDolazak");
    PrikaziDailyReward(LevelReward);
}

void DailyRewards::onPause() {
    storeQuitTime();
}

void DailyRewards::PrikaziDailyReward(int day) {
    logDebug("Trenutni dan nagrade je: {}", day);
    find("SpotLight").get<ClipPlayer>().play(fmt::format("DailyReward{}", day));
    const Object& tab = find(day < kDays ? fmt::format("Day {}", day) : "Day 6 - Magic Box").child(0);
    tab.get<Animator>().play("CollectDailyRewardTab");
    tab.child("DailyRewardParticlesIdle").get<Particles>().play();
}

}  // namespace level
