#pragma once

#include <string>

#include "level/manager/level_manager.h"
#include "level/missions/mission_template.h"
#include "runner/hero/monkey_controller.h"
#include "support/whole_game.h"

/// Scene XML that places a prefab of runner/.
std::string placed(std::string_view name, std::string_view prefab, float x, float y = 0);

/// The real hero, already running from x = 0 on level ground that holds `objects`, all restored as by a placement.
class TestRun : public WholeGame {
public:
    explicit TestRun(std::string_view objects, const level::MissionTemplate& mission = {});

    static runner::MonkeyController2D& hero() { return *runner::MonkeyController2D::Instance(); }
    static bool heroIsDead() { return hero().state == runner::MonkeyController2D::State::wasted; }

    /// Goes on until the hero is past `x` or dead.
    static void runTo(float x);

    /// Holds the hero at that point, and gives the camera a second to follow.
    void holdHeroAt(platform::Vec2 point);

    /// Lets the hero fall straight down from that point.
    static void dropHeroFrom(platform::Vec2 point);
};
