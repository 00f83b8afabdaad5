/*
 * Checks that a TimelinePlayer poses another object's clip, makes its calls and ends, all by one
 * clock. The fixture places the player on A and a door beside it; the door's x shows the
 * timeline's time, and the Probe's notes show which calls were made. Each test has to call start()
 * before it uses player or door.
 */
#include "../probe.h"

using namespace platform;

namespace {

class Cutscene : public testing::Test {
protected:
    void start(bool realTime) {
        game.addAsset("animations/door.xml", R"(<animations>
            <clip name="Open"><x keys="0: 0; 1: 4" ease="linear"/></clip>
          </animations>)");
        // Open starts at 0.5 s and takes one second, so the door's x is 4 * (t - 0.5): 1 at 0.75
        // s, 3 at 1.25 s. From 1.5 s it holds 4 until the end at 1.75 s.
        game.addAsset("animations/cut.xml", R"(<timeline length="1.75">
            <track path="/Door"><clip at="0.5" name="Open"/></track>
            <track>
              <call at="0" call="Note" argument="begun"/>
              <call at="1" call="Note" argument="halfway"/>
            </track>
          </timeline>)");
        game.start(
            fmt::format(R"(<object name="A"><Probe/><TimelinePlayer file="cut" realTime="{}" finished=".: Note ended"/>
                                  </object>
                                  <object name="Door"><ClipPlayer file="door"/></object>)",
                        realTime));
        player = find("A").get<TimelinePlayer>();
        player->onFinished = [] { Probe::notes.push_back("finished"); };
        door = find("Door");
    }

    ProbeGame game;
    Ref<TimelinePlayer> player;
    Ref<Object> door;
};

TEST_F(Cutscene, PosesItsClipsAndMakesItsCallsAsItsTimePassesThenEnds) {
    start(false);
    player->play();
    // The call at time 0 is made inside play(), before any frame has run.
    EXPECT_EQ(Probe::take(), "A:begun");
    game.wait(0.5f);
    EXPECT_NEAR(door->position().x, 0, 1e-4f);
    game.wait(0.25f);
    EXPECT_NEAR(door->position().x, 1, 0.1f);
    EXPECT_EQ(game.notesOver(30), "A:halfway");
    EXPECT_NEAR(door->position().x, 3, 0.1f);
    EXPECT_EQ(game.notesOver(15), "");
    EXPECT_EQ(door->position().x, 4);
    EXPECT_TRUE(player->isPlaying());
    // The code's onFinished comes before the call named in the scene. These 45 frames reach past
    // the end, but time() stays at 1.75.
    EXPECT_EQ(game.notesOver(45), "finished A:ended");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->time(), 1.75f, 1e-5f);
    EXPECT_FALSE(door->get<ClipPlayer>().isPlaying());  // The timeline poses the door; its own player stays idle.
}

TEST_F(Cutscene, OnlyARealTimeTimelineGoesOnWhileTimeStandsStill) {
    for (const bool realTime : {false, true}) {
        start(realTime);
        setTimeScale(0);
        player->play();
        Probe::take();
        EXPECT_EQ(game.notesOver(120), realTime ? "A:halfway finished A:ended" : "") << realTime;
        EXPECT_EQ(door->position().x, realTime ? 4 : 0) << realTime;
        setTimeScale(1);
    }
}

TEST_F(Cutscene, PlayingAgainStartsOverAndStoppingHoldsThePose) {
    start(false);
    player->play();
    Probe::take();
    game.wait(1.25f);
    player->play();
    // Starting over at 1.25 s makes the first call again and does not count as finishing.
    EXPECT_EQ(Probe::take(), "A:halfway A:begun");
    game.wait(0.75f);
    player->stop();
    const float held = door->position().x;
    // Measured from the second play(): 0.75 s gives x = 1. Had the timeline gone on from 1.25 s,
    // it would be over and the door at 4.
    EXPECT_NEAR(held, 1, 0.1f);
    EXPECT_EQ(game.notesOver(120), "");
    EXPECT_EQ(door->position().x, held);
}

}  // namespace
