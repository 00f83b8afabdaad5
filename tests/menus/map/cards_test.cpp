/*
 * Checks how the level cards look, how the figure walks to a chosen level, and where the map's
 * exits lead. MapGame's settings decide how many levels are won before the map opens, and the
 * cards are drawn from that as the scene loads. A tap sends the figure off, the mission popup
 * opens when it arrives, and Play then loads the level, so several tests interfere at one of these
 * stages.
 */
#include <gmock/gmock.h>

#include "map_game.h"

namespace menus {
namespace {

using enum KameraMovement::PopupState;
using testing::Contains;
using testing::HasSubstr;

// Compares with reference cards that lie in the scene itself, so the check does not depend on
// image names.
bool showsFace(int level, std::string_view face) {
    return find(fmt::format("Level{}Move", level)).get<Sprite>().image == find(face).get<Sprite>().image;
}

TEST(LevelCards, ShowWhatIsWonOpenAndLocked) {
    // Levels 1 and 2 are won with two stars each, which makes 4 of the 198 that 66 levels can
    // give. Level 3 is open and level 4 locked.
    MapGame game({.won = 2, .stars = 2});
    game.open();
    EXPECT_TRUE(showsFace(2, "RefCardStar2"));
    EXPECT_TRUE(showsFace(3, "RefCardStar0"));
    EXPECT_TRUE(showsFace(4, "RefCardClose"));
    game.run(R"(
        expect state Level3Move NewLevelLoop
        expect text Level3Move/TextNumberLevel 3
        expect active Level3Move/Katanac false
        expect active Level4Move/Katanac true
        expect text "TotalStars/Stars Number" 4/198)");
}

TEST(LevelCards, ThePadlockOfANewLevelBurstsOnce) {
    MapGame game({.won = 1});
    // Starts on the overview so that the newly opened level can be set before the map loads and
    // reads it.
    game.open("All Maps");
    StagesParser::zadnjiOtkljucanNivo = 2;
    game.goTo(kMapScenes[0]);
    EXPECT_TRUE(showsFace(2, "RefCardClose"));
    game.run("until state Level2Move NewLevelLoop within 2\nexpect active Level2Move/Katanac false");
    EXPECT_TRUE(showsFace(2, "RefCardStar0"));

    // On the second visit the card must be in its loop from the start, without the padlock.
    game.goTo(kMapScenes[0]);
    game.run("expect state Level2Move NewLevelLoop");
}

TEST(LevelCards, TheFigureIsInReachWhereverItWasLeft) {
    // A 4:3 screen shows less of the map's width, which makes it the harder case for keeping the
    // figure in view.
    MapGame game({.won = kLevelCount}, {.screenSize = {960, 720}});
    game.open();
    for (int world = 0; world < kWorldCount; ++world) {
        for (int level = 1; level <= kStagesPerWorld; level += 5) {
            StagesParser::trenutniNivoNaOstrvu[world] = level;
            game.goTo(kMapScenes[world]);
            EXPECT_TRUE(figureStandsAt(std::to_string(level)));
            EXPECT_TRUE(driver::findTapPoint(fmt::format("Level{}", level))) << kMapScenes[world] << ", " << level;
        }
    }
}

TEST(LevelChoice, AWalkEndsInThatLevelsMissionsAndPlayLoadsIt) {
    MapGame game({.won = 70});
    game.open(kMapScenes[1]);
    game.run("tap Level3\nexpect state Figure Running");
    EXPECT_TRUE(isPlaying(PlaySounds::Run));
    game.awaitPopup(kMissionPopup);

    EXPECT_TRUE(figureStandsAt("3"));
    EXPECT_FALSE(isPlaying(PlaySounds::Run));
    // The first world has 66 levels, so the third of the second world is 69 overall, while its
    // index within the world is 2.
    EXPECT_EQ(StagesParser::currentLevel, 69);
    EXPECT_EQ(StagesParser::currStageIndex, 2);
    EXPECT_EQ(StagesParser::nivoZaUcitavanje, 5);
    EXPECT_NE(textOf("Popup za Mission/Text/Mission 1"), "");
    game.run("tap Button_MissionPlay\nuntil-scene LoadingScene 1");
}

TEST(LevelChoice, ASecondTapOnACardLeavesOnePopupInReach) {
    MapGame game({.won = 3});
    game.open();
    // The second tap comes at different points, from the same moment to 80 frames later, to catch
    // the figure before, during and after its walk.
    for (int frames : {0, 20, 30, 40, 70, 80}) {
        // Picks the card where the figure is not, so that each round has a walk to interrupt.
        const std::string card = figureStandsAt("1") ? "Level2" : "Level1";
        driver::tap(card);
        game.frames(frames);
        game.run("poke " + card);
        game.wait(4);
        // A second popup opened by the poke would still offer its Play button after this cancel.
        game.run("tap Button_MissionCancel\nwait 4\nexpect tappable Button_MissionPlay false");
        EXPECT_EQ(KameraMovement::makniPopup, kNoPopup) << frames;
    }
}

TEST(LevelChoice, ARefusedTapDoesNotChangeWhereTheFigureGoes) {
    MapGame game({.won = 3});
    game.open();
    // Level 6 is locked with three levels won, and the first chest stands after level 4, which is
    // not won yet. Neither tap may redirect a walk that has begun.
    for (const std::string& refused : {std::string("Level6"), chestName(1), std::string("13-tvtv1")}) {
        const int level = figureStandsAt("1") ? 4 : 1;
        game.tapOnMap(fmt::format("Level{}", level));
        game.tapOnMap(refused);
        game.awaitPopup(kMissionPopup);
        EXPECT_EQ(StagesParser::currentLevel, level) << refused;
        EXPECT_TRUE(figureStandsAt(std::to_string(level))) << refused;
        EXPECT_EQ(StagesParser::bonusID, 0);
        game.run("key Escape\nwait 0.6");
    }
}

TEST(LevelChoice, PlayDoesNothingOnAPopupThatIsClosing) {
    MapGame game;
    game.open();
    driver::tap("Level1");
    game.awaitPopup(kMissionPopup);
    // The poke follows the key without a wait, while the popup is still on its way out. Two
    // seconds leave time for a wrongly started load to show.
    game.run("key Escape\npoke Button_MissionPlay\nwait 2\nexpect scene \"_Mapa 1 Banana\"");
}

TEST(LevelChoice, ALevelWithoutAPathPointIsLoggedAndSkipped) {
    MapGame game({.won = 3});
    game.open();
    // Renaming the point makes the lookup for level 3 fail, although its card can still be tapped.
    find("Path").child("3").setName("Corner");
    game.run("tap Level3\nwait 3");
    EXPECT_TRUE(figureStandsAt("1"));
    EXPECT_EQ(KameraMovement::makniPopup, kNoPopup);
    EXPECT_THAT(game.log(), Contains(HasSubstr("no point for level 3")));
}

TEST(LevelMap, TheBackKeyLeadsToTheOverviewAndTheButtonToTheMenu) {
    MapGame game({.won = 70});
    game.open(kMapScenes[1]);
    game.run("key Escape\nuntil-scene \"All Maps\" 1.2\nwait 1.2\nexpect tappable AllWorlds_holder/1 true");
    // The world just left is handed to the overview, counted from 0.
    EXPECT_EQ(StagesParser::worldToFocus, 1);
    game.goTo(kMapScenes[1]);
    game.run("tap ButtonBackToWorlds\nuntil-scene MainScene 1.2");
}

TEST(LevelMap, AnAbsentBuildIndexIsLoggedAndSkipped) {
    MapGame game;
    game.open();
    auto& map = find("Main Camera").get<KameraMovement>();
    // Starts the routine directly, as no button leads to an index that does not exist.
    map.startRoutine(map.PlayAndWaitForAnimation(true, 999));
    game.run("frames 3\nexpect scene \"_Mapa 1 Banana\"");
    EXPECT_THAT(game.log(), Contains(HasSubstr("999")));
}

TEST(LevelMap, ARefreshRedrawsTheCardsOrLeavesAWorldThatIsNoLongerOpen) {
    MapGame game({.won = 70});
    game.open(kMapScenes[1]);
    // Slot 70 is the fifth level of the second world. Its one star joins the 12 of the four levels
    // won there, giving 13.
    StagesParser::setRecord(70, 1, 10);
    game.run("send \"Main Camera\" RefreshScene\nexpect text \"TotalStars/Stars Number\" 13/198");

    // Slot 65 is the last level of the first world. Without its stars the second world is closed
    // again, so the refresh has to leave the map.
    StagesParser::setRecord(65, 0, 0);
    game.run("send \"Main Camera\" RefreshScene\nuntil-scene \"All Maps\" 1.2");
}

}  // namespace
}  // namespace menus
