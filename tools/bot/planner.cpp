// A search through time. Every way tries every gesture, and of the ways that then look alike only the best goes on.

#include "bot/planner.h"

#include <algorithm>
#include <unordered_map>

namespace bot {
namespace {

using Mode = RunnerModel::Mode;

// Ways look alike when they fall into the same cell of this size.
constexpr float kCellWidth = 4;
constexpr float kCellHeight = 1;
constexpr float kCellSpeed = 8;

constexpr float kNearby = 5;  // Further than a gesture takes the hero, plus its width and its berth.

struct Way {
    RunnerModel runner;
    Gesture first = Gesture::Up;
};

/// The fixed steps that fall into each of the next frames.
class StepClock {
public:
    int stepsInNextFrame() {
        unstepped_ += kFrameTime;
        if (unstepped_ < kFixedStep - 1e-5f) return 0;
        unstepped_ -= kFixedStep;
        return 1;
    }

private:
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

std::vector<const Thing*> thingsNear(const Course& course, const std::vector<Way>& ways, int step) {
    const auto [last, first] = std::ranges::minmax(ways, {}, [](const Way& way) { return way.runner.feet.x; });
    std::vector<const Thing*> near;
    for (const Thing& thing : course.things) {
        const Shape shape = thing.at(step);
        const float reach = shape.half.x + shape.radius + kNearby;
        if (shape.center.x + reach > last.runner.feet.x && shape.center.x - reach < first.runner.feet.x) {
            near.push_back(&thing);
        }
    }
    return near;
}

}  // namespace

Gesture chooseGesture(const MonkeyController2D& hero) {
    const Course course(hero);
    StepClock clock;
    std::vector<Way> ways{{RunnerModel(hero)}};
    std::vector<Way> next;
    std::unordered_map<uint64_t, size_t> cells;

    for (int step = 0; step < kStepsAhead;) {
        std::array<int, kFramesPerGesture> stepsInFrame{};
        for (int& steps : stepsInFrame) steps = clock.stepsInNextFrame();
        const std::vector<const Thing*> near = thingsNear(course, ways, step);

        for (const Way& from : ways) {
            for (const Gesture gesture : {Gesture::Up, Gesture::Down, Gesture::Swipe}) {
                if (!makesSense(from.runner, gesture)) continue;
                Way way = from;
                if (step == 0) way.first = gesture;
                int now = step;
                for (const int steps : stepsInFrame) {
                    if (way.runner.mode == Mode::Dead) break;
                    if (steps > 0) way.runner.move(course, near, ++now);
                    way.runner.feel(gesture);
                }
                const auto [cell, isNew] =
                    cells.try_emplace(way.runner.mode == Mode::Dead ? 0 : cellOf(way.runner), next.size());
                if (isNew) {
                    next.push_back(way);
                } else if (way.runner.score > next[cell->second].runner.score) {
                    next[cell->second] = way;
                }
            }
        }
        for (const int steps : stepsInFrame) step += steps;
        ways.swap(next);
        next.clear();
        cells.clear();
    }
    return std::ranges::max(ways, {}, [](const Way& way) { return way.runner.score; }).first;
}

}  // namespace bot
