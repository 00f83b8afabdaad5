/*
 * Moves the hero by hand into checkpoints and goal rings and checks what LevelProgressControl
 * makes of the contact. A checkpoint sets the resume position that ResetToCheckPoint later returns
 * to; a goal opens the complete scene. Ring count and shield are static, so they can still be read
 * after the stage has been replaced. The hero and the objects found in the stage cannot, unless
 * the rig was made persistent first.
 */
#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/interaction/monitors_interactions.h"
#include "physics_hero/interaction/objects_interaction.h"
#include "physics_hero/progress/check_point_data.h"
#include "physics_hero/progress/level_progress_control.h"
#include "physics_hero/screens/own_scenes.h"

using namespace platform;
using namespace roller;

namespace {

LevelProgressControl& progress() {
    return HeroStage::hero().get<LevelProgressControl>();
}

/// A checkpoint across the road 6 ahead of the hero, its resume point turned to face along +x.
constexpr std::string_view kCheckpoint = R"(<object name="Checkpoint" prefab="roller/checkpoint" position="6 0 0"/>)";

TEST(Checkpoint, LightsOnceAndAResetReturnsTheHeroThereWithoutRingsOrShield) {
    HeroStage stage(kCheckpoint);
    stage.frames(2);
    const Object& checkpoint = find("Checkpoint");
    const CheckPointData& data = checkpoint.get<CheckPointData>();
    EXPECT_EQ(progress().ResumePosition, Vec3(0, 0.5f, 0)) << "before any checkpoint, the start";
    EXPECT_FALSE(data.IsOn);

    // A jump straight into the trigger. The two frames that follow last longer than one physics
    // step, so the contact is noticed before the checks.
    HeroStage::hero().setPosition({6, 0.5f, 0});
    stage.frames(2);
    EXPECT_TRUE(data.IsOn);
    EXPECT_EQ(data.Renderer->sharedMaterial(), progress().LampDone);
    EXPECT_TRUE(checkpoint.get<AudioSource>().isPlaying());
    EXPECT_EQ(progress().CurrentCheckPoint.get(), &checkpoint);
    const Object& marker = checkpoint.child("Resume");
    EXPECT_EQ(progress().ResumePosition, marker.position());

    // Passing it again, from the other side, changes nothing.
    checkpoint.get<AudioSource>().stop();
    // Out of the trigger first: without leaving, the return to x = 6 would be no new entry.
    HeroStage::hero().setPosition({20, 0.5f, 0});
    stage.frames(2);
    HeroStage::hero().setPosition({6, 0.5f, 0});
    stage.frames(2);
    EXPECT_FALSE(checkpoint.get<AudioSource>().isPlaying());

    // Set beforehand, or the checks for 0 and false would pass without a reset.
    Objects_Interaction::RingAmount = 12;
    Monitors_Interactions::HasShield = true;
    HeroStage::hero().setPosition({40, 0.5f, 0});
    stage.frames();
    progress().ResetToCheckPoint();
    // Checked before another frame runs, so the match is exact and no fall or push blurs it.
    EXPECT_EQ(HeroStage::hero().position(), marker.position());
    EXPECT_EQ(Objects_Interaction::RingAmount, 0);
    EXPECT_FALSE(Monitors_Interactions::HasShield);
}

TEST(GoalRing, EndsTheStageWithTheCompleteScreenOnceAndTakesTheRingsAndShield) {
    HeroStage stage(R"(<object name="Goal" prefab="roller/goal_ring" position="4 0 0"/>)");
    stage.frames();
    Objects_Interaction::RingAmount = 30;
    Monitors_Interactions::HasShield = true;
    HeroStage::hero().setPosition({4, 0.5f, 0});
    stage.frames();
    EXPECT_EQ(scenes().currentName(), LevelProgressControl::kCompleteScene);
    EXPECT_EQ(Objects_Interaction::RingAmount, 0);
    EXPECT_FALSE(Monitors_Interactions::HasShield);
    EXPECT_FALSE(tryFind("Goal")) << "the stage and its hero are gone";
}

TEST(GoalRing, AHeroThatOutlivesTheStageFadesAndOpensTheStageSelectOnce) {
    HeroStage stage(R"(<object name="Goal" prefab="roller/goal_ring" position="4 0 0"/>)");
    stage.frames();
    // Keeps the hero across the scene change, so that its fade and the stage select that follows
    // can run.
    find("Rig").persist();
    HeroStage::hero().setPosition({4, 0.5f, 0});
    stage.frames();
    ASSERT_EQ(scenes().currentName(), LevelProgressControl::kCompleteScene);
    int stageSelects = 0;
    std::string last = scenes().currentName();
    for (int frame = 0; frame < 240; ++frame) {
        stage.frames();
        // Counts arrivals, not frames spent there: the name must differ from that of the frame
        // before.
        if (scenes().currentName() != last && scenes().currentName() == ownSceneName(kOwnStageSelect)) ++stageSelects;
        last = scenes().currentName();
    }
    EXPECT_EQ(stageSelects, 1);
    EXPECT_EQ(scenes().currentName(), ownSceneName(kOwnStageSelect));
    EXPECT_FALSE(HeroStage::hero().get<HurtControl>().enabled());
}

TEST(BareMarkers, ACheckpointAndAGoalWithoutTheirSoundsLampOrResumePointStillWork) {
    // Neither marker has an AudioSource, a lamp or a Resume child. The triggers reach from 5.5 to
    // 6.5 and from 11.5 to 12.5 along x, so the hero touches them one at a time.
    HeroStage stage(R"(<object name="Checkpoint" tag="Checkpoint" position="6 0.5 0">
                         <BoxCollider size="1 2 8" isTrigger="true"/><CheckPointData/>
                       </object>
                       <object name="Goal" tag="GoalRing" position="12 0.5 0"><BoxCollider size="1 2 8" isTrigger="true"/></object>)");
    stage.frames();
    HeroStage::hero().setPosition({6, 0.5f, 0});
    stage.frames(2);
    EXPECT_TRUE(find("Checkpoint").get<CheckPointData>().IsOn);
    EXPECT_EQ(progress().ResumePosition, Vec3(6, 0.5f, 0)) << "the checkpoint itself";
    HeroStage::hero().setPosition({12, 0.5f, 0});
    stage.frames();
    EXPECT_EQ(scenes().currentName(), LevelProgressControl::kCompleteScene);
}

}  // namespace
