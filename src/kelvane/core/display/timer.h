#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// The stage clock. It is held, its values frozen, until the hero may move (or `start` is set), then counts game
/// time from its last reset. The values are shared so that every display reads the same time.
class Timer : public Behaviour {
public:
    static void describe(Type<Timer>& type);

    bool resetOnStart = false;  ///< A reset is due because the clock was held.
    bool startTimer = false;    ///< The clock may run.
    bool resetTimer = false;    ///< Asks for a reset.

    static inline bool start = false;  ///< Runs the clock even while it is held.
    static inline bool reset = false;  ///< Asks for a reset every frame while set.
    static inline float startTime = 0;
    static inline float displayTimer = 0;  ///< Seconds since `startTime`.
    static inline float minutes = 0, seconds = 0, fraction = 0, seconds3Digits = 0;
    static inline int minutesRound = 0, secondsRound = 0, fractionRound = 0, secondsRound3Digits = 0;

    /// Fills the shared values for that many seconds since the last reset.
    static void show(float elapsed);

private:
    void onCreate() override;
    void onUpdate() override;
    Routine resetLater();
};

}  // namespace kelvane
