/*
 * Plays levels with chosen mission lists, feeds kills, coins and distance into static calls of
 * Manage and MissionManager, and reads the outcome from labels and recorded calls. The counters
 * and the mission table are static members, so a loop that builds several games puts each one
 * inside isolated. The table tests boot with a replaced or remote Missions.xml, and the last test
 * follows damage from an enemy to the mission count and its spawner.
 */
#include "level/enemy_health.h"
#include "level/level_game.h"
#include "level/texts/language_manager.h"
#include "support/loopback_server.h"

namespace level {
namespace {

using enum MissionKind;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Missions, EachKindIsShownCountedAndWinsTheLevel) {
    for (int number = 0; number < kMissionKindCount; ++number) {
        isolated([&] {
            SCOPED_TRACE(number);
            const auto kind = static_cast<MissionKind>(number);
            LevelGame game({.targets = {{kind, 2}}});
            game.start();
            // These two kinds keep the current number in a label of its own, so it reads "1" where
            // the others read "1/2".
            const bool split = kind == Coins || kind == Distance;
            const char* label = split ? "Mission1/TextFieldSplit Mission1/Field/Current Number"
                                      : "Mission1/TextField Mission1/Field/Number";
            for (int total = 1; total <= 2; ++total) {
                EXPECT_FALSE(game.manager().won());
                if (kind == Distance) {
                    // Distance is reported as the total so far, while coins are added one by one.
                    MissionManager::DistanceEvent(static_cast<float>(total));
                } else if (kind == Coins) {
                    Manage::addCoins(1);
                } else {
                    // A Diamonds mission is fed one red and then one blue, so both colours must
                    // add to the same count.
                    Manage::count(kind == Diamonds ? std::array{RedDiamonds, BlueDiamonds}[total - 1] : kind);
                }
                EXPECT_EQ(textOf(label), fmt::format("{}{}", total, split ? "" : "/2"));
            }
            EXPECT_TRUE(game.manager().won());
        });
    }
}

TEST(Missions, CountAsDoneOnceAndTellTheAssembly) {
    LevelGame game({.targets = {{RobotFly, 2}, {FlyGorilla, 1}, {Distance, 500}}});
    game.start();
    // The target is 1, so the second and third kill must neither lower the three open quests below
    // 2 nor cause another "reset 4".
    for (int kill = 0; kill < 3; ++kill) Manage::count(FlyGorilla);
    EXPECT_EQ(MissionManager::NumberOfQuests, 2);
    EXPECT_THAT(game.calls(), ElementsAre("quota 1 3.5", "quota 4 7", "measure", "reset 4"));
}

TEST(Missions, StandBesideIconsOfTheirOwn) {
    LevelGame game({.targets = {{RobotRoll, 1}, {Gorilla, 1}}});
    game.start();
    game.run(R"(expect active "Mission1/Babun Bumerang" true
                expect active "Mission2/Gorila" true)");
}

TEST(Missions, DistanceScoresEachTenOnceAndOnlyWhereItIsAsked) {
    for (const MissionKind kind : {Distance, Coins}) {
        isolated([&] {
            LevelGame game({.targets = {{kind, 100}}});
            game.start();
            // The jump from 0 to 19 passes over 10, 20 comes twice and 21 lies between tens, yet
            // the score must end at 20.
            for (const float distance : {0, 19, 20, 20, 21, 30}) MissionManager::DistanceEvent(distance);
            EXPECT_EQ(textOf("PTS Number"), kind == Distance ? "20" : "0");
            EXPECT_FALSE(game.manager().won());
        });
    }
}

TEST(MissionTable, DescribesALevelInTheChosenLanguage) {
    LevelGame game;
    game.boot();
    for (const std::string_view code : kLanguageCodes) {
        LanguageManager::chosenLanguage = code;
        EXPECT_EQ(MissionManager::missions[0].IspisiDescriptionNaIspravnomJeziku(), fmt::format("Mission{}", code));
    }
    LanguageManager::chosenLanguage = "_jp";
    EXPECT_EQ(MissionManager::missions[0].IspisiDescriptionNaIspravnomJeziku(), "");
}

TEST(MissionTable, ThatCannotBeReadIsAnErrorThatNamesIt) {
    const std::string notANumber = replaceAll(readAsset("Missions.xml"), ">0<", ">none<");
    for (const std::string& table : std::vector<std::string>{"", "<m>", "<m/>", "<m><r><v>1</v></r></m>", notANumber}) {
        isolated([&] {
            // Not called game as elsewhere, because a local of that name would hide the function
            // game() used below.
            LevelGame level;
            level.addAsset("Missions.xml", table);
            game().boot();
            level.frames(2);
            EXPECT_THAT(level.takeErrors(), ElementsAre(HasSubstr("Missions.xml")));
            EXPECT_TRUE(MissionManager::missions.empty());
        });
    }
}

TEST(MissionTable, CanComeFromTheWeb) {
    // Declared before the game, so it is destroyed after it and can answer for as long as the game
    // lives.
    const LoopbackServer server({{"/missions", readAsset("Missions.xml")}});
    WholeGame game;
    game.load(fmt::format(R"(<object name="Table"><MissionManager xmlName="{}/missions"/></object>)", server.host()));
    awaitNetwork(game, [] { return StagesParser::stagesLoaded; });
    EXPECT_EQ(MissionManager::totalMissions, kLevelCount + 1);
}

struct Spawner : Behaviour, EnemySpawner {};

TEST(EnemyHealth, CountsOneKillForEachLife) {
    LevelGame game({.targets = {{RobotWalk, 5}}});
    game.start();
    Spawner& spawner = createObject("Spawner").add<Spawner>();
    EnemyHealth& enemy = createObject("Enemy").add<EnemyHealth>();
    enemy.HP = 2;
    // With both flags set a kill must count as robot_walk alone; robot_flyKilled stays 0 below.
    enemy.robot_walk = enemy.robot_fly = spawner.HasSpawned = true;
    enemy.SpawnReference = &spawner;

    enemy.DealDamage(1);
    EXPECT_TRUE(enemy.object().active() && spawner.HasSpawned);
    enemy.DealDamage(1);
    // This hit lands on an enemy already dead and must add neither points nor a kill.
    enemy.DealDamage(1);
    EXPECT_FALSE(enemy.object().active() || spawner.HasSpawned);
    EXPECT_EQ(Manage::points, 20);

    enemy.ResetujBabuna();
    // After the reset even a hit of 0 ends the new life, which makes the count 2/5.
    enemy.DealDamage(0);
    EXPECT_EQ(textOf("Mission1/TextField Mission1/Field/Number"), "2/5");
    EXPECT_EQ(Manage::robot_flyKilled, 0);
}

}  // namespace
}  // namespace level
