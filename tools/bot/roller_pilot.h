#pragma once

#include <vector>

#include "platform/platform.h"

/// A player for the rolling hero's courses. It follows the course's "Path" through the on-screen stick, and strikes the
/// robots that stand on the road ahead with a hop and a homing attack through "Jump", steering round the others and
/// taking the rings and diamonds just ahead, as far as its skill attends to them.
namespace bot {

using namespace platform;

/// The road ahead of the hero, point by point, and how far along it the hero has come.
class RollerPath {
public:
    /// Starts at the point nearest `hero`, wherever that is on the road.
    RollerPath(std::vector<Vec3> points, Vec3 hero);

    /// Moves on to the point nearest `hero` among the next few, so that the way through a loop is never skipped.
    void follow(Vec3 hero);

    /// The first point at least `distance` beyond the one reached.
    Vec3 ahead(float distance) const;

    size_t reached() const { return reached_; }
    bool atEnd() const { return reached_ + 1 >= points_.size(); }

private:
    std::vector<Vec3> points_;
    size_t reached_ = 0;
};

/// True while a rolling hero plays in the scene.
bool rollerInPlay();

/// Plays the rolling hero's stage or level until its goal takes it on or `seconds` pass. Returns true when it got
/// there; counts the deaths.
bool playRoller(float seconds, int& deaths, float& playSeconds);

}  // namespace bot
