/*
 * Follows a bonus chest from its locked gate, through payment and the bonus level, to its reward.
 * The gate is paid for on the map, the figure walks to it, and the bonus level loads. Once that is
 * won, the chest opens by itself on the next visit to its map. The tests break in at each stage
 * with double taps, other chests, refreshes, leaving and restarting, and check that nothing is
 * paid twice or lost.
 */
#include <gmock/gmock.h>

#include "map_game.h"

namespace menus {
namespace {

using enum KameraMovement::PopupState;
using testing::StartsWith;

// The first world's first chest stands after level 4 and costs one banana.

void askAboutGate(MapGame& game) {
    // Leaves the question open with nothing paid, and the caller answers it. The figure does not
    // walk before the answer.
    game.tapOnMap(chestName(1));
    game.awaitPopup(kUnlockPopup);
}

void collect(MapGame& game, int world) {
    game.goTo(kMapScenes[world]);
    game.awaitPopup(kRewardPopup);
    // The poke repeats the tap on a popup that is already closing, so each test that collects this
    // way also checks for double payment.
    game.run("tap Button_CollectReward\npoke Button_CollectReward\nwait 1");
}

TEST(BonusGate, StaysShutWithoutTheBananas) {
    MapGame game({.won = 4});
    game.open();
    askAboutGate(game);
    EXPECT_EQ(textOf("Number of Bananas"), "1");
    game.run("tap Button_UnlockBonusYES\nwait 3\nexpect pref TotalBananas 0");
    // A gate is stored as -1 while shut and as 0 once it has been paid for.
    EXPECT_THAT(prefs().getText("BonusLevel"), StartsWith("-1#"));
    EXPECT_TRUE(figureStandsAt("1"));
}

TEST(BonusGate, ADoubleTapPaysOnceAndBothGateAndBananasAreStored) {
    MapGame game({.won = 4, .bananas = 3});
    game.open();
    askAboutGate(game);
    game.run("tap Button_UnlockBonusYES\npoke Button_UnlockBonusYES");
    // Label and storage are checked before the figure arrives, so quitting during the walk can
    // lose neither the bananas nor the gate.
    EXPECT_EQ(textOf("_TopLeft/BananaHolder/Bananas/Banana Number"), "2");
    EXPECT_EQ(prefs().getInt("TotalBananas"), 2);
    // Chests of a world are separated by # and worlds by _, with four chests in each world.
    EXPECT_THAT(prefs().getText("BonusLevel"), StartsWith("0#-1#-1#-1_-1#"));
    game.run("until-scene LoadingScene 8");
    EXPECT_TRUE(StagesParser::bonusLevel);
}

TEST(BonusGate, ATapOnAChestOutOfReachDoesNotChangeWhichOneIsPlayed) {
    MapGame game({.won = 4, .bananas = 1});
    game.open();
    askAboutGate(game);
    const std::string paidFor = chestName(1);
    game.run("tap Button_UnlockBonusYES\nwait 0.6");
    // The figure is on its way by now. With only four levels won the second chest is refused, and
    // the refusal must not replace the bonus already chosen.
    game.tapOnMap(chestName(2));
    game.run("until-scene LoadingScene 8");
    EXPECT_EQ(StagesParser::bonusID, 1);
    EXPECT_EQ(StagesParser::bonusName, paidFor);
}

TEST(BonusGate, AnotherChestCannotBeChosenWhileTheDoorCloses) {
    MapGame game({.won = 30, .bananas = 1});
    game.open();
    askAboutGate(game);
    driver::tap("Button_UnlockBonusYES");
    // Waits for the moment the bonus is settled, which is when the door begins to close, so that
    // the next tap falls into that gap.
    ASSERT_TRUE(driver::waitUntil([] { return StagesParser::bonusLevel; }, 8));
    game.tapOnMap(chestName(2));
    game.run("until-scene LoadingScene 1");
    EXPECT_EQ(StagesParser::bonusID, 1);
}

TEST(BonusChest, OpensOnlyWhenWonAndOnlyOnItsOwnMap) {
    MapGame game({.won = 70, .bananas = 1});
    game.open();
    askAboutGate(game);
    game.run("tap Button_UnlockBonusYES\nuntil-scene LoadingScene 8");
    // The reward popup comes without a tap, so five seconds without one show that the chest stays
    // shut.
    const auto expectNoReward = [&](int world) {
        game.goTo(kMapScenes[world]);
        game.wait(5);
        EXPECT_EQ(KameraMovement::makniPopup, kNoPopup);
    };
    // The gate is paid for and the level was started but not won, so the chest gives nothing. The
    // figure waits beside it, not at level 1.
    expectNoReward(0);
    EXPECT_FALSE(figureStandsAt("1")) << "it stands at the chest";

    // Now the first world's chest is won, yet visiting the second world must not open it.
    StagesParser::storeBonusState(0, 1, BonusState::Completed);
    expectNoReward(1);
    EXPECT_TRUE(figureStandsAt("1"));
    collect(game, 0);
    EXPECT_EQ(prefs().getText("PowerUps"), "0#1#0");
    // Once collected, it does not open on a later visit.
    expectNoReward(0);
}

TEST(BonusChest, LeavingOrQuittingDuringTheOpeningKeepsTheReward) {
    MapGame game({.won = 4});
    game.winBonus(0, 1);
    game.goTo(kMapScenes[0]);
    // While the chest opens, the cards cannot be tapped but the back key still works. Leaving then
    // must not use up the reward, which is offered again after the restart.
    game.run("expect tappable Level4 false\nkey Escape\nuntil-scene \"All Maps\" 2");
    game.restart();
    game.open();
    game.awaitPopup(kRewardPopup);
    // Closing the popup with the back key also pays. Afterwards the chest is out of reach and
    // level 4 can be chosen again.
    game.run("key Escape\nwait 1\nexpect pref PowerUps 0#1#0\nexpect tappable Kovceg_1_4_1 false\ntap Level4");
    game.awaitPopup(kMissionPopup);
    EXPECT_TRUE(figureStandsAt("4"));
}

TEST(BonusChest, ARefreshUnderTheRewardLeavesItInReachAndPaysOnce) {
    MapGame game({.won = 4});
    game.winBonus(0, 1);
    game.goTo(kMapScenes[0]);
    game.awaitPopup(kRewardPopup);
    // The refresh runs while the reward is showing. Waiting both before and after collecting gives
    // a second opening time to appear, and the single magnet shows that there was none.
    game.run(R"(
        send "Main Camera" RefreshScene
        wait 5
        tap Button_CollectReward
        wait 5
        expect pref PowerUps 0#1#0
        expect tappable Button_CollectReward false)");
}

TEST(BonusChest, GivesThePowerUpsThatAreScarcest) {
    // The first world raises one kind by 1, the second and third raise two kinds, and the fourth
    // and sixth all three. In the first world 2#2#2 raises magnets, and 1#2#1 raises double coins,
    // not shields. A stock at the largest int stays there instead of wrapping round.
    const struct {
        int world;
        const char* before;  // Double coins, magnets, shields.
        const char* after;
    } cases[] = {
        {0, "2#2#2", "2#3#2"},
        {0, "2#2#1", "2#2#2"},
        {0, "1#2#1", "2#2#1"},
        {1, "1#3#3", "2#4#3"},
        {2, "1#1#1", "1#2#2"},
        {2, "1#1#2", "2#2#2"},
        {3, "0#4#2", "1#5#3"},
        {5, "0#0#0", "1#1#1"},
        {5, "2147483647#2147483646#2147483647", "2147483647#2147483647#2147483647"},
    };
    for (const auto& chest : cases) {
        isolated([&] {
            MapGame game({.won = kLevelCount, .powerUps = chest.before});
            game.winBonus(chest.world, 2);
            collect(game, chest.world);
            EXPECT_EQ(prefs().getText("PowerUps"), chest.after) << "world " << chest.world << " with " << chest.before;
        });
    }
}

TEST(BonusChest, TheFourthGivesTheFirstMissingOutfitItemOrElsePowerUps) {
    // Fifteen owned items in a row, enough to count as a full set of any kind.
    const std::string all = join(std::vector<std::string>(15, "1#"), "");
    // Hats come first: with none owned the first is given, and with 1#1# the third. When the hats
    // are complete the shirts follow, and when nothing is missing the chest gives two of each
    // power-up.
    const struct {
        std::string hats, others;
        const char* key;
        const char* stored;
    } cases[] = {
        {"", "", "UserSveKupovineHats", "1#0#"},
        {"1#1#", "", "UserSveKupovineHats", "1#1#1#0#"},
        {all, "", "UserSveKupovineShirts", "1#0#"},
        {all, all, "PowerUps", "2#2#2"},
    };
    for (const auto& owned : cases) {
        isolated([&] {
            MapGame game({.won = 60});
            prefs().setText("UserSveKupovineHats", owned.hats);
            prefs().setText("UserSveKupovineShirts", owned.others);
            prefs().setText("UserSveKupovineBackPacks", owned.others);
            game.winBonus(0, 4);
            collect(game, 0);
            // Compares only the beginning, because the stored list goes on with the items still
            // missing.
            EXPECT_THAT(prefs().getText(owned.key), StartsWith(owned.stored)) << owned.key;
        });
    }
}

TEST(BonusChest, AMalformedNameIsLoggedAndSkipped) {
    MapGame game({.won = 4, .bananas = 9});
    game.open();
    // In turn: no numbers at all, one number short, a world that does not exist, and a level that
    // is not a number. Nine bananas rule out a lack of money as the reason that no popup opens.
    for (const char* name : {"Kovceg", "Kovceg_1_4", "Kovceg_9_4_1", "Kovceg_1_x_1"}) {
        find("Chests").child(0).setName(name);
        game.run("send \"Main Camera\" RefreshScene");
        game.tapOnMap(name);
        EXPECT_EQ(KameraMovement::makniPopup, kNoPopup);
        EXPECT_THAT(game.log().back(), testing::HasSubstr(name));
    }
}

}  // namespace
}  // namespace menus
