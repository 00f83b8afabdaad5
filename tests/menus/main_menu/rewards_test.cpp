/*
 * Covers the daily reward panel and the box of day 6 by storing a past visit, booting, and reading
 * back money, power-ups and labels. makeDue has to run before open(), because the panel is offered
 * as the scene starts. Rewards are stored at once while the labels catch up over the next seconds,
 * so the tests check the preferences first and then wait for the screen.
 */
#include "menus/main_menu/menu_game.h"

namespace menus {
namespace {

/// The player was last here yesterday, and that day of the streak is due.
void makeDue(int day) {
    prefs().setText("VremeQuit", "2026-02-28T10:00:00");
    // Holds the last day already paid, so makeDue(3) stores 2.
    prefs().setInt("LevelReward", day - 1);
    prefs().setInt("TotalMoney", 1000);
}

TEST(DailyPanel, PaysTheDueDayOnceAndCountsItUp) {
    // The button and the card of the due day are two ways to the same reward.
    for (const char* button : {"ButtonCollect", "Day 3"}) {
        isolated([&] {
            MenuGame menu;
            makeDue(3);
            menu.open();
            EXPECT_FALSE(menu.tappable("Play"));
            // Day 2 is past and day 6 still to come, so neither tap may change the 1000 coins.
            menu.tap("Day 2");
            menu.tap("Day 6 - Magic Box");
            EXPECT_EQ(prefs().getInt("TotalMoney"), 1000);

            // Not menu.tap, whose wait would miss the start of the count. The 300 coins are stored
            // at once, while the label still reads 1000.
            driver::tap(button);
            EXPECT_EQ(prefs().getInt("TotalMoney"), 1300);
            menu.run(R"(
                poke ButtonCollect
                poke "Day 3"
                expect text "CoinsReward/Coins Number" 1000
                until text "CoinsReward/Coins Number" 1030 within 1.2
                until text "CoinsReward/Coins Number" 1300 within 1
                until tappable Play true within 2
                expect pref TotalMoney 1300)");
        });
    }
}

TEST(DailyPanel, IsNotOfferedAgainByAGameThatNeverQuit) {
    MenuGame menu;
    makeDue(1);
    prefs().setFloat("VremeBrojaca", 0);
    menu.open();
    // Loading the scene again without quitting must not bring back what was just taken.
    menu.run("tap ButtonCollect\nwait 3.5\ntap Kovceg\nload MainScene\nwait 2");
    for (const char* reward : {"ButtonCollect", "Day 1", "Day 2", "Kovceg"})
        EXPECT_FALSE(menu.tappable(reward)) << reward;
    // The 200 coins are what both taps gave together, so a second payment of either would show.
    EXPECT_EQ(prefs().getInt("TotalMoney"), 1200);
}

TEST(MysteryBox, TopsUpTheScarcestPowerUpAndAddsABanana) {
    // The lowest stock grows by 3 when it is at 10 and by 2 when it is at 11. On a tie with double
    // coins, the magnet or the shield is chosen. The last row stops at the largest int: one magnet
    // fits, though the label still says 2.
    const struct {
        const char *before, *after, *amount, *icon;  // Stocks are double coins, magnets and shields.
    } boxes[] = {{"2#2#5", "2#5#5", "x 3", "magnet"},
                 {"4#5#4", "4#5#7", "x 3", "shield"},
                 {"10#12#12", "13#12#12", "x 3", "double_coins"},
                 {"11#12#12", "13#12#12", "x 2", "double_coins"},
                 {"2147483647#2147483646#2147483647", "2147483647#2147483647#2147483647", "x 2", "magnet"}};
    for (const auto& box : boxes) {
        isolated([&] {
            SCOPED_TRACE(box.before);
            MenuGame menu;
            makeDue(6);
            prefs().setText("PowerUps", box.before);
            prefs().setInt("TotalBananas", 4);
            menu.open();
            // The poke after the tap must not pay again, so bananas go from 4 to 5 once.
            menu.run("tap \"Day 6 - Magic Box\"\npoke ButtonCollect\nwait 2");
            EXPECT_EQ(prefs().getText("PowerUps"), box.after);
            EXPECT_EQ(prefs().getInt("TotalBananas"), 5);
            EXPECT_EQ(prefs().getInt("TotalMoney"), 1000);
            EXPECT_EQ(menu.text("Magic Box Reward/Kolicina"), box.amount);
            EXPECT_EQ(find("Magic Box Reward").get<Sprite>().image.name(), box.icon);
            EXPECT_EQ(fmt::format("{}#{}#{}", menu.text("Double Coins Number/Number"),
                                  menu.text("Magnet Number/Number"), menu.text("Shield Number/Number")),
                      box.after);

            menu.wait(4.6f);
            EXPECT_FALSE(tryFind("Day 6 - Magic Box"));
            EXPECT_TRUE(menu.tappable("Play"));
        });
    }
}

}  // namespace
}  // namespace menus
