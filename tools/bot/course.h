#pragma once

#include <vector>

#include "runner/hero/monkey_controller.h"

namespace bot {

using namespace runner;

inline constexpr int kStepsAhead = 100;  ///< Fixed steps that the bot thinks ahead.
inline constexpr float kGravity = 80;

/// A box with rounded corners, which makes circles and capsules too.
struct Shape {
    Vec2 center{0};
    Vec2 half{0};
    float radius = 0;

    /// To the hero's capsule with its feet there; negative when they overlap.
    float gapTo(Vec2 feet) const;
};

/// Something along the track that matters when it is touched.
struct Thing {
    enum class Kind { Head, Prize, Vine, Danger };  ///< In the order in which touches count.

    Kind kind = Kind::Prize;
    Shape shape;
    float worth = 0;
    int group = 0;           ///< An enemy's head, body and weapon share one, and are gone together.
    std::vector<Vec2> path;  ///< Its offset at each step from now; empty for what stays put.
    Vec2 anchor{0};          ///< Of a vine.

    Shape at(int step) const;
};

/// What the bot sees of the track around the hero, and how it expects the enemies to move.
class Course {
public:
    static constexpr int kMostGroups = 128;

    explicit Course(const MonkeyController2D& hero);

    float groundAt(float x) const;

    /// The ground, or the highest platform or top of a wall that is not above `feet`.
    float floorUnder(Vec2 feet) const;

    std::vector<Thing> things;  ///< By kind.
    std::vector<Bounds> platforms;
    std::vector<Bounds> walls;

private:
    void addGround(const std::vector<Vec2>& points);
    void assumeGroundGoesOn();
    void addEnemy(const Object& logic, const MonkeyController2D& hero);
    void addItem(const Collider2D& collider);

    float left_ = 0;
    std::vector<float> heights_;
    int groups_ = 0;
};

}  // namespace bot
