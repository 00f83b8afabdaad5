/*
 * Exercises the level's sound bank, the curtain that leads from the loading scene to the next one,
 * clips that play while the time scale is zero, and the list that scrolls by dragging. The sound
 * tests start sounds through the static functions of PlaySounds and then ask takePlaying what is
 * heard, which also silences the bank for the next check. Switches and scene choices live in
 * static members, so the curtain test runs each of its cases through isolated and writes those
 * statics again before each visit.
 */
#include <set>

#include "level/interface/real_time_animation.h"
#include "level/interface/vertical_scroll.h"
#include "level/level_game.h"
#include "level/loading/curtain.h"
#include "level/sound/sound_bank.h"

namespace level {
namespace {

/// The names of the bank's sources that are playing; it stops them.
std::string takePlaying() {
    std::vector<std::string> names;
    for (const Object* sound : find("Sounds").children()) {
        AudioSource& source = sound->get<AudioSource>();
        if (source.isPlaying()) names.push_back(sound->name());
        // Stopped even when its name was not taken, so the next call reports just what has started
        // since this one.
        source.stop();
    }
    return join(names, " ");
}

TEST(SoundBank, AlternatesSmashesAndSeldomUsesItsVoice) {
    LevelGame game;
    game.boot();
    for (const char* smash : {"SmashBaboon", "SmashGorilla", "SmashBaboon"}) {
        // The one function must alternate between the two recordings by itself, so three calls in
        // a row give baboon, gorilla, baboon.
        PlaySounds::Play_SmashBaboon();
        EXPECT_EQ(takePlaying(), smash);
    }
    std::map<std::string, int> voices;
    for (int jump = 0; jump < 1100; ++jump) {
        PlaySounds::Play_VoiceJump();
        ++voices[takePlaying()];
    }
    // Jumps without a voice are counted under the empty name, so nine keys mean silence and eight
    // voices. About 940 silent jumps of 1100 leave some 160 for the voices.
    EXPECT_EQ(voices.size(), 9);
    EXPECT_NEAR(voices[""], 940, 40);
}

TEST(SoundBank, KeepsItsSwitches) {
    LevelGame game;
    // A stored value of 2 does not count as on: the tap adds no sound to the music, and the switch
    // is written back as 0 when the game loses focus.
    game.run("set-int soundOn 2\nset-int musicOn 1");
    game.start();
    driver::tap("Pause Button");
    EXPECT_EQ(takePlaying(), "BackgroundMusic_Gameplay");
    PlaySounds::musicOn = false;
    game.run("focus false\nexpect pref soundOn 0\nexpect pref musicOn 0");
}

TEST(Curtain, ChoosesTheSceneThatFollows) {
    const struct {
        int tutorial, target;
        bool bonus;
        std::set<std::string> scenes;
    } cases[] = {{0, 1, false, {"MainScene"}},
                 {0, 0, false, {"_World 1 Banana"}},
                 {2, 0, true, {"_Bonus Level Clouds"}},
                 {2, 0, false, {"_World 1 Banana", "_World 2 Banana"}}};
    for (const auto& test : cases) {
        isolated([&] {
            LevelGame game;
            game.boot();
            std::set<std::string> reached;
            // Eight visits are gathered in a set, so a case that lists two scenes passes when both
            // were reached and no third one was.
            for (int visit = 0; visit < 8; ++visit) {
                StagesParser::odgledaoTutorial = test.tutorial;
                StagesParser::nivoZaUcitavanje = test.target;
                StagesParser::bonusLevel = test.bonus;
                // The two waits bracket the change of scene between 2.9 and 3.1 seconds after the
                // load.
                game.run("load LoadingScene\nwait 2.9\nexpect scene LoadingScene\nwait 0.2");
                reached.insert(scenes().currentName());
                Loading::Instance()->object().destroy();
            }
            EXPECT_EQ(reached, test.scenes);
            EXPECT_FALSE(prefs().has("OdgledaoTutorial"));
        });
    }
}

TEST(RealTimeAnimation, PlaysWhileTimeStandsStillAndThenCallsBack) {
    WholeGame game;
    game.addAsset("animations/slide.xml", R"(<animations>
        <clip name="Once"><x keys="0: 0; 1: 10" ease="linear"/></clip>
        <clip name="Loop" loop="true"><x keys="0: 0; 1: 10" ease="linear"/></clip></animations>)");
    game.load(R"(<object name="Slider"><ClipPlayer file="slide"/><TextMeshEffects/></object>)");
    const Object& slider = find("Slider");
    Behaviour& runner = slider.get<TextMeshEffects>();
    setTimeScale(0);

    // Both clips cover 10 units in one second. After 0.25 seconds x is 2.5, or 7.5 in reverse;
    // after 1.5 seconds the single clip rests at its end, while the loop is halfway through its
    // second round at 5 and has not called back.
    const struct {
        decltype(&AnimationExtensions::Play) play;
        std::string clip;
        float early, late;
        int calls;
    } runs[] = {{AnimationExtensions::Play, "Once", 2.5f, 10, 1},
                {AnimationExtensions::Reverse, "Once", 7.5f, 0, 1},
                {AnimationExtensions::Play, "Loop", 2.5f, 5, 0}};
    for (const auto& run : runs) {
        int calls = 0;
        runner.startRoutine(run.play(slider.get<ClipPlayer>(), run.clip, false, [&](bool) { ++calls; }));
        game.wait(0.25f);
        EXPECT_NEAR(slider.position().x, run.early, 0.4f);
        game.wait(1.25f);
        EXPECT_NEAR(slider.position().x, run.late, 0.4f);
        EXPECT_EQ(calls, run.calls);
    }
}

TEST(VerticalScroll, LimitsADragStepGlidesOnAndCanBeLocked) {
    WholeGame game;
    game.run("boot scroll_list\npress 640 100\nmove 640 148\nexpect y Items 0.5\nrelease");
    const Object& items = find("Items");
    // Between the move and the release the list stood at 0.5, so the step is 2. The next frame
    // glides on by 0.92 of it: 2.5 + 1.84 = 4.34.
    EXPECT_FLOAT_EQ(items.position().y, 2.5f);
    game.frames();
    EXPECT_FLOAT_EQ(items.position().y, 2.5f + 2 * 0.92f);

    find("List").get<VerticalScroll>().canScroll = false;
    game.run("drag 640 100 640 400");
    EXPECT_FLOAT_EQ(items.position().y, 2.5f + 2 * 0.92f);
}

}  // namespace
}  // namespace level
