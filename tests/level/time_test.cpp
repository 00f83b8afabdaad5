/*
 * Tests what depends on the date: the date fetched from a server, the probe for a connection, the
 * daily reward and the chest that fills with time. The network tests point a setting at a loopback
 * server before the boot and then poll with awaitNetwork until a log entry or a flag shows that
 * the answer has arrived. The reward tests store the moment of the last visit in the preferences,
 * boot at a known time and compare what is stored or shown afterwards.
 */
#include "level/level_game.h"
#include "level/time/daily_rewards.h"
#include "level/time/timed_chest.h"
#include "level/time/web_date.h"
#include "support/loopback_server.h"

namespace level {
namespace {

const std::string kDatePath = "/content/Mirthal/index.php";

TEST(WebDate, IsTakenCountedOnAndStored) {
    // The reply gives day, month, year, hour and minute without leading zeros, and the line break
    // after it must do no harm.
    const LoopbackServer server({{kDatePath, "17/3/2021/9/5\n"}});
    LevelGame game;
    settings().dateHost = server.host();
    game.boot();
    awaitNetwork(game, [&] { return game.logged("wwwOk") == 1; });
    EXPECT_EQ(TimeManager::currentDate.toString(), "2021-03-17T09:05:01");

    // Seventy seconds take 09:05:01 to 09:06:11, so minute 6 is what gets stored when the focus is
    // lost.
    game.run("wait 70\nfocus false\nexpect pref minutes 6\nexpect pref minutessNotification 5\nexpect pref year 2021");
    game.run("focus true");
    awaitNetwork(game, [&] { return game.logged("wwwOk") == 2; });
    // Regaining the focus asks the server again, and its minute 5 replaces the 6 that was counted.
    EXPECT_EQ(TimeManager::currentDate.minute, 5);
}

TEST(WebDate, StaysUnknownAfterAReplyThatIsNoDate) {
    for (const char* reply :
         {"", "<html>", "17/3/2021/9", "17/3/2021/9/5/0", "31/2/2021/9/5", "17/3/2021/24/5", "a/3/2021/9/5"}) {
        isolated([&] {
            SCOPED_TRACE(reply);
            const LoopbackServer server({{kDatePath, reply}});
            LevelGame game;
            settings().dateHost = server.host();
            game.boot();
            // The entry appears once an answer is in. Checking earlier would find the date unknown
            // simply because nothing had come yet.
            awaitNetwork(game, [&] { return game.logged("www") > 0; });
            EXPECT_EQ(TimeManager::currentDate, TimeManager::kUnknownDate);
            game.run("focus false\nexpect pref year absent\nexpect pref scheduledNotification absent");
        });
    }
}

TEST(WebDate, IsGivenUpAfterFiveSeconds) {
    const LoopbackServer server;
    LevelGame game;
    settings().dateHost = server.host() + "/silent";
    // The waits bracket the limit: still waiting at 4.9 seconds, given up at 5.1.
    game.run("boot\nwait 4.9");
    EXPECT_EQ(game.logged("5Error"), 0);
    game.wait(0.2f);
    EXPECT_EQ(game.logged("5Error"), 1);
    EXPECT_EQ(game.logged("www"), 0);
}

TEST(ConnectivityProbe, TellsWhetherThePageAnswers) {
    const LoopbackServer server;
    LevelGame game;
    settings().connectivityUrl = server.host() + "/date";
    game.boot();
    awaitNetwork(game, [] { return StagesParser::internetOn; });

    settings().connectivityUrl = server.host() + "/missing";
    // The probe that ran at the boot used the old address, so another one is started by hand.
    StagesParser::Instance()->startRoutine(StagesParser::Instance()->checkInternetConnection());
    awaitNetwork(game, [] { return !StagesParser::internetOn; });
}

TEST(DailyReward, AdvancesOnlyOnTheNextDay) {
    // The number stored before, the number expected after, and whether the reward appears. Number
    // 6 is the last, so 6 and an impossible 99 both go back to 1. A clock that was set back
    // changes nothing, and a moment that cannot be read gives 0.
    const struct {
        std::string left, back;
        int before, after;
        bool shown = true;
    } visits[] = {
        {"2026-03-01T23:59:00", "2026-03-02", 2, 3},        {"2026-03-01T10:00:00", "2026-03-03", 2, 1},
        {"2026-01-31T10:00:00", "2026-02-01", 2, 3},        {"2026-01-30T10:00:00", "2026-02-01", 2, 1},
        {"2026-01-31T10:00:00", "2026-06-01", 2, 1},        {"2025-12-31T10:00:00", "2026-01-01", 2, 3},
        {"2024-12-31T10:00:00", "2026-01-01", 2, 1},        {"2028-02-28T10:00:00", "2028-03-01", 2, 3},
        {"2026-03-01T10:00:00", "2026-03-02", 6, 1},        {"2026-03-01T10:00:00", "2026-03-02", 99, 1},
        {"2026-03-02T00:00:00", "2026-03-02", 2, 2, false}, {"2026-05-31T10:00:00", "2026-03-01", 2, 2, false},
        {"Sunday, 1 March", "2026-03-02", 2, 0, false}};
    for (const auto& visit : visits) {
        isolated([&] {
            SCOPED_TRACE(visit.left + " to " + visit.back);
            // One minute past midnight. The first visit ended at 23:59 the day before, so two
            // minutes away already count as the next day: dates are compared, not hours.
            WholeGame game({.startDate = visit.back + "T00:01:00"});
            prefs().setText("VremeQuit", visit.left);
            prefs().setInt("LevelReward", visit.before);
            game.run("boot MainScene\nwait 2");
            EXPECT_EQ(prefs().getInt("LevelReward"), visit.after);
            EXPECT_EQ(driver::screenPosition(find("Day 1")).has_value(), visit.shown);
        });
    }
}

TEST(TimedChest, TakesOffTheTimeAway) {
    // The game starts at 10:00. Half an hour away turns 3600 seconds into 1800, shown as 00:29:59
    // once a few frames have passed. A last visit in the future or an unreadable one takes nothing
    // off, and a stored time that is too large is cut to a full period of three hours.
    const struct {
        std::string left;
        float stored;
        std::string shown;
    } visits[] = {{"2026-03-01T09:30:00", 3600, "00:29:59"}, {"2026-03-01T10:00:00", 3726, "01:02:05"},
                  {"2026-03-01T07:00:01", 10800, "Collect"}, {"2026-02-01T10:00:00", 10800, "Collect"},
                  {"2026-03-05T10:00:00", 60, "00:00:59"},   {"never", 60, "00:00:59"},
                  {"2026-03-01T10:00:00", 1e30f, "02:59:59"}};
    for (const auto& visit : visits) {
        isolated([&] {
            WholeGame game;
            prefs().setText("VremeQuit", visit.left);
            prefs().setFloat("VremeBrojaca", visit.stored);
            game.run("boot MainScene\nframes 5");
            EXPECT_EQ(textOf("Kovceg/Text/Collect"), visit.shown) << visit.left;
        });
    }
}

TEST(TimedChest, FillsWhileTheGameIsHiddenAndPaysOnce) {
    WholeGame game;
    game.run("boot MainScene\nsend Kovceg PokupiNagradu\nexpect pref TotalMoney 0\nfocus false");
    // Changed while the game is hidden, so the chest can learn of the three hours and five seconds
    // only when the focus returns.
    setClock([] { return DateTime{2026, 3, 1, 13, 0, 5}; });
    // The second request in a row finds the chest already restarted and must not pay another 100.
    game.run("focus true\nsend Kovceg PokupiNagradu\nsend Kovceg PokupiNagradu\nwait 4\nexpect pref TotalMoney 100");
    EXPECT_EQ(textOf("CoinsReward/Coins Number"), "100");
    // The counter began again at a full period and has run for the four seconds of the wait.
    EXPECT_NEAR(TimeReward::VremeBrojaca, TimeReward::kPeriod - 4, 0.5f);
}

}  // namespace
}  // namespace level
