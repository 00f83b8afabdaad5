#pragma once

#include "frontend/menus/common.h"
#include "level/time/daily_rewards.h"

namespace menus {

/// The last day of the daily reward's cycle; the days before it pay coins.
inline constexpr int kMysteryBoxDay = DailyRewards::kDays;

/// A day's card on the daily reward's panel. Its first child holds all that is seen.
inline Object& dayCard(const Object& panel, int day) {
    return panel.child(day == kMysteryBoxDay ? "Day 6 - Magic Box" : fmt::format("Day {}", day));
}

}  // namespace menus
