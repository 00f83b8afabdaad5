/*
 * Runs stage objects against a hero who is far, near, absent or switched off, and reads the
 * outcome from the object list, the error log or the music source. The hero enters and leaves by
 * having its position set, after which frames or seconds must pass. The last test leaves the hero
 * aside and follows PlayerSpherePhysics as it rises out of a block.
 */
#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/legacy/player_physics.h"
#include "physics_hero/objects/music_changer_script.h"
#include "physics_hero/objects/ring_spawner_eternal.h"

using namespace platform;
using namespace roller;

namespace {

// Adds 1 for an object that is active and has both the name and the tag Ring; a ring switched off
// does not count.
int ringsOut() {
    int count = 0;
    for (const Object* object : allObjects())
        count += object->active() && object->name() == "Ring" && object->tag() == "Ring";
    return count;
}

TEST(RingSpawner, BringsARingOnlyAWhileAfterTheHeroComesNearAndAgainOnceItIsTaken) {
    HeroStage stage(R"(<object name="Spawner" prefab="roller/ring_spawner" position="60 1 0" reach="20" wait="1"/>)");
    stage.wait(3);
    EXPECT_EQ(ringsOut(), 0) << "the hero is far away";
    // 10 from the spawner, within its reach of 20; the start was 60 away. The wait of 1 is then
    // checked at 0.5 and at 0.5 + 0.7 = 1.2.
    HeroStage::hero().setPosition({50, 0.5f, 0});
    stage.wait(0.5f);
    EXPECT_EQ(ringsOut(), 0) << "not before the wait";
    stage.wait(0.7f);
    ASSERT_EQ(ringsOut(), 1);
    stage.wait(2);
    EXPECT_EQ(ringsOut(), 1) << "one at a time";

    HeroStage::hero().setPosition({60, 1, 0});  // Takes it.
    stage.frames(3);
    EXPECT_EQ(ringsOut(), 0);
    // Back within reach but off the spawn point, so the next ring is not taken as it appears.
    HeroStage::hero().setPosition({50, 0.5f, 0});
    stage.wait(1.3f);
    EXPECT_EQ(ringsOut(), 1);
}

TEST(StageObjects, PlayOnWithoutAHeroAndAfterAWinHasTakenHimAway) {
    // Robots, a spawner of each kind, a turret and a ring spawner, all near the start.
    constexpr std::string_view kObjects = R"(
        <object name="Robot" prefab="roller/enemy" position="6 0 3"/>
        <object name="Robot Spawner" prefab="roller/enemy_spawner" position="10 0 -3"/>
        <object name="One Robot Spawner" prefab="roller/enemy_spawner_once" position="14 0 3"/>
        <object name="Turret" prefab="roller/turret" position="12 0 -5"/>
        <object name="Ring Spawner" prefab="roller/ring_spawner" position="8 1 0" reach="40" wait="0.5"/>)";
    for (const bool withHero : {false, true}) {
        isolated([&] {
            if (!withHero) {
                WholeGame game;
                game.load(
                    fmt::format(R"(<object name="Floor" position="0 -0.5 0"><BoxCollider size="400 1 400"/></object>
                                         <object name="Camera" tag="MainCamera" position="-8 3 0" rotation="10 90 0">
                                           <Camera orthographic="false"/>
                                         </object>{})",
                                kObjects));
                game.wait(3);
                EXPECT_TRUE(game.takeErrors().empty());
                return;
            }
            HeroStage stage(kObjects);
            // Lets the objects get to work with the hero first, for three times the ring spawner's
            // wait of 0.5.
            stage.wait(1.5f);
            HeroStage::hero().setActive(false);  // As the win popup does.
            stage.wait(3);
            EXPECT_TRUE(stage.takeErrors().empty());
        });
    }
}

TEST(MusicZone, SwapsTheTuneAtEachEntryUnlessItIsOneTime) {
    for (const bool once : {false, true}) {
        isolated([&] {
            HeroStage stage(fmt::format(R"(
                <object name="Music"><AudioSource clip="roller/music/stage" loop="true"/></object>
                <object name="Zone" prefab="roller/music_zone" position="20 1 0" size="4 4 4" once="{}"/>)",
                                        once));
            const AudioSource& music = find("Music").get<AudioSource>();
            // A repeating zone trades tunes: its own on the first entry, the stage's again on the
            // second. With once, the second entry leaves the zone's tune playing.
            const std::vector<std::string> expected =
                once ? std::vector<std::string>{"roller/music/zone", "roller/music/zone"}
                     : std::vector<std::string>{"roller/music/zone", "roller/music/stage"};
            for (const std::string& tune : expected) {
                HeroStage::hero().setPosition({20, 1, 0});
                stage.frames(2);
                EXPECT_EQ(music.clip(), tune) << once;
                // Outside the zone, which spans 18 to 22 along x, so that the next pass enters
                // anew.
                HeroStage::hero().setPosition({0, 0.5f, 0});
                stage.frames(2);
            }
        });
    }
}

TEST(SensorMotor, ClimbsOutOfWhatItIsBuriedInAFewUnitsAStepAndRestsOnTop) {
    HeroStage stage(R"(<object name="Block" position="0 5 0"><BoxCollider size="4 10 4"/></object>
                       <object name="Old" position="0 1 0"><PlayerSpherePhysics SensorsRadius="0.3"/></object>)",
                    {50, 0.5f, 0});
    stage.frames();
    const PlayerSpherePhysics& old = find("Old").get<PlayerSpherePhysics>();
    EXPECT_LE(find("Old").position().y, 1 + 2 * PlayerSpherePhysics::kMostPushOuts * PlayerSpherePhysics::kPushOut);
    stage.frames(10);
    // The block's top is at 5 + 10 / 2 = 10, and the sphere of radius 0.3 rests on it at 10.3, up
    // from 1.
    EXPECT_NEAR(find("Old").position().y, 10.3f, 0.01f);
    EXPECT_TRUE(old.Grounded);
}

}  // namespace
