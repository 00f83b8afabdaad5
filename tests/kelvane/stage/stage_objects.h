#pragma once

#include "app/behaviours.h"
#include "kelvane/hero/hero_stage.h"

namespace kelvane {

/// The hero's stage with stage objects of the game's own registry, placed from their prefabs.
class ObjectStage : public HeroStage {
public:
    explicit ObjectStage(std::string_view objects) : HeroStage(objects, app::behaviours()) {}

    Body3D& body() const { return *hero().rigidbody; }
    Object& heroObject() const { return hero().object(); }

    /// Frames until the hero's state is `name`, at most `limit`; whether it got there.
    bool until(std::string_view name, int limit) {
        for (int frame = 0; frame < limit && state() != name; ++frame) game.frames();
        return state() == name;
    }

    /// The body, its parent and the game's time as they are when nothing holds the hero.
    void expectFree() const {
        EXPECT_FALSE(body().kinematic());
        EXPECT_TRUE(body().useGravity);
        EXPECT_FALSE(heroObject().parent());
        EXPECT_EQ(timeScale(), 1);
    }
};

}  // namespace kelvane
