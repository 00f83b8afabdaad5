/*
 * Seeds the preferences with saved text, boots or plays a level, and compares the stored records
 * with the static state of StagesParser. A level record reads number#stars#points, with 0 stars
 * for an open level and -1 for a locked one, and records are joined by "_". Seeds have to be
 * written before boot or start, since that is when they are read and mended. Later tests cover the
 * coin counter, logging out, the outfit and the separate star file, which work on the same static
 * state.
 */
#include "level/level_game.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace level {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// The stars of a finished first world that add up to `total`.
std::vector<int> firstWorldWith(int total) {
    // Each level gets 2 stars and the first absorbs the difference, so 133 gives it 3 and 132
    // leaves it at 2. Totals outside 131 to 133 would push it out of the range 1 to 3.
    std::vector<int> stars(kStagesPerWorld, 2);
    stars[0] += total - 2 * kStagesPerWorld;
    return stars;
}

TEST(Boot, HalvesTexturesOnlyOnTheSmallestDevices) {
    // The second and third device each pass one limit by the smallest step, so halving needs both
    // little memory and a single core.
    const struct {
        int memory, cores;
        bool halved;
    } devices[] = {{1024, 1, true}, {1025, 1, false}, {1024, 2, false}};
    for (const auto& test : devices) {
        isolated([&] {
            LevelGame game;
            device() = {.memoryMegabytes = test.memory, .processorCount = test.cores};
            game.boot();
            EXPECT_EQ(Texture::mipmapLimit(), test.halved ? 1 : 0) << test.memory << " MB, " << test.cores;
        });
    }
}

TEST(ProgressStore, OpensAWorldForItsStarsAndTheLastLevelBeforeIt) {
    // These 65 levels hold 195 stars, far more than the 133 needed, but the last level is not won,
    // so the next world stays shut.
    std::vector<int> unfinished(kStagesPerWorld - 1, 3);
    const struct {
        std::vector<int> stars;
        int tour;
        bool open;
    } saves[] = {{firstWorldWith(133), 1, true},
                 {firstWorldWith(132), 1, false},
                 {unfinished, 1, false},
                 {firstWorldWith(132), 5, true}};
    for (const auto& save : saves) {
        isolated([&] {
            LevelGame game;
            prefs().setText("AllLevels", levelsWon(save.stars));
            prefs().setInt("Tour", save.tour);
            game.boot();
            EXPECT_THAT(StagesParser::unlockedWorlds, ElementsAre(true, save.open, false, false, false, false));
            // The index counts from 0, so this is level 67, the first of the second world.
            EXPECT_EQ(StagesParser::record(kStagesPerWorld).locked(), !save.open);
        });
    }
}

TEST(ProgressStore, AsksForAThirdOfEachToursStars) {
    const std::array<int, kWorldCount> tours[] = {
        {0, 400, 850, 1350, 1850, 2350}, {0, 400, 1000, 1500, 2000, 2600}, {0, 400, 1100, 1650, 2200, 2800}};
    for (int tour = 1; tour <= 3; ++tour) {
        isolated([&] {
            LevelGame game;
            prefs().setInt("Tour", tour);
            game.boot();
            for (int world = 0; world < kWorldCount; ++world) {
                // Integer division drops the remainder: 400 / 3 gives the 133 stars that the test
                // above relies on.
                EXPECT_EQ(StagesParser::SetsInGame[world].starRequirement, tours[tour - 1][world] / 3);
            }
        });
    }
}

TEST(ProgressStore, PadsTheListsOfAShorterRelease) {
    LevelGame game;
    prefs().setText("AllLevels", "1#3#900_2#0#0");
    prefs().setText("BonusLevel", "1#0#-1#-1");
    game.boot();
    // The two saved records stay as they are; the first one added is open and those after it are
    // locked.
    EXPECT_THAT(prefs().getText("AllLevels"), StartsWith("1#3#900_2#0#0_3#0#0_4#-1#0_"));
    EXPECT_EQ(storedRecord(kLevelCount), "396#-1#0");
    EXPECT_EQ(split(prefs().getText("BonusLevel"), '_').size(), kWorldCount);
    // Worlds count from 0 but chests from 1, so this reads the leading 1 of the saved text.
    EXPECT_EQ(StagesParser::bonusState(0, 1), BonusState::Completed);
    EXPECT_EQ(game.logged("malformed"), 0);
}

TEST(ProgressStore, MendsEachBadFieldAndKeepsTheBadText) {
    const std::string levels = levelsWon({3, 2, 1});
    // Only what is broken falls back. "2#2#many" loses its points but keeps its stars, while "2#9"
    // lacks a field, so the whole record becomes 2#0#0 and its neighbours survive.
    const struct {
        std::string key, bad, mended;
    } values[] = {
        {"PowerUps", "4#x", "4#0#0"},
        {"PowerUps", "-1#2#99999999999", "0#2#0"},
        {"OdgledaoTutorial", "", "0#0"},
        {"OdgledaoTutorial", "7#1", "0#1"},
        {"BonusLevel", "1#?#0", "1#-1#0#-1_-1#-1#-1#-1"},
        {"AllLevels", replaceAll(levels, "_2#2#100", "_2#2#many"), "1#3#100_2#2#0_3#1#100_4#0#0_5#-1#0"},
        {"AllLevels", replaceAll(levels, "_2#2#100", "_2#9"), "1#3#100_2#0#0_3#1#100_4#0#0_5#-1#0"},
        {"AllLevels", "rubbish", "1#0#0_2#-1#0"},
        {"AllLevels", "", "1#0#0_2#-1#0"},
        {"TotalMoney", "lots", "0"},
        {"choosenLanguage", "/../../settings", "absent"},
    };
    for (const auto& value : values) {
        isolated([&] {
            SCOPED_TRACE(value.key + " = " + value.bad.substr(0, 30));
            LevelGame game;
            prefs().setText(value.key, value.bad);
            game.boot();
            EXPECT_EQ(scenes().currentIndex(), 1);
            EXPECT_THAT(game.run("print pref " + value.key), StartsWith(value.mended));
            // The fallback "lost" tells a missing copy from a bad text that was itself empty.
            EXPECT_EQ(prefs().getText(value.key + "Unreadable", "lost"), value.bad);
            EXPECT_EQ(game.logged("malformed"), 1);
            EXPECT_EQ(LanguageManager::chosenLanguage, kEnglish);
        });
    }
}

TEST(ProgressStore, ChecksTheRangeOfWhatIndexesAnArray) {
    LevelGame game;
    // Valid values run from 1 to 66: both 67 and 0 become 1, 66 is kept, and the worlds without a
    // key start at 1.
    game.run(
        "set-int TrenutniNivoNaOstrvu0 67\nset-int TrenutniNivoNaOstrvu1 0\nset-int TrenutniNivoNaOstrvu2 66\nboot");
    EXPECT_THAT(StagesParser::trenutniNivoNaOstrvu, ElementsAre(1, 1, 66, 1, 1, 1));
}

TEST(ProgressStore, KeepsRecordsBeyondTheLastLevelThroughAWin) {
    LevelGame game;
    // The last level is 396, so record 397 belongs to no level here, yet the rewrite after a win
    // must carry it along.
    prefs().setText("AllLevels", levelsWon({}) + "_397#2#50");
    game.start();
    game.win(500);
    EXPECT_EQ(storedRecord(1), "1#3#500");
    EXPECT_EQ(storedRecord(397), "397#2#50");
}

TEST(WorldSet, OnlyRaisesItsStars) {
    Set set(kStagesPerWorld);
    // The -1 must not be subtracted from the sum and the later 1 must not lower the 2, so both the
    // stage and the sum end at 2.
    for (const int stars : {-1, 2, 1}) set.SetStarOnStage(3, stars);
    EXPECT_EQ(set.GetStarOnStage(3), 2);
    EXPECT_EQ(set.currentStarsInStage, 2);
    EXPECT_EQ(set.GetStarOnStage(kStagesPerWorld), Set::kNoData);
    // Reading stars one past the end returns kNoData, but asking for the lock there throws.
    EXPECT_THROW(set.IsLvlUnlocked(kStagesPerWorld), Error);
}

TEST(Result, OpensTheNextWorldWithTheStarThatEarnsIt) {
    for (const int held : {131, 132}) {
        isolated([&] {
            LevelGame game({.level = kStagesPerWorld});
            // 65 levels with 2 stars make 130, and two raised to 3 make 132; the third drops to 1
            // when 131 are held. The win with 10 points adds one star, so only 132 reaches the
            // required 133.
            std::vector<int> stars(kStagesPerWorld - 1, 2);
            stars[0] = stars[1] = 3;
            stars[2] -= 132 - held;
            prefs().setText("AllLevels", levelsWon(stars));
            game.start();
            game.win(10);

            const bool earned = held == 132;
            EXPECT_EQ(prefs().getInt("CurrentStars"), held + 1);
            EXPECT_EQ(storedRecord(67), earned ? "67#0#0" : "67#-1#0");
            EXPECT_EQ(StagesParser::openedButNotPlayed[1], earned);
            EXPECT_EQ(game.leaveBy("Button Next_Win"), earned ? 3 : 4);
            EXPECT_EQ(StagesParser::currSetIndex, earned ? 1 : 0);
        });
    }
}

TEST(Result, ReplacesARecordOnlyWithABetterScore) {
    // A lower score and a tie both leave the record alone. A better score replaces it whole, even
    // though the stars drop from 3 to 1, and the total grows by the gain only: 100 + (120 - 100) =
    // 120.
    const struct {
        int points;
        std::string record;
        int total;
    } runs[] = {{90, "1#3#100", 100}, {100, "1#3#100", 100}, {120, "1#1#120", 120}};
    for (const auto& run : runs) {
        isolated([&] {
            LevelGame game;
            prefs().setText("AllLevels", levelsWon({3, 2}));
            prefs().setInt("TotalPoints", 100);
            game.start();
            game.win(run.points);
            EXPECT_EQ(textOf("Points Number level win"), std::to_string(run.points));
            EXPECT_EQ(storedRecord(1), run.record);
            EXPECT_EQ(storedRecord(2), "2#2#100");
            EXPECT_EQ(prefs().getInt("TotalPoints"), run.total);
        });
    }
}

TEST(Result, OfABonusLevelOnlyMarksItsChest) {
    LevelGame game({.level = kStagesPerWorld + 6, .bonus = true});
    game.start();
    // Opens the first chest of the second world, which is the 0 in the text below; the win may add
    // only the 1 of the third chest.
    StagesParser::storeBonusState(1, 1, BonusState::Opened);
    Manage::addCoins(40);
    game.win(900);
    EXPECT_THAT(prefs().getText("BonusLevel"), StartsWith("-1#-1#-1#-1_0#-1#1#-1_-1#"));
    EXPECT_EQ(prefs().getText("AllLevels"), levelsWon({}));
    EXPECT_EQ(prefs().getInt("TotalMoney"), 40);
    game.run("expect tappable RateButtonYES false");
}

TEST(MoneyCounter, EndsOnTheCoinsHeldAfterTenStepsWhateverTheAmount) {
    LevelGame game;
    game.start();
    // Chosen to match no sum of 250 and an amount, so the last text shows that the counter ends on
    // the coins held and not on its own arithmetic.
    StagesParser::currentMoney = 7777;
    TextLabel& label = *game.manager().coinsCollectedText;
    for (const int amount : {100, 7, -255, 0}) {
        setText(label, 250);
        game.manager().startRoutine(StagesParser::moneyCounter(amount, label, true));
        // Read after the routine has started, so 250 is already gone for 100: ten steps from 260
        // to 350 and the closing 7777 make eleven texts.
        std::vector<std::string> shown{label.text};
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            game.frames();
            if (label.text != shown.back()) shown.push_back(label.text);
        }
        EXPECT_EQ(shown.back(), "7777");
        if (amount != 0) {
            // The steps reach the exact sum before the final jump, also for 7, which ten does not
            // divide, and for -255, which passes through -5.
            EXPECT_EQ(shown.at(shown.size() - 2), std::to_string(250 + amount));
        }
        if (amount == 100) {
            EXPECT_THAT(shown, testing::AllOf(testing::SizeIs(11), testing::Contains("260")));
        }
    }
}

TEST(LogOut, ErasesProgressAndRestoresOnlyTheKeysThatExisted) {
    LevelGame game;
    prefs().setText("AllLevels", levelsWon(firstWorldWith(133)));
    game.run("set-int LevelReward 4\nset-float VremeBrojaca 12.5\nset-int TotalMoney 900\nboot");
    find("StagesParserManager").send("ObrisiProgresNaLogOut");

    EXPECT_EQ(prefs().getInt("LevelReward"), 4);
    EXPECT_EQ(prefs().getFloat("VremeBrojaca"), 12.5f);
    // Keys that were absent before must stay absent and not come back with a default value.
    for (const char* key : {"VremeQuit", "OdgledaoTutorial", "ProveriVreme"}) EXPECT_FALSE(prefs().has(key)) << key;
    EXPECT_EQ(prefs().getText("AllLevels"), levelsWon({}));
    EXPECT_FALSE(StagesParser::unlockedWorlds[1]);
    EXPECT_EQ(StagesParser::SetsInGame[0].GetStarOnStage(1), LevelRecord::kLocked);

    // A second boot reads the erased preferences again: the 900 coins are gone and what was
    // written parses without complaint.
    game.restart();
    game.boot();
    EXPECT_EQ(StagesParser::currentMoney, 0);
    EXPECT_EQ(game.logged("malformed"), 0);
}

TEST(Outfit, IsPutOnTheMenusFigureAgainAndTakenOffByALogOut) {
    WholeGame game;
    game.run("set-text choosenLanguage _de\nboot MainScene\nwait 1\nexpect active custom_Majica false");
    StagesParser::glava = 2;
    StagesParser::majica = 4;
    StagesParser::Instance()->ShopDeoIzCompareScores();
    game.run("wait 1\nexpect pref AktivniItemi 2#4#-1\nexpect active custom_Majica true");
    EXPECT_NE(StagesParser::bojaMajice, kWhite);

    game.run("send StagesParserManager ObrisiProgresNaLogOut\nwait 1\nexpect active custom_Majica false");
    EXPECT_EQ(StagesParser::bojaMajice, kWhite);
    // The game began in German, so the English word shows that logging out resets the language
    // too.
    EXPECT_EQ(LanguageManager::Play, "Play");
}

TEST(StarFile, IsSavedToAKeyAndLoadedFromThere) {
    LevelGame game;
    game.run("boot\nsend StagesParserManager CallLoad");
    EXPECT_EQ(StagesParser::totalStars, kLevelCount * kMaxStars);
    StagesParser::SetsInGame[1].SetStarOnStage(4, 2);
    game.run("send StagesParserManager CallSave");

    // Emptied so that the 2 stars can only come back from the saved text.
    StagesParser::SetsInGame.clear();
    game.run("send StagesParserManager CallLoad");
    EXPECT_EQ(StagesParser::SetsInGame.at(1).GetStarOnStage(4), 2);

    game.run("set-text starsandstages <worlds><world\nsend StagesParserManager CallLoad");
    // A failed load clears the flag but keeps the sets already in memory, so code must check the
    // flag and not whether sets exist.
    EXPECT_FALSE(StagesParser::stagesLoaded);
    EXPECT_EQ(StagesParser::SetsInGame.at(1).GetStarOnStage(4), 2);
}

}  // namespace
}  // namespace level
