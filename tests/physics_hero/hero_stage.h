#pragma once

#include <string>
#include <string_view>

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/input/player_move_input.h"
#include "physics_hero/motor/player_motor.h"
#include "support/whole_game.h"

/// The real hero template on a floor of 400 by 400 with its top at y = 0, a camera looking along +x from behind, and
/// the stick; `objects` adds more of the course. Nothing is drawn, and no frame has run.
class HeroStage : public WholeGame {
public:
    explicit HeroStage(std::string_view objects = {}, platform::Vec3 start = {0, 0.5f, 0},
                       std::string_view prefab = "roller/hero");

    static platform::Object& hero() { return platform::find("Rig/Hero"); }
    static roller::PlayerMotor& motor() { return hero().get<roller::PlayerMotor>(); }
    static roller::PlayerMoveInput& moveInput() { return hero().get<roller::PlayerMoveInput>(); }
    static roller::ActionManager& actions() { return hero().get<roller::ActionManager>(); }
    static platform::Body3D& body() { return hero().get<platform::Body3D>(); }
    static platform::Vec3& velocity() { return body().velocity; }

    /// Holds or lets go of a key, which steers the stick or holds a button.
    static void key(platform::Key key, bool down);

    /// Runs frames until `done` holds or `limit` frames have passed; tells whether it held.
    bool framesUntil(const std::function<bool()>& done, int limit);
};
