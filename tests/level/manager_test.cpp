#include "level/level_game.h"
#include "level/loading/curtain.h"
#include "level/sound/sound_bank.h"

namespace level {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Clock, RaisesTheDifficultyTwiceAndStandsStillInAPause) {
    LevelGame game;
    game.start();
    // If the 30 seconds spent in the pause counted, the first rise would be on the list before the
    // check below. It comes just after, within two more seconds of play.
    game.run("wait 53\ntap \"Pause Button\"\nwait 30\nkey Escape");
    EXPECT_THAT(game.calls(), IsEmpty());
    game.wait(2);
    EXPECT_THAT(game.calls(), ElementsAre("difficulty 11"));
    game.wait(30);
    EXPECT_THAT(game.calls(), ElementsAre("difficulty 11", "difficulty 16"));
}

TEST(Level, StartsTheClockOnceAndLeavesAnotherScaleAlone) {
    LevelGame game;
    game.start();
    game.wait(2);
    // A hero's own slow-down, or another manager's pause, holds until its owner ends it.
    for (const float scale : {0.25f, 0.0f}) {
        setTimeScale(scale);
        // The level has started its clock by now. If it set the scale to 1 again in a later frame,
        // one of the two foreign scales would be lost.
        game.run("frames 30");
        EXPECT_EQ(timeScale(), scale);
    }
    setTimeScale(1);
}

TEST(Level, NeedsNeitherAHeroNorAnAssembly) {
    LevelGame game({.targets = {{MissionKind::Distance, 20}, {MissionKind::RedDiamonds, 1}}, .withHero = false});
    game.start();
    // Goes past the moment of the first rise in difficulty, which here has no assembly to receive
    // it. The two events after it complete both missions without a hero.
    game.wait(71);
    Manage::count(MissionKind::RedDiamonds);
    MissionManager::DistanceEvent(20);
    EXPECT_TRUE(game.manager().won());
}

TEST(Level, OfABossWaitsForATapOrSpace) {
    for (const char* start : {"press 640 200\nrelease", "key Space"}) {
        isolated([&] {
            // The description is the one thing that differs from the default set-up, and it makes
            // this a level that waits for its player.
            LevelGame game({.description = "BOSS STAGE"});
            game.start();
            // Before the start Escape must not open the pause: time runs on at 1 while the level's
            // own clock stays at 0.
            game.run("key Escape\nexpect time-scale 1");
            EXPECT_EQ(game.manager().aktivnoVreme, 0);
            game.run(start);
            game.run("expect active \"GO screen Text\" false\ntap \"Pause Button\"\nexpect time-scale 0");
            EXPECT_GT(game.manager().aktivnoVreme, 0);
        });
    }
}

TEST(Display, FollowsTheWindowsShape) {
    LevelGame level({.targets = {{MissionKind::Coins, 5}, {MissionKind::Barrels, 1}, {MissionKind::Gorilla, 1}}});
    level.start();
    // The narrower the window, the more the camera takes in: 960 by 720 gives 18, 1080 gives 16.5
    // and 1600 gives 15. The pause button keeps about 55 pixels from the right edge, and the third
    // mission's field has to end left of it.
    for (const auto& [width, viewSize] : {std::pair(960, 18.0f), {1080, 16.5f}, {1600, 15.0f}}) {
        game().setScreenSize({width, 720});
        level.frames();
        EXPECT_EQ(Camera::main().size, viewSize);
        EXPECT_NEAR(driver::screenPosition(find("Pause Button")).value().x, width - 55, 10);
        EXPECT_LT(find("Mission3/TextField Mission3/Field").get<Sprite>().bounds().max.x,
                  find("Pause Button").get<Sprite>().bounds().min.x);
    }
}

TEST(Pause, IsOpenedAndClosedByThePopupsStateNotTheTimeScale) {
    LevelGame game;
    game.start();
    // A scale other than 1 before opening, and a scale of 1 while the popup is open, would both
    // mislead a toggle that asked the clock whether the game is paused.
    setTimeScale(0.5f);
    game.run(R"(key Escape
                wait 1
                expect time-scale 0
                expect tappable "Play Button_Pause" true)");
    setTimeScale(1);
    game.run(R"(key Escape
                wait 1
                expect tappable "Play Button_Pause" false
                expect tappable "Pause Button" true)");
}

TEST(Pause, IgnoresTapsWhileItCloses) {
    LevelGame game;
    game.start();
    // The height of the closed popup, taken before it is opened. Finding it again at the end shows
    // that the extra taps did not start another movement.
    const float lowered = find("PAUSE HOLDER").child(0).position().y;
    game.run(R"(tap "Pause Button"
                wait 1
                tap "Play Button_Pause"
                tap "Play Button_Pause"
                tap "Restart Button_Pause"
                wait 1)");
    EXPECT_EQ(game.logged("Showing Ad"), 0);
    EXPECT_EQ(find("PAUSE HOLDER").child(0).position().y, lowered);
}

TEST(Pause, IsRefusedAfterAWinAndOnceTheDoorCloses) {
    for (const char* message : {"ShowWinScreen", "showFailedScreen"}) {
        isolated([&] {
            LevelGame game;
            game.start();
            find("_GameManager").send(message);
            // Both ways into the pause are tried, the key and the button, and either would show as
            // a time scale of 0.
            game.run("key Escape\nexpect time-scale 1\npoke \"Pause Button\"\nexpect time-scale 1");
        });
    }
}

TEST(Pause, LetsTheCurtainOpen) {
    LevelGame game;
    // Pauses in the first frames of the level, while the curtain is still in front. It has to
    // finish and go although game time stands still.
    game.run("boot LoadingScene\nuntil-scene _World\nframes 2\nkey Escape\nexpect time-scale 0\nwait 2.5");
    EXPECT_FALSE(Loading::Instance());
    game.run("tap \"Play Button_Pause\"\nexpect time-scale 1");
}

TEST(Pause, HasButtonsThatAnimateBeforeTheyAct) {
    LevelGame game;
    game.start();
    // A tenth of a second after the message the button is already shrinking while the game is
    // still paused, so the exit waits for the animation.
    game.run("key Escape\nsend _GameManager backToMenu\nwait 0.1\nexpect time-scale 0");
    EXPECT_LT(find("Menu_Pause").localScale().x, 0.9f);
    game.run("until-scene \"_Mapa 1\" 2\nexpect time-scale 1");

    game.start();
    const Ref<Manage> first = game.manager();
    game.run(
        "key Escape\nsend _GameManager unPause\nwait 2\nexpect time-scale 0\nsend _GameManager restartLevel\nwait 2");
    // The restarted level has the same build index, so the emptied reference is what shows that
    // the scene was really loaded again.
    EXPECT_FALSE(first);
    EXPECT_EQ(scenes().currentIndex(), LevelGame::kLevelScene);
}

TEST(Tutorial, StopsPlayUntilItsPopupIsTapped) {
    LevelGame game;
    game.addAsset("prefabs/lesson.xml", R"(<prefab><object prefab="ui/popup" lowered="0">
        <object name="Tutorial Jump"><BoxCollider size="4"/></object></object></prefab>)");
    game.start();
    // Sets up by hand what an open lesson looks like: popup raised, time stopped, pause locked.
    // The tap has to undo the last two, while Escape before it must change nothing.
    placePrefab("lesson").child(0).get<Animator>().play("OpenPopup");
    setTimeScale(0);
    Manage::pauseEnabled = false;
    game.run("wait 1\nkey Escape\nexpect time-scale 0\ntap \"Tutorial Jump\"\nexpect time-scale 1");
    EXPECT_TRUE(Manage::pauseEnabled);
}

TEST(Tutorial, ThatOpensBehindTheClosingDoorDoesNotHoldTheExitUp) {
    WholeGame game;
    // Uses the real first level, as the lesson must be reached by running. The scale drops to 0
    // after the exit was tapped, which is the lesson opening, and the map still has to load with
    // time at 1.
    game.run(R"(boot
                level "_World 1 Banana" 1
                until x Monkey > 10
                key Escape
                wait 1
                tap "Menu Button_Pause"
                until time-scale 0 within 0.7
                until-scene _Mapa 1
                expect time-scale 1)");
}

TEST(Tutorial, ThatOpensInTheFrameOfTheWinDoesNotHoldTheStarsUp) {
    LevelGame game;
    game.start();
    // Stands for a lesson that stopped time just before the win. The stars and the stored record
    // must come about without game time.
    setTimeScale(0);
    game.win(500);
    EXPECT_EQ(storedRecord(1), "1#3#500");
}

TEST(Tutorial, ScreenIsTappedAwayOnlyOnceItsColliderIsPlaced) {
    LevelGame game;
    game.addAsset("prefabs/lesson.xml",
                  R"(<prefab><object name="Tutorial1_Screen"><BoxCollider size="4"/></object></prefab>)");
    game.start();
    placePrefab("lesson").setName("Tutorial1_Screen");
    setTimeScale(0);
    game.run("tap Tutorial1_Screen\nexpect time-scale 0");
    // The same tap does nothing before this flag is set and closes the screen after it.
    TutorialTriggers::postavljenCollider = true;
    game.run("tap Tutorial1_Screen\nexpect time-scale 1\nexpect active Tutorial1_Screen false");
}

TEST(KeepPlaying, SellsABananaAndRevivesTheHeroOnce) {
    LevelGame game;
    prefs().setInt("TotalMoney", 2000);
    game.start();
    game.run(R"(send _GameManager ShowKeepPlayingScreen
                wait 1
                expect text "Text/Banana Number" 1
                tap "Button Play_Revive"
                tap "Button Buy Banana"
                expect pref TotalBananas 0)");
    EXPECT_THAT(game.calls(), IsEmpty());

    // The banana costs 2000, as 2001 leaves 1, yet with exactly 2000 the purchase above was
    // refused: the player must have more than the price.
    StagesParser::addMoney(1);
    game.run(R"(tap "Button Buy Banana"
                expect pref TotalMoney 1
                expect pref TotalBananas 1)");
    StagesParser::addBananas(5);
    // Six bananas are in stock and two taps follow, but a single one is spent and the hero is
    // revived once. The count then stands at 2.
    game.run(R"(tap "Button Play_Revive"
                tap "Button Play_Revive"
                wait 1
                expect pref TotalBananas 5
                expect tappable "Button Play_Revive" false
                expect tappable "Pause Button" true)");
    EXPECT_THAT(game.calls(), ElementsAre("revive"));
    EXPECT_EQ(game.manager().keepPlayingCount, 2);
}

TEST(KeepPlaying, GreysTheOffersThatThePlayerCannotPayFor) {
    LevelGame game;
    prefs().setInt("TotalMoney", 2000);
    game.start();
    const auto grey = [](std::string_view button) {
        // Both the image and the tint have to change, so a button that was merely darkened or
        // merely swapped doesn't pass as grey.
        return find(button).get<Sprite>().image == Image::named("ui/wide_grey") && find(button).get<Tint>().color.r < 1;
    };
    game.run("send _GameManager ShowKeepPlayingScreen\nwait 1");
    EXPECT_TRUE(grey("Button Play_Revive"));
    EXPECT_TRUE(grey("Button Buy Banana"));

    StagesParser::addMoney(1);
    // Shown again because the money was added from outside, and the offers are judged when the
    // screen opens. A purchase on the screen updates both buttons without that.
    game.run("send _GameManager ShowKeepPlayingScreen\nwait 1");
    EXPECT_FALSE(grey("Button Buy Banana"));
    game.run(R"(tap "Button Buy Banana"
                expect pref TotalBananas 1)");
    EXPECT_FALSE(grey("Button Play_Revive"));
    EXPECT_TRUE(grey("Button Buy Banana"));
    EXPECT_EQ(find("Button Play_Revive").get<Sprite>().image, Image::named("ui/wide_green"));
}

TEST(PowerCards, TakeStockBeforeCoinsAndPowerTheHeroUp) {
    LevelGame game;
    game.run("set-int TotalMoney 600\nset-text PowerUps 2#0#0");
    game.start();
    // The first card comes out of the stock, 2 to 1, and costs no money. The magnet has no stock
    // and takes 100 of the 600. The shield is then refused at 500, so the hero receives two
    // powers.
    game.run(R"(send _GameManager showPickPowers
                wait 1
                tap "Power_Double Coins Interface"
                expect pref PowerUps 1#0#0
                expect tappable "Power_Double Coins Interface" false
                tap "Power_Magnet Interface"
                expect pref TotalMoney 500
                tap "Power_Shield Interface"
                expect pref TotalMoney 500
                wait 4
                expect tappable "Power_Shield Interface" false)");
    EXPECT_THAT(game.calls(), ElementsAre("power-up 0", "power-up 1"));
    EXPECT_EQ(game.manager().coinValue(), 2);
}

TEST(WinScreen, RatesTheRunAgainstTheThreeStarScore) {
    const struct {
        int full, points;
        float seconds;
        // With a full score of 500, 350 is 70 percent and earns the second star, while 345 stays
        // at one; 35 of 50 draws the same line. A run of 40 seconds adds 500 points, 10 becoming
        // 510, and 40.01 seconds add nothing. A full score of 0 must not break the division.
        std::string record;
    } runs[] = {{500, 345, 50, "1#1#345"}, {500, 350, 50, "1#2#350"}, {500, 499, 50, "1#2#499"},
                {500, 500, 50, "1#3#500"}, {500, 10, 40, "1#3#510"},  {500, 10, 40.01f, "1#1#10"},
                {500, 0, 50, "1#1#0"},     {50, 35, 50, "1#2#35"},    {0, 1, 50, "1#3#1"}};
    for (const auto& run : runs) {
        isolated([&] {
            LevelGame game({.threeStarScore = run.full});
            game.start();
            game.win(run.points, run.seconds);
            EXPECT_EQ(storedRecord(1), run.record);
            EXPECT_EQ(storedRecord(2), "2#0#0");
            EXPECT_EQ(StagesParser::zadnjiOtkljucanNivo, 2);
        });
    }
}

TEST(WinScreen, CanGiveItsStarsWithoutTheBar) {
    LevelGame game;
    game.start();
    Manage::addPoints(400);
    // Opened by hand because the message below starts with the stars and skips the steps before
    // them. 400 of 500 is 80 percent and gives two stars.
    find("Level Win_Lose SCENA").child("Popup za WIN HOLDER").setActive(true);
    game.run("send _GameManager waitForStars1\nwait 3");
    EXPECT_EQ(storedRecord(1), "1#2#400");
}

TEST(WinScreen, AsksForARatingAfterAWorldsSixthLevel) {
    for (const char* answer : {"key Escape", "tap RateButtonNO", "tap RateButtonYES"}) {
        isolated([&] {
            LevelGame game({.level = 6});
            game.start();
            game.win(10);
            // The question has to close on each of the three answers, with Escape counting as one.
            game.run(fmt::format("expect tappable RateButtonYES true\n{}\nwait 1\nexpect tappable RateButtonYES false",
                                 answer));
        });
    }
}

TEST(Outcome, AWinIsBankedOnceAndOutlastsAFailure) {
    LevelGame game;
    game.start();
    Manage::addCoins(5);
    // Two kinds of failure arrive right after the win. The five coins must be stored once, and the
    // empty advert count shows that no restart was begun.
    game.run(R"(send _GameManager ShowWinScreen
                send _GameManager ShowKeepPlayingScreen
                send _GameManager showFailedScreen
                wait 6
                expect pref TotalMoney 5
                expect tappable "Button Next_Win" true)");
    EXPECT_EQ(game.logged("Showing Ad"), 0);
    EXPECT_THAT(game.calls(), ElementsAre("stop"));
}

TEST(Outcome, AFailureRestartsOnceAndOutlastsAWin) {
    LevelGame game;
    game.start();
    const Ref<Manage> failed = game.manager();
    game.run("send _GameManager showFailedScreen\nframes 3\nsend _GameManager showFailedScreen");
    // Earned after the failure, so the restart has to drop them. The sum of stored money, points
    // and coins at the end is 0 just when none was kept, as none of them is negative here.
    Manage::addPoints(30);
    Manage::addCoins(5);
    game.wait(1);
    EXPECT_FALSE(failed);
    EXPECT_EQ(scenes().currentIndex(), LevelGame::kLevelScene);
    EXPECT_EQ(game.logged("Showing Ad: Android_Interstitial"), 1);
    EXPECT_EQ(prefs().getInt("TotalMoney") + Manage::points + Manage::coinsCollected, 0);
}

TEST(Exits, LeadToTheirScenesAndOnlyARestartStaysInABonusLevel) {
    constexpr int kSame = LevelGame::kLevelScene;
    constexpr int kLast = levelSlot(5, 19) + 1;
    const struct {
        std::string button;
        int level;
        bool bonus;
        int scene;
    } exits[] = {{"Menu Button_Pause", 70, true, 5},         {"Restart Button_Pause", 70, true, kSame},
                 {"Button Mapa_Failed", 70, true, 5},        {"Button Home_Failed", 70, true, 1},
                 {"Button Restart_Failed", 70, true, kSame}, {"Button Mapa_Win", 70, true, 3},
                 {"Button Restart_Win", 70, true, kSame},    {"Button Next_Win", kLast, true, 9},
                 {"Button Mapa_Win", kLast, true, 3},        {"Button Next_Win", 70, false, 5},
                 {"Button Next_Win", kLast, false, 18},      {"Button Mapa_Win", kLast, false, 18}};
    for (const auto& exit : exits) {
        isolated([&] {
            SCOPED_TRACE(fmt::format("{} in level {}", exit.button, exit.level));
            LevelGame game({.level = exit.level, .bonus = exit.bonus});
            game.start();
            if (exit.button.ends_with("Pause")) game.run("key Escape\nwait 1");
            if (exit.button.ends_with("Win")) game.win(10);
            // The popup is switched on directly, since showFailedScreen would restart the level by
            // itself before a button could be tapped.
            if (exit.button.ends_with("Failed"))
                find("Level Win_Lose SCENA").child("Popup za LOSE HOLDER").setActive(true);

            EXPECT_EQ(game.leaveBy(exit.button), exit.scene);
            // True for the restarts alone, as the table gives the level's own scene just for those
            // rows. The music check below follows the same line.
            EXPECT_EQ(StagesParser::bonusLevel, exit.scene == kSame);
            EXPECT_EQ(isPlaying(PlaySounds::BackgroundMusic_Gameplay), exit.scene == kSame);
            EXPECT_EQ(timeScale(), 1);
            EXPECT_EQ(game.logged("Showing Ad"), 1);
            EXPECT_TRUE(StagesParser::record(kLast).locked());
        });
    }
}

TEST(Exits, AdvanceTheTutorialAfterAWin) {
    LevelGame game;
    // Set before start, which would otherwise fill in the text of a finished tutorial. Leaving
    // from the pause comes first and must not advance it; then the wins bring it to "1#2" and
    // "2#2", where it stays.
    prefs().setText("OdgledaoTutorial", "0#0");
    game.start();
    game.run("key Escape\nwait 1");
    EXPECT_EQ(game.leaveBy("Menu Button_Pause"), 1);

    for (const char* stage : {"1#2", "2#2", "2#2"}) {
        game.start();
        game.win(10);
        game.leaveBy("Button Next_Win");
        EXPECT_EQ(prefs().getText("OdgledaoTutorial"), stage);
        EXPECT_TRUE(prefs().has("VecPokrenuto"));
    }
}

TEST(Exits, NeedThePressAndTheReleaseOnOneButton) {
    LevelGame game;
    game.start();
    game.run("key Escape\nwait 1");
    const Object& button = find("Restart Button_Pause");
    driver::press(driver::screenPosition(button).value());
    EXPECT_FLOAT_EQ(button.localScale().x, 0.8f);
    // Release happens over another button than the press, so neither may act: the first one
    // returns to full size and the game stays paused.
    driver::move(driver::screenPosition(find("Menu Button_Pause")).value());
    driver::release();
    EXPECT_EQ(button.localScale().x, 1);
    EXPECT_EQ(timeScale(), 0);
}

/// Always has an advert, which is over at once.
struct WillingAdverts : AdvertService {
    // Static, because the service itself is handed over to the game and the test has to read the
    // list afterwards.
    static inline std::vector<std::string> calls;

    void initialise(const std::string& gameId, bool, AdvertListener done) override { answer("start " + gameId, done); }
    void load(const std::string& unit, AdvertListener done) override { answer("load " + unit, done); }
    void show(const std::string& unit, AdvertListener done) override { answer("show " + unit, done); }

    static void answer(std::string call, const AdvertListener& done) {
        // Noted before the answer is given, since the listener may ask for the next step at once,
        // and that call has to stand behind this one.
        calls.push_back(std::move(call));
        done({});
    }
};

TEST(Adverts, AreKeptLoadedForTheDevice) {
    LevelGame game;
    // Installed before start, as the boot is where the service is first started. The device and
    // the game id are set early for the same reason.
    setAdverts(std::make_unique<WillingAdverts>());
    device().isIPhone = true;
    settings().iosGameId = "77";
    game.start();
    game.manager().showFailedScreen();
    // The load at the end is the point: once an advert has been shown, the next is fetched without
    // waiting for another exit.
    EXPECT_THAT(WillingAdverts::calls,
                ElementsAre("start 77", "load iOS_Interstitial", "show iOS_Interstitial", "load iOS_Interstitial"));
}

}  // namespace
}  // namespace level
