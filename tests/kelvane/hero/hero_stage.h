#pragma once

#include <gmock/gmock.h>

#include "kelvane/core/hero/lost_ring.h"
#include "kelvane/core/hero/zandor.h"
#include "support/test_game.h"

namespace kelvane {

/// Gravity as on a course; a wide floor; the hero standing at the origin, feet on the floor, facing +z with the
/// camera behind it; and an inactive holder of the lost-ring template.
constexpr std::string_view kHeroStage = R"(
    <object><Physics3DSettings gravity="0 -35 0"/></object>
    <object name="Main Camera" tag="MainCamera" position="0 3 -8"><Camera/></object>
    <object name="Floor" position="0 -0.5 0"><BoxCollider size="400 1 400"/></object>
    <object name="Player" tag="Player" layer="Hero">
      <Body3D mass="12" freezeRotation="all"/>
      <CapsuleCollider radius="0.35" height="1" center="0 0.5 0" material="Skin, 0, 0"/>
      <Zandor playerCenter="Center"/>
      <LostRing ringLost="/Templates/Lost Ring" ringSpreadForce="10"/>
      <object name="Center" position="0 0.5 0"/>
    </object>
    <object name="Templates" active="false">
      <object name="Lost Ring" layer="IgnoreRaycast"><Body3D/><SphereCollider radius="0.2"/></object>
    </object>)";

/// The hero's stage, stepped without drawing, with the named buttons fed as a finger would.
class HeroStage {
public:
    /// Without `floor` the stage has only the ground that `extra` brings.
    explicit HeroStage(std::string_view extra = "", platform::Registry registry = {}, bool floor = true)
        : game(withHero(registry)) {
        std::string objects(kHeroStage);
        if (!floor)
            objects.erase(objects.find("<object name=\"Floor\""),
                          objects.find("<object name=\"Player\"") - objects.find("<object name=\"Floor\""));
        game.load(objects + std::string(extra));
        game.frames();
    }

    Zandor& hero() const { return find("Player").get<Zandor>(); }
    std::string state() const { return hero().stateMachine.currentStateName(); }

    /// Puts the hero into that state, as a stage object would hand it over.
    void enter(std::string_view name) {
        if (state() != name) hero().stateMachine.ChangeState(hero().state(name));
    }
    void place(Vec3 position, Vec3 velocity = Vec3(0)) {
        hero().object().setPosition(position);
        hero().rigidbody->velocity = velocity;
    }

    void hold(Control button) { controls().feed(button, 1, true); }
    void letGo(Control button) { controls().feed(button, 1, false); }

    /// Frames until the state changes, at most `limit`; the state then.
    std::string nextState(int limit) {
        const std::string before = state();
        for (int frame = 0; frame < limit && state() == before; ++frame) game.frames();
        return state();
    }

    TestGame game;

private:
    static platform::Registry withHero(platform::Registry registry) {
        if (!registry.find("Zandor")) registry.add<Zandor, LostRing>();
        return registry;
    }
};

}  // namespace kelvane
