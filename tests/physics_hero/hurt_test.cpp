/*
 * Puts the hero on spikes, in a pit or off the floor's edge and follows its hurt state over the
 * frames until it recovers or dies. On spikes the ring count decides between a hurt with scattered
 * rings and death. That count is static and outlives a stage, so a test that needs rings sets it
 * before the first frame can bring a hit.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "hero_stage.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/interaction/objects_interaction.h"
#include "physics_hero/objects/moving_ring.h"

using namespace platform;
using namespace roller;

namespace {

/// Spikes of 3 by 3 where the hero starts.
constexpr std::string_view kSpikes =
    R"(<object name="Spikes" tag="Hazard" position="0 0.5 0"><BoxCollider size="3 1 3" isTrigger="true"/></object>)";

HurtControl& hurt() {
    return HeroStage::hero().get<HurtControl>();
}

int scattered() {
    return static_cast<int>(findAllTagged(MovingRing::kTag).size());
}

TEST(Hurt, AHitWithRingsScattersThirtyAtMostOnePerStepAndTheHeroLives) {
    // More than the cap of scattered rings, so the test can tell that all 45 are lost although
    // only part of them appear in the scene.
    Objects_Interaction::RingAmount = 45;
    HeroStage stage(kSpikes);
    ASSERT_TRUE(stage.framesUntil([] { return hurt().IsHurt; }, 5));
    EXPECT_EQ(HeroStage::actions().Action, kHurt);
    stage.frames(1);
    EXPECT_EQ(Objects_Interaction::RingAmount, 0);
    const int early = scattered();
    EXPECT_GE(early, 1);
    // At one ring per physics step only a few can be out so soon; a higher count would mean that
    // they all burst out together.
    EXPECT_LT(early, 5);
    stage.frames(40);
    EXPECT_EQ(scattered(), HurtControl::kMostRingsScattered);
    EXPECT_FALSE(hurt().isDead);
    EXPECT_FALSE(hurt().releasingRings);
}

TEST(Hurt, AHitWithoutRingsKillsAndTheHeroStaysDead) {
    HeroStage stage(kSpikes);
    ASSERT_TRUE(stage.framesUntil([] { return hurt().isDead; }, 5));
    EXPECT_EQ(scattered(), 0);
    stage.frames(90);  // More than 60 physics steps.
    EXPECT_GT(hurt().deadCounter, HurtControl::kStepsBeforeFailing);
    EXPECT_EQ(HeroStage::actions().Action, kHurt);
    EXPECT_FALSE(HeroStage::moveInput().enabled());
}

TEST(Hurt, StayingOnSpikesHurtsAgainOnlyOnceTheWindowHasClosed) {
    Objects_Interaction::RingAmount = 3;
    HeroStage stage(kSpikes);
    ASSERT_TRUE(stage.framesUntil([] { return hurt().IsHurt; }, 5));
    // The knock-back throws the hero up and back onto the spikes, which may hurt it only after the window.
    HeroStage::velocity() = Vec3(0);
    HeroStage::hero().setPosition({0, 0.5f, 0});
    int hurtFor = 0;
    // The bound of 300 frames ends the test even if the window never closes.
    while (hurt().IsHurt && hurtFor < 300) {
        EXPECT_FALSE(hurt().isDead) << hurtFor;
        // Putting the hero back in every frame keeps it on the spikes for the whole window. The
        // first hit took all three rings, so any further hit that got through would show as a
        // death.
        HeroStage::hero().setPosition({0, 0.5f, 0});
        stage.frames();
        ++hurtFor;
    }
    EXPECT_GE(hurtFor, hurt().InvencibilityTime - 2);
    HeroStage::hero().setPosition({0, 0.5f, 0});
    EXPECT_TRUE(stage.framesUntil([] { return hurt().isDead; }, 10));
}

TEST(Hurt, APitOrAFallBelowTheGroundKills) {
    const struct {
        std::string name;
        std::string objects;
        Vec3 start;
    } cases[] = {
        {"a pit",
         R"(<object name="Pit" tag="Pit" position="10 0.5 0"><BoxCollider size="2 2 2" isTrigger="true"/></object>)",
         {10, 0.5f, 0}},
        {"below the ground", "", {500, 3, 0}},  // Off the floor's edge.
    };
    for (const auto& c : cases) {
        isolated([&] {
            HeroStage stage(c.objects, c.start);
            // The pit is touched where the hero starts, but the other hero first has to fall from
            // y = 3, which the 120 frames leave time for.
            EXPECT_TRUE(stage.framesUntil([] { return hurt().isDead; }, 120)) << c.name;
        });
    }
}

TEST(Hurt, ScatteredRingsCanBeTakenBackOnlyAfterTheirWait) {
    Objects_Interaction::RingAmount = 1;
    HeroStage stage(kSpikes);
    ASSERT_TRUE(stage.framesUntil([] { return scattered() == 1; }, 10));
    // The reference serves only until the ring is taken back, because the ring then leaves the
    // scene; the last checks go by the tag instead.
    Object& ring = *findAllTagged(MovingRing::kTag).front();
    EXPECT_FALSE(ring.get<MovingRing>().colectable);
    ASSERT_TRUE(stage.framesUntil([&] { return ring.get<MovingRing>().colectable; }, 60));
    // Brought to the hero once it may be taken, it gives its ring back.
    ring.get<Body3D>().velocity = Vec3(0);
    ring.setPosition(HeroStage::hero().position());
    // The hit brought the count from 1 to 0, so a 1 can only come from the ring that was taken
    // back.
    EXPECT_TRUE(stage.framesUntil([] { return Objects_Interaction::RingAmount == 1; }, 10));
    EXPECT_EQ(scattered(), 0);
}

TEST(Hurt, TheDeadHeroAsksForTheFailScreenEveryStepButTheLevelIsLeftOnce) {
    HeroStage stage(fmt::format(R"({}<object name="Interface" prefab="level/interface"/>)", kSpikes));
    ASSERT_TRUE(stage.framesUntil([] { return hurt().isDead; }, 5));
    // Waiting 20 counts past the threshold lets the request repeat many times, so a second showing
    // would have had time to reach the log.
    ASSERT_TRUE(stage.framesUntil([] { return hurt().deadCounter > HurtControl::kStepsBeforeFailing + 20; }, 200));
    const auto adverts = std::ranges::count_if(
        stage.log(), [](const std::string& line) { return line.find("Showing Ad") != std::string::npos; });
    EXPECT_EQ(adverts, 1);  // One door routine, however often it was asked.
}

}  // namespace
