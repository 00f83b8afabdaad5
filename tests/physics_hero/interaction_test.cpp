/*
 * Lays trigger boxes on the hero or in its way, runs a few frames and checks what the touch did to
 * the velocity, the counters and the touched objects. A box is told by its tag or, for diamonds
 * and bananas, by its name, and components inside it carry its settings. The counters are static,
 * so the table cases run isolated and their expected totals count from zero.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "hero_stage.h"
#include "level/manager/level_manager.h"
#include "level/progress/progress_store.h"
#include "physics_hero/actions/homing.h"
#include "physics_hero/interaction/objects_interaction.h"

using namespace platform;
using namespace roller;

namespace {

/// A trigger of 1 by 1 by 1 with `tag` and `inside`, by default where the hero starts, turned by `yaw` degrees.
std::string touching(std::string_view name, std::string_view tag, std::string_view inside, Vec3 at = {0, 0.5f, 0},
                     float yaw = 0) {
    // The yaw is the middle angle, about the upright axis: 90 turns an object's forward from +z to
    // +x, which is the way the locked pad throws.
    return fmt::format(R"(<object name="{}" tag="{}" position="{} {} {}" rotation="0 {} 0">
                            <BoxCollider size="1 1 1" isTrigger="true"/>{}</object>)",
                       name, tag, at.x, at.y, at.z, yaw, inside);
}

TEST(ObjectInteraction, SpringsBumpersAndPadsThrowTheHeroTheirOwnWay) {
    // In the bumper case the hero stands at x = 0 and the centre is at 0.5, so the offset of -0.5
    // times the force of 20 gives -10. An offset brought to length one would give -20, well
    // outside the tolerance. The locked pad also takes away the run across it: the 12 along z is
    // expected to be gone, while the pad without data leaves it.
    const struct {
        std::string name;
        std::string objects;
        Vec3 velocity;  ///< Before the touch.
        Vec3 expected;  ///< Within 1.5 upward and 4 across, which the motor slows without a stick.
        float height;   ///< Least height after the touch, or none when negative.
    } cases[] = {
        {"a spring replaces the velocity, from its first child",
         touching("Spring", "Spring", R"(<Spring_Proprieties SpringForce="30"/><object name="Top" position="0 2 0"/>)"),
         {10, 0, 0},
         {0, 30, 0},
         2},
        {"an additive spring keeps the run",
         touching("Spring", "Spring",
                  R"(<Spring_Proprieties SpringForce="30" IsAdditive="true"/><object name="Top" position="0 2 0"/>)"),
         {10, 0, 0},
         {10, 30, 0},
         2},
        {"a spring without a child or an animator throws from where the hero is, along its own up",
         touching("Spring", "Spring", R"(<Spring_Proprieties SpringForce="30"/>)", {0, 0.5f, 0}, 0),
         {10, 0, 0},
         {0, 30, 0},
         0.5f},
        {"a bumper throws along the whole offset from its centre",
         touching("Bumper", "Bumper", R"(<Spring_Proprieties SpringForce="20"/>)", {0.5f, 0.5f, 0}),
         {0, 0, 0},
         {-10, 0, 0},
         -1},
        {"a pad locked to its direction adds its speed along its forward",
         touching("Pad", "SpeedPad", R"(<SpeedPadData Speed="30" LockToDirection="true" AffectCamera="false"/>)",
                  {0, 0.5f, 0}, 90),
         {0, 0, 12},
         {30, 0, 0},
         -1},
        {"a pad without its data does nothing", touching("Pad", "SpeedPad", ""), {0, 0, 12}, {0, 0, 12}, -1},
    };
    for (const auto& c : cases) {
        isolated([&] {
            HeroStage stage(c.objects);
            // Set before the first frame, so the touch already meets this velocity and the
            // additive and replacing springs can be told apart.
            HeroStage::velocity() = c.velocity;
            stage.frames(2);
            const Vec3 v = HeroStage::velocity();
            EXPECT_NEAR(v.x, c.expected.x, 4) << c.name;
            EXPECT_NEAR(v.y, c.expected.y, 1.5f) << c.name;
            EXPECT_NEAR(v.z, c.expected.z, 4) << c.name;
            // Flight alone does not explain a height of 2: two frames of a sixtieth of a second at
            // a speed of 30 lift the hero by about 1, from 0.5 to 1.5. It must have been moved up
            // to the spring's child before the throw.
            if (c.height >= 0) {
                EXPECT_GE(HeroStage::hero().position().y, c.height) << c.name;
            }
        });
    }
}

TEST(ObjectInteraction, ASpringThatLocksControlHoldsTheStickForItsTime) {
    HeroStage stage(touching("Spring", "Spring", R"(<Spring_Proprieties SpringForce="20" LockControl="true"
                                                     LockTime="40"/><object name="Top" position="0 2 0"/>)"));
    stage.frames(2);
    EXPECT_TRUE(HeroStage::moveInput().LockInput);
    EXPECT_EQ(HeroStage::moveInput().LockedTime, 40);
    // The spring asks for a lock of the controls only, so the camera has to stay free.
    EXPECT_FALSE(HeroStage::moveInput().LockCam);
}

TEST(ObjectInteraction, RingsInOneFrameAddOneRingButEachCountsACoinAndPoints) {
    Objects_Interaction::RingAmount = 5;  // Rings held from an earlier stage stay.
    HeroStage stage(touching("Ring A", "Ring", "") + touching("Ring B", "Ring", ""));
    stage.frames(2);
    // Both rings lie on the hero and are touched together, so the count goes from 5 to 6, while
    // the coins go up by 2 and the points by 10 for each ring.
    EXPECT_EQ(Objects_Interaction::RingAmount, 6);
    EXPECT_EQ(level::Manage::coinsCollected, 2);
    EXPECT_EQ(level::Manage::points, 20);
    EXPECT_FALSE(tryFind("Ring A"));
    EXPECT_FALSE(tryFind("Ring B"));
}

// A name and a tag are judged separately, and their rewards add up: the blue diamond tagged as a
// ring scores 50 + 10 = 60 and gives a ring as well. Among the colours only one counts, even when
// the name holds two.
TEST(ObjectInteraction, PickupsCountByTheirNames) {
    const struct {
        std::string name;
        std::string tag;
        int points, rings, red, blue, green, bananas;
    } cases[] = {
        {"Red Diamond_collect", "Untagged", 50, 0, 1, 0, 0, 0},
        {"RedBlue Diamond_collect", "Untagged", 50, 0, 1, 0, 0, 0},  // Red comes first.
        {"Green Diamond_collect", "Untagged", 50, 0, 0, 0, 1, 0},
        {"Plain Diamond_collect", "Untagged", 50, 0, 0, 0, 0, 0},
        {"Blue Diamond_collect", "Ring", 60, 1, 0, 1, 0, 0},  // Both a ring and a diamond.
        {"Banana_collect", "Untagged", 200, 0, 0, 0, 0, 1},
        {"Banana_collect 2", "Untagged", 0, 0, 0, 0, 0, 0},  // Only that very name is a banana.
    };
    for (const auto& c : cases) {
        isolated([&] {
            HeroStage stage(touching(c.name, c.tag, ""));
            stage.frames(3);
            EXPECT_EQ(level::Manage::points, c.points) << c.name;
            EXPECT_EQ(Objects_Interaction::RingAmount, c.rings) << c.name;
            EXPECT_EQ(level::Manage::redDiamonds, c.red) << c.name;
            EXPECT_EQ(level::Manage::blueDiamonds, c.blue) << c.name;
            EXPECT_EQ(level::Manage::greenDiamonds, c.green) << c.name;
            EXPECT_EQ(level::StagesParser::currentBananas, c.bananas) << c.name;
            // The banana must reach the stored total as soon as it is taken, not only the count of
            // the running stage.
            EXPECT_EQ(prefs().getInt("TotalBananas"), c.bananas) << c.name;
            if (c.points > 0) {
                EXPECT_FALSE(tryFind(c.name)) << c.name;  // Taken away.
            }
        });
    }
}

TEST(ObjectInteraction, TheDistanceIsTheCamerasRunInWholeFoursFromTheStartLineOn) {
    HeroStage stage(touching("Start Line", "Goscreen", "", {0, 0.5f, 6}));
    stage.frames(2);
    Objects_Interaction& objects = HeroStage::hero().get<Objects_Interaction>();
    Object& camera = find("Rig/Main Camera");
    const float start = camera.position().x;
    camera.setX(start + 9);
    stage.frames(1);
    EXPECT_EQ(objects.distance, 0);  // Not measured before the start line.
    // The camera still stands 9 past its starting place when the hero touches the line. The runs
    // below are nevertheless measured from that starting place, not from where the camera was at
    // the touch.
    HeroStage::hero().setPosition({0, 0.5f, 6});
    stage.frames(2);
    ASSERT_TRUE(objects.measureDistance);
    // The run is divided by 4 and cut towards zero: 9 / 4 = 2.25 gives 2, -7 / 4 = -1.75 gives -1
    // and 3.9 / 4 gives 0. Rounding down would make the second one -2.
    for (const auto& [run, expected] : {std::pair{9.f, 2.f}, {-7.f, -1.f}, {3.9f, 0.f}}) {
        camera.setX(start + run);
        stage.frames(1);
        EXPECT_EQ(objects.distance, expected) << run;
    }
}

TEST(ObjectInteraction, RingsInLaterFramesEachAddOne) {
    HeroStage stage(touching("Ring A", "Ring", "") + touching("Ring B", "Ring", "", {4, 0.5f, 0}));
    stage.frames(2);
    EXPECT_EQ(Objects_Interaction::RingAmount, 1);
    // The second ring lies 4 away, out of reach at first, so the two touches fall in different
    // frames and both add to the count.
    HeroStage::hero().setPosition({4, 0.5f, 0});
    stage.frames(2);
    EXPECT_EQ(Objects_Interaction::RingAmount, 2);
    EXPECT_EQ(level::Manage::coinsCollected, 2);
}

TEST(ObjectInteraction, ACancellingVolumeBreaksOffAHomingStrikeOnly) {
    for (const int action : {kHoming, kRegular}) {
        isolated([&] {
            // The strike flies along +x at a target beyond the volume.
            HeroStage stage(
                touching("Cancel", "CancelHoming", "", {0, 6, 0}) + R"(<object name="Target" position="10 6 0"/>)",
                {-3, 6, 0});
            stage.frames(1);
            HeroStage::velocity() = {30, 0, 0};
            if (action == kHoming) {
                HeroStage::actions().ChangeAction(kHoming);
                Action02_Homing& homing = *HeroStage::actions().actionAs<Action02_Homing>(kHoming);
                homing.InitialEvents();
                // This object has no homing tag for the hero to find it by, so the target is
                // handed over directly once the strike has been started.
                homing.Target = find("Target");
            }
            stage.frames(10);
            // Both cases end in the regular action, so only the velocity tells whether the volume
            // acted. The strike loses its speed along x and is thrown upwards, while the plain
            // flight keeps more than 10 of its 30.
            EXPECT_EQ(HeroStage::actions().Action, kRegular) << action;
            if (action == kHoming) {
                EXPECT_NEAR(HeroStage::velocity().x, 0, 1) << action;
                EXPECT_GT(HeroStage::velocity().y, 10) << action;
                EXPECT_LT(HeroStage::hero().position().x, 3) << action;
            } else {
                EXPECT_GT(HeroStage::velocity().x, 10) << action;
            }
        });
    }
}

}  // namespace
