/*
 * Checks the air timeline, the muffled sound, breathing bubbles and splashes. Most timings are
 * tested from both sides, with one look shortly before an event is due and one shortly after. The
 * timeline needs the game in its playing state and the hero's underwater flag, which these tests
 * set by hand, while the muffling follows the camera's own collider in the pool.
 */
#include "kelvane/stage/water/underwater_manager.h"
#include "kelvane/stage/water/water_body.h"
#include "stage_fixture.h"

namespace kelvane {
namespace {

// The air timeline beside a pool whose top lies at y 3, away from the hero. The tests that time the air say when the
// hero is under water themselves, as his own sensing would while he swims.
constexpr std::string_view kPool = R"(
    <object name="Alarm"><AudioSource/></object>
    <object name="Pool" tag="Underwater" position="30 1.5 0"><BoxCollider size="10 3 10" isTrigger="true"/></object>)";

// Adds the air timeline to the Manager object of the course's rig, with its clip names and audio
// source filled in by hand. The base constructor has loaded the scene by then, so both objects can
// be found.
struct PoolStage : CourseStage {
    PoolStage() : CourseStage(kPool) {
        UnderwaterManager& manager = find("Manager").add<UnderwaterManager>();
        manager.underwaterAlert1.name = "stage/water/air_warning";
        manager.underwaterAlert2.name = "stage/water/air_warning_urgent";
        manager.underwaterCountdown.name = "stage/water/countdown";
        manager.audioSource = find("Alarm").get<AudioSource>();
    }

    UnderwaterManager& air() const { return find("Manager").get<UnderwaterManager>(); }
    AudioSource& alarm() const { return find("Alarm").get<AudioSource>(); }
    // Read from the mixer itself, so the checks see the setting that was applied.
    float lowpass() const { return service<Mixer>().parameter("Lowpass"); }
};

TEST(Water, WarningsComeEveryTenSecondsUnderWaterThenTheCountdownAndNothingMore) {
    PoolStage stage;
    stage.hero().underwater = true;
    const struct {
        float at;
        int state;
        std::string_view clip;
    } heard[] = {{10.2f, 1, "stage/water/air_warning"},
                 {20.2f, 2, "stage/water/air_warning"},
                 {30.2f, 3, "stage/water/air_warning_urgent"},
                 {40.2f, 4, "stage/water/countdown"}};
    float elapsed = 0;
    for (const auto& warning : heard) {
        // Stops 0.2 s before each warning is due and then steps 0.4 s over it. For the second,
        // 20.2 - 0.4 - 10.2 is a wait of 9.6 s, which ends at 19.8.
        stage.game.wait(warning.at - 0.4f - elapsed);
        EXPECT_EQ(stage.air().underwaterAlertState, warning.state - 1) << warning.at;
        stage.game.wait(0.4f);
        elapsed = warning.at;
        EXPECT_EQ(stage.air().underwaterAlertState, warning.state) << warning.at;
        EXPECT_EQ(stage.alarm().clip(), warning.clip) << warning.at;
        EXPECT_TRUE(stage.alarm().isPlaying()) << warning.at;
    }
    const float timer = stage.air().underwaterTimer;
    stage.game.wait(30);
    EXPECT_EQ(stage.air().underwaterAlertState, 4);
    EXPECT_EQ(stage.air().underwaterTimer, timer) << "the timer stands still once the countdown has played";

    // A breath starts the count again, and cuts the sound short.
    find("Manager").send("UnderwaterReset");
    EXPECT_EQ(stage.air().underwaterAlertState, 0);
    EXPECT_FALSE(stage.alarm().isPlaying());
}

TEST(Water, TheAirCountsOnlyWhilePlayingAndNeverOnDryLand) {
    PoolStage stage;
    stage.hero().underwater = true;
    GameManager::instance->gameState = GameState::Loading;
    // Fifteen seconds would be past the first warning at ten if the time counted.
    stage.game.wait(15);
    EXPECT_EQ(stage.air().underwaterAlertState, 0) << "not playing: no count";
    GameManager::instance->gameState = GameState::Playing;
    stage.hero().underwater = false;  // On dry land for 25 s.
    // Long enough for two warnings, had the air been running out.
    stage.game.wait(25);
    EXPECT_EQ(stage.air().underwaterAlertState, 0);
}

TEST(Water, TheCameraMuffledUnderWaterAndANewStageStartsWithTheSoundOpenAndTheAirFull) {
    PoolStage stage;
    find("Main Camera").get<MainCamera>().setEnabled(false);  // The test holds the camera where it wants it.
    // The camera needs a collider of its own to meet the pool's box.
    find("Main Camera").add<SphereCollider>().setTrigger(true);
    find("Main Camera").add<EnableUnderwater>();
    // The pool reaches from y 0 to 3, so y 1 is inside it and y 6 well above.
    find("Main Camera").setPosition({30, 1, -3});
    stage.game.frames(3);
    EXPECT_EQ(stage.lowpass(), UnderwaterManager::kMuffledCutOff);
    find("Main Camera").setPosition({30, 6, -3});  // Above the water.
    stage.game.frames(3);
    EXPECT_EQ(stage.lowpass(), UnderwaterManager::kOpenCutOff);

    find("Main Camera").setPosition({30, 1, -3});
    stage.hero().underwater = true;
    // Past the countdown at 40 s, so that state, filter and sound are all away from their starting
    // values when the stage changes. The three ASSERTs make sure of it, or the checks after the
    // load would prove nothing.
    stage.game.wait(41);
    ASSERT_EQ(stage.air().underwaterAlertState, 4);
    ASSERT_EQ(stage.lowpass(), UnderwaterManager::kMuffledCutOff);
    ASSERT_TRUE(stage.alarm().isPlaying());
    // The next stage: the manager and its air timeline persist, and nothing tells them the camera left the water.
    find("Alarm").persist();
    stage.game.load(R"(<object name="Elsewhere"/>)");
    stage.game.frames(2);
    EXPECT_EQ(stage.lowpass(), UnderwaterManager::kOpenCutOff);
    EXPECT_EQ(stage.air().underwaterAlertState, 0);
    EXPECT_FALSE(stage.alarm().isPlaying()) << "the countdown is cut off";
}

TEST(Water, ABreathingBubbleGivesTheHeroAirAndBurstsOnAnythingElse) {
    for (const bool hero : {true, false}) {
        CourseStage stage(R"(
            <object name="Vent" position="0 0.6 0">
              <BreathBubble bubble="Bubble" duration="3" waterSplash="/Templates/Gulp" particleEnd="stage/water/bubble_pop"/>
              <AudioSource/>
              <object name="Bubble" active="false"/></object>
            <object name="Rock" position="20 0.5 0"><BoxCollider size="2 1 2"/></object>
            <object name="Templates" active="false"><object name="Gulp"><WaterSplash lifetime="0.3"/></object></object>)");
        // In the second run the hero is out of reach and the vent hangs 0.2 above the rock's top
        // at y 1, so the rock is what the bubble meets.
        if (!hero) {
            stage.put({0, 0, 15});
            find("Vent").setPosition({20, 1.2f, 0});  // Over the rock.
        }
        const BreathBubble& vent = find("Vent").get<BreathBubble>();
        stage.game.wait(0.9f);
        EXPECT_FALSE(tryFind("Vent/Bubble")) << "it wells up a second into its cycle";
        stage.game.wait(0.2f);
        EXPECT_GT(vent.playbackTime(), 1);
        // Comparing with the flag tests both runs: the breath must come with the hero and must not
        // come with the rock.
        EXPECT_EQ(stage.state() == "StateBubbleBreath", hero);
        EXPECT_FALSE(tryFind("Vent/Bubble")) << "burst at once";
        // The inactive template is also named Gulp, but findAll leaves it out, so the count is of
        // live splashes alone.
        EXPECT_EQ(findAll("Gulp").size(), hero ? 1u : 0u);
        stage.game.wait(0.5f);
        EXPECT_TRUE(findAll("Gulp").empty()) << "the splash goes by itself";
    }
}

TEST(Water, TheHeroSplashesAtTheSurfaceGoingInAndWhereHeIsComingOut) {
    CourseStage stage(R"(
        <object name="Pool" tag="Underwater" position="0 3 10"><BoxCollider size="10 3 6" center="0 -1.5 0"
          isTrigger="true"/><WaterSurface surface="Top" waterSplash="/Templates/Splash"/>
          <object name="Top" tag="WaterSurface" position="0 -10 0"><BoxCollider size="1 1 1"/></object></object>
        <object name="Templates" active="false"><object name="Splash"><WaterSplash lifetime="5"/></object></object>)");
    stage.put({2, 0, 10});
    ASSERT_EQ(findAll("Splash").size(), 1u);
    // The box's centre lies 1.5 below the pool's origin at y 3, which puts its top at y 3. The
    // splash appears 0.1 above that, at the hero's own x and z.
    EXPECT_TRUE(nearlyEqual(findAll("Splash")[0]->position(), Vec3(2, 3.1f, 10)));
    stage.put({2, 0, 20});
    // The first splash lives for 5 s and is still there, so coming out makes two.
    ASSERT_EQ(findAll("Splash").size(), 2u);
    EXPECT_NEAR(findAll("Splash")[1]->position().z, 20, 0.1f);
    // The scene does not mark this collider as a trigger; it has become one by the time the stage
    // runs.
    EXPECT_TRUE(find("Pool/Top").get<BoxCollider>().isTrigger());
}

}  // namespace
}  // namespace kelvane
