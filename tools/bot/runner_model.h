#pragma once

#include <bitset>
#include <span>

#include "bot/course.h"

namespace bot {

/// What the finger does.
enum class Gesture : uint8_t { Up, Down, Swipe };

/// A thing where it will be at one step.
struct Sighting {
    Sighting(const Thing& seen, int step);

    const Thing* thing;
    Shape shape;
    Vec2 reach;  ///< It is nothing to a hero whose middle is further from its own than this, along either axis.
};

/// The hero as the bot imagines it: near enough to the real one for two seconds, and cheap to copy.
struct RunnerModel {
    enum class Mode : uint8_t { Running, Airborne, OnWall, BetweenWalls, OnVine, Dead };

    explicit RunnerModel(const MonkeyController2D& real);

    /// The hero's reaction to the finger, once a frame.
    void feel(Gesture gesture);

    /// One fixed step, the `step`th from now.
    void move(const Course& course, std::span<const Sighting> near, int step);

    const MonkeyController2D* hero;
    Vec2 feet{0};
    Vec2 velocity{0};
    Mode mode = Mode::Running;
    Gesture finger = Gesture::Up;
    bool rising = false;  ///< A running jump is held.
    bool gliding = false;
    bool slamming = false;
    float gain = 0;  ///< What the held jump adds to the speed in the next step.
    int stepsOnVine = 0;
    Vec2 vineEnd{0};

    float score = 0;
    std::bitset<Course::kMostGroups> gone;

private:
    void accelerate();
    void meetWalls(const Course& course, float fromX);
    void meetFloor(const Course& course, Vec2 from);
    void touch(const Thing& thing, float gap, int step);
};

}  // namespace bot
