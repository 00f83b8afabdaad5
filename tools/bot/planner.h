#pragma once

#include <deque>

#include "bot/runner_model.h"

namespace bot {

inline constexpr int kFramesPerGesture = 3;

/// Finds the best way through the next two seconds (alive, far, and past what scores), and follows its first few
/// gestures for as long as the hero does what was foreseen.
class Planner {
public:
    /// To be asked once for every gesture that the hero is given.
    Gesture nextGesture(const MonkeyController2D& hero);

private:
    struct Step {
        RunnerModel before;
        Gesture gesture;
    };

    void plan(const MonkeyController2D& hero);

    std::deque<Step> steps_;
};

}  // namespace bot
