#pragma once

#include "level/common.h"

namespace level {

/// Keeps the date that a web service tells, which the player cannot set.
class TimeManager : public Behaviour {
public:
    /// While there is no answer.
    static constexpr DateTime kUnknownDate{42, 1, 1, 1, 1, 1};

    static inline DateTime currentDate = kUnknownDate;

    /// Asks anew. No answer within five seconds is a failure.
    void GetCurrentTime();

    /// Notes the first date that was ever known.
    static void CheckForDailyReward();

private:
    void onCreate() override;
    void onPause() override;
    void onResume() override { GetCurrentTime(); }

    // Whichever of these two ends first stops the other.
    Routine WaitWWW(WebRequest request);
    Routine Wait5(WebRequest request);

    /// False when the request has not brought a date.
    bool takeDate(const WebRequest& request);
    Routine CountTime();
};

}  // namespace level
