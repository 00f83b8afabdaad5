#pragma once

#include "level/common.h"

namespace level {

/// Decides, when the main menu opens, which day of the player's streak is due, and shows its panel. The menu pays.
class DailyRewards : public Behaviour {
public:
    static constexpr int kDays = 6;
    static constexpr int OneDayTime = 86400;  ///< Seconds.

    static void describe(Type<DailyRewards>& type);

    static inline std::array<int, kDays> DailyRewardAmount{100, 200, 300, 400, 500, 600};  ///< Coins.
    static inline int LevelReward = 0;  ///< The streak's day, from 1; 0 before the first reward.

    /// "Show the daily reward": lights that day up.
    void PrikaziDailyReward(int day);

private:
    void onCreate() override;
    void onPause() override;
    void onResume() override { logDebug("Usao nazad u aplikaciju iz Pause"); }
    void onQuit() override { onPause(); }
};

}  // namespace level
