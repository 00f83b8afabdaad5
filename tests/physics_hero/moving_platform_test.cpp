#include <gmock/gmock.h>

#include <fmt/format.h>

#include "hero_stage.h"
#include "physics_hero/interaction/objects_interaction.h"
#include "physics_hero/objects/moving_platform_control.h"

using namespace platform;
using namespace roller;

namespace {

/// A deck of 4 by 4, its top level with the floor, at x = 5, swinging `distance` along `axis` ("X" or "Z").
std::string platformAt(std::string_view axis, float distance) {
    return fmt::format(R"(
        <object name="Platform" tag="MovingPlatform" position="5 0 0">
          <Body3D kinematic="true"/><BoxCollider size="4 1 4" center="0 0.5 0" isTrigger="true"/>
          <MovingPlatformControl Horizontal{0}Distance="{1}" Horizontal{0}Speed="2"/>
          <object name="Deck" position="0 -0.25 0"><BoxCollider size="4 0.5 4"/></object>
        </object>)",
                       axis, distance);
}

MovingPlatformControl& platformControl() {
    return find("Platform").get<MovingPlatformControl>();
}

Objects_Interaction& interaction() {
    return HeroStage::hero().get<Objects_Interaction>();
}

TEST(MovingPlatforms, TheFirstStepCarriesNothingAndThenTheHeroRidesAlong) {
    HeroStage stage(platformAt("X", 3), {5, 0.5f, 0});
    stage.frames(1);
    // Left from nowhere, the first step's motion would throw the hero back by the platform's whole position.
    EXPECT_EQ(platformControl().TranslateVector, Vec3(0));
    EXPECT_NEAR(HeroStage::hero().position().x, 5, 0.2f);
    float furthest = 0;
    for (int frame = 0; frame < 45; ++frame) {  // Out to its furthest, 3 along.
        stage.frames();
        const float offset = HeroStage::hero().position().x - find("Platform").position().x;
        furthest = std::max(furthest, std::abs(offset));
        if (frame > 0) {
            ASSERT_TRUE(interaction().Platform) << frame;  // Held from the first staying contact on.
        }
    }
    EXPECT_LT(furthest, 0.3f);
    EXPECT_GT(std::abs(find("Platform").position().x - 5), 2.5f);  // It did move.
}

TEST(MovingPlatforms, AHeroThatRollsOffOntoTheFloorIsLetGo) {
    HeroStage stage(platformAt("Z", 3), {5, 0.5f, 0});
    stage.frames(10);
    ASSERT_TRUE(interaction().Platform);
    HeroStage::key(Key::Up, true);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::hero().position().x > 9; }, 240));
    HeroStage::key(Key::Up, false);
    ASSERT_TRUE(HeroStage::motor().Grounded);  // Still on the ground, so only the contact's end lets it go.
    stage.frames(60);
    EXPECT_FALSE(interaction().Platform);
    const float z = HeroStage::hero().position().z;
    stage.frames(60);
    EXPECT_NEAR(HeroStage::hero().position().z, z, 0.2f);
}

}  // namespace
