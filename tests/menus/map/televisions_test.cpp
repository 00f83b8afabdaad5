/*
 * Walks the figure past, to and without the first television of the first world, and sends the
 * callback of a watched video by hand. Starting at level 12, a walk to level 15 must cross the
 * television between 13 and 14, so the popup that comes up first tells whether it stopped the
 * figure.
 */
#include <gtest/gtest.h>

#include "map_game.h"

namespace menus {
namespace {

using enum KameraMovement::PopupState;

// The first world's first television stands between levels 13 and 14.

TEST(Televisions, OneStopsTheWalkHasNoVideoAndLetsTheFigureGoOn) {
    MapGame game({.won = 20, .standsOn = 12});
    game.open();
    game.tapOnMap("Level15");
    game.awaitPopup(kVideoPopup);
    EXPECT_FALSE(isPlaying(PlaySounds::Run));
    // The figure halts just off point 13, between 0.05 and 0.15 away, and not on the point itself.
    EXPECT_NEAR(glm::distance(find("HolderMajmun").position(), find("Path/13").position()), 0.1f, 0.05f);

    driver::tap("Button_WatchVideoYES");
    game.run("expect text NoVideo starts \"No video\"");
    // The key dismisses only the message about the missing video; the question below it stays up
    // and can still be declined.
    game.run("key Escape");
    EXPECT_EQ(KameraMovement::makniPopup, kVideoPopup);

    driver::tap("Button_WatchVideoNO");
    game.awaitPopup(kMissionPopup);
    EXPECT_EQ(StagesParser::currentLevel, 15);
    EXPECT_EQ(StagesParser::currentMoney, 0);
}

TEST(Televisions, ATappedOneIsWalkedToAndTheFigureStaysThere) {
    MapGame game({.won = 20, .standsOn = 12});
    game.open();
    game.tapOnMap("13-tvtv1");
    game.awaitPopup(kVideoPopup);
    // The television was the goal itself, so after declining there is no walk left to resume, and
    // the wait would expose one.
    game.run("tap Button_WatchVideoNO\nwait 3");
    EXPECT_TRUE(figureStandsAt("tvtv1"));
    EXPECT_EQ(KameraMovement::makniPopup, kNoPopup);
}

TEST(Televisions, AWatchedOneIsGoneAndStopsNobody) {
    MapGame game({.won = 20, .standsOn = 12});
    game.open();
    // Stored while the map runs, so the map has to be loaded again to take it in.
    prefs().setText("WatchVideoWorld1", "1#");
    game.goTo(kMapScenes[0]);
    game.run("expect active 13-tvtv1 false\nexpect active 32-tvtv2 true");
    game.tapOnMap("Level15");
    // A stop at the television would put up the video popup instead, and this wait would run out.
    game.awaitPopup(kMissionPopup);
}

TEST(Televisions, AWatchedVideoPaysOnlyOnTheOpenMap) {
    MapGame game;
    game.open();
    // Argument 0 pays nothing and argument 1 pays 1000. Once Level1 has been tapped the same
    // callback must pay nothing, so the total stays at 1000 and not 2000.
    game.run(R"(
        send "Main Camera" WatchVideoCallback 0
        send "Main Camera" WatchVideoCallback 1
        until text "_TopLeft/Coins/Coins Number" 1000 within 1
        tap Level1
        send "Main Camera" WatchVideoCallback 1
        expect pref TotalMoney 1000)");
}

}  // namespace
}  // namespace menus
