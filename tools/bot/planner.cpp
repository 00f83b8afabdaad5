// A search through time. Every way tries every gesture, and of the ways that then look alike only the best goes on.

#include "bot/planner.h"

#include <algorithm>

namespace bot {
namespace {

using Mode = RunnerModel::Mode;

// Ways look alike when they fall into the same cell of this size.
constexpr float kCellWidth = 4;
constexpr float kCellHeight = 1;
constexpr float kCellSpeed = 8;

constexpr float kStride = 2;  // Further than a gesture takes the hero.

constexpr size_t kGesturesFollowed = 5;
constexpr float kMostDrift = 0.25f;  // Of the hero from the plan.

struct Way {
    RunnerModel runner;
    std::array<Gesture, kGesturesFollowed> opening{};
};

/// The fixed steps that fall into each of the next frames.
class StepClock {
public:
    int step() const { return step_; }

    /// The step's number, counted from now; 0 for a frame without one.
    int stepInNextFrame() {
        unstepped_ += kFrameTime;
        if (unstepped_ < kFixedStep - 1e-5f) return 0;
        unstepped_ -= kFixedStep;
        return ++step_;
    }

private:
    int step_ = 0;
    float unstepped_ = fixedStepFraction() * kFixedStep;
};

uint64_t cellOf(const RunnerModel& runner) {
    const auto index = [](float value, float size) { return static_cast<int>(std::floor(value / size)) & 0xff; };
    uint64_t cell = 0;
    for (const int part : {index(runner.feet.x, kCellWidth), index(runner.feet.y, kCellHeight),
                           index(runner.velocity.y, kCellSpeed), static_cast<int>(runner.mode),
                           static_cast<int>(runner.finger), runner.rising + 2 * (runner.velocity.x < 0)}) {
        cell = cell << 8 | static_cast<uint64_t>(part);
    }
    return cell;
}

bool makesSense(const RunnerModel& runner, Gesture gesture) {
    switch (gesture) {
        case Gesture::Up:
            return true;
        case Gesture::Down:
            return runner.mode != Mode::OnVine && (runner.finger == Gesture::Up || runner.rising || runner.gliding) &&
                   !runner.slamming;
        case Gesture::Swipe:
            return runner.gliding && !runner.slamming && runner.hero->SlideNaDole;
    }
    return false;
}

/// One gesture's time: its frames, and what the hero can touch in them.
class Beat {
public:
    Beat(const Course& course, StepClock& clock) : course_(course) {
        for (int& step : stepInFrame_) step = clock.stepInNextFrame();
    }

    /// Leaves out what is far from this stretch of the track.
    void lookBetween(float left, float right) {
        for (size_t frame = 0; frame < stepInFrame_.size(); ++frame) {
            if (stepInFrame_[frame] == 0) continue;
            for (const Thing& thing : course_.things) {
                const Sighting seen(thing, stepInFrame_[frame]);
                const float reach = seen.reach.x + kStride;
                if (seen.shape.center.x + reach > left && seen.shape.center.x - reach < right) {
                    near_[frame].push_back(seen);
                }
            }
        }
    }

    void play(RunnerModel& runner, Gesture gesture) const {
        for (size_t frame = 0; frame < stepInFrame_.size() && runner.mode != Mode::Dead; ++frame) {
            if (stepInFrame_[frame] > 0) runner.move(course_, near_[frame], stepInFrame_[frame]);
            runner.feel(gesture);
        }
    }

private:
    const Course& course_;
    std::array<int, kFramesPerGesture> stepInFrame_{};
    std::array<std::vector<Sighting>, kFramesPerGesture> near_;
};

/// Holds the best way of each cell.
class Sieve {
public:
    void add(const Way& way) {
        const uint64_t cell = way.runner.mode == Mode::Dead ? 0 : cellOf(way.runner);
        size_t slot = cell * kScatter >> (64 - kSlotBits);
        while (slots_[slot] != 0 && cells_[slots_[slot] - 1] != cell) slot = (slot + 1) % slots_.size();
        if (slots_[slot] != 0) {
            Way& rival = ways_[slots_[slot] - 1];
            if (way.runner.score > rival.runner.score) rival = way;
        } else if (ways_.size() < slots_.size() / 2) {
            ways_.push_back(way);
            cells_.push_back(cell);
            slots_[slot] = static_cast<uint16_t>(ways_.size());
        }
    }

    void emptyInto(std::vector<Way>& ways) {
        ways.swap(ways_);
        ways_.clear();
        cells_.clear();
        slots_.fill(0);
    }

private:
    static constexpr int kSlotBits = 12;
    static constexpr uint64_t kScatter = 0x9e3779b97f4a7c15;

    std::array<uint16_t, 1 << kSlotBits> slots_{};  ///< An open hash table of places in `ways_`, from 1.
    std::vector<Way> ways_;
    std::vector<uint64_t> cells_;
};

bool isAsForeseen(const RunnerModel& real, const RunnerModel& foreseen) {
    return real.hero == foreseen.hero && real.mode == foreseen.mode && real.finger == foreseen.finger &&
           glm::distance(real.feet, foreseen.feet) < kMostDrift;
}

}  // namespace

Gesture Planner::nextGesture(const MonkeyController2D& hero) {
    if (steps_.empty() || !isAsForeseen(RunnerModel(hero), steps_.front().before)) plan(hero);
    const Gesture gesture = steps_.front().gesture;
    steps_.pop_front();
    return gesture;
}

void Planner::plan(const MonkeyController2D& hero) {
    const Course course(hero);
    std::vector<Way> ways{{RunnerModel(hero)}};
    std::vector<Beat> beats;
    Sieve sieve;

    for (StepClock clock; clock.step() < kStepsAhead;) {
        const auto [last, first] = std::ranges::minmax(ways, {}, [](const Way& way) { return way.runner.feet.x; });
        Beat& beat = beats.emplace_back(course, clock);
        beat.lookBetween(last.runner.feet.x, first.runner.feet.x);
        for (const Way& from : ways) {
            for (const Gesture gesture : {Gesture::Up, Gesture::Down, Gesture::Swipe}) {
                if (!makesSense(from.runner, gesture)) continue;
                Way way = from;
                if (beats.size() <= kGesturesFollowed) way.opening[beats.size() - 1] = gesture;
                beat.play(way.runner, gesture);
                sieve.add(way);
            }
        }
        sieve.emptyInto(ways);
    }

    const Way best = std::ranges::max(ways, {}, [](const Way& way) { return way.runner.score; });
    RunnerModel runner(hero);
    steps_.clear();
    for (size_t i = 0; i < kGesturesFollowed; ++i) {
        steps_.push_back({runner, best.opening[i]});
        beats[i].play(runner, best.opening[i]);
    }
}

}  // namespace bot
