/*
 * Checks how the factory lays pieces and fills their slots, on the small tracks that TestTrack
 * builds from a plan. Building a track already lays the start pieces and fills piece 1; fillUpTo
 * then moves the camera on until a later piece has been filled. The tests read the result from
 * placementsOf, which lists piece numbers, or from the end of the chain. Piece n begins at n *
 * kPieceLength, because the start stretch takes up the first length.
 */
#include <gmock/gmock.h>

#include <set>

#include "level/manager/level_manager.h"
#include "test_track.h"

using namespace runner;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

float endOfChain() {
    return LevelFactory::GranicaDesno->position().x;
}

int chanceOfFirstEnemySlot() {
    for (const auto& piece : findComponents<LevelPrefabProperties>()) {
        // The first piece begins exactly where the start stretch ends. The -1 below stands for no
        // such piece and fails any lower bound.
        if (piece->object().position().x == TestTrack::kPieceLength) return piece->enemiesSlots.at(0)->Verovatnoca;
    }
    return -1;
}

}  // namespace

TEST(LevelFactory, SetsTheChanceOfEnemiesByLevelAndTour) {
    const struct {
        int level, tour, difficulty, least, most;
    } cases[] = {
        {1, 1, 1, 10, 14}, {20, 3, 9, 50, 69}, {66, 1, 5, 20, 39}, {240, 1, 16, 100, 100}, {396, 3, 27, 100, 100}};
    for (const auto& expected : cases) {
        isolated([&] {
            // The chance is checked as a range, since it is not one fixed number at the lower
            // levels; from difficulty 16 on it must be exactly 100.
            TestTrack track({.level = expected.level, .tour = expected.tour, .enemySlots = slot()});
            EXPECT_EQ(track.factory().overallDifficulty, expected.difficulty);
            EXPECT_GE(chanceOfFirstEnemySlot(), expected.least) << expected.level;
            EXPECT_LE(chanceOfFirstEnemySlot(), expected.most) << expected.level;
        });
    }
}

TEST(LevelFactory, CrowdsTheNextPieceOnceTheDifficultyIsRaised) {
    TestTrack track({.enemySlots = slot("2") + slot("2") + slot("2"), .enemies = entity(1)});
    // Piece 1 is filled by now, so the new difficulty shows from piece 2 on. All three of its
    // slots want type 2 and the pool holds just one entity of type 1.
    track.factory().setDifficulty(16);
    track.fillUpTo(2);
    EXPECT_EQ(std::ranges::count(track.placementsOf(2), 2), 3) << "the pool has none of that type, so these are copies";
}

TEST(LevelFactory, LaysNoMoreStartPiecesThanThereAre) {
    TestTrack track({.pieces = 3, .startPieces = 9});
    // The start stretch and the three existing pieces make four lengths, although nine were asked
    // for.
    EXPECT_EQ(endOfChain(), 4 * TestTrack::kPieceLength);
}

TEST(LevelFactory, SkipsAPieceAfterDawdlingButNeverPassesTheNewest) {
    TestTrack track({.coinSlots = slot(), .coins = entity(1, 5)});
    for (int piece = 2; piece <= 4; ++piece) {
        // Active time passes without the camera moving. The first border then skips piece 2 and
        // fills 3; after that the newest piece is just one ahead, so 4 and 5 follow without a gap.
        Manage::Instance()->aktivnoVreme += 15;
        track.fillUpTo(piece);
    }
    EXPECT_THAT(track.placementsOf(1), ElementsAre(1, 3, 4, 5));
}

TEST(LevelFactory, LaysOnlyPiecesThatMayFollow) {
    // The start stretch and two pieces make three lengths, and a fitting follower adds a fourth.
    // maximumLevel is inclusive: 5 still grows in level 5 and 4 does not. A piece without
    // moguDaSeNakace grows in spite of its maximumLevel, but not with tipTerena -10.
    const struct {
        const char* fields;
        bool grows;
    } cases[] = {{R"(tipTerena="1" moguDaSeNakace="1" maximumLevel="5")", true},
                 {R"(tipTerena="1" moguDaSeNakace="2" maximumLevel="5")", false},
                 {R"(tipTerena="1" moguDaSeNakace="1" maximumLevel="4")", false},
                 {R"(tipTerena="1" maximumLevel="4")", true},
                 {R"(tipTerena="-10" maximumLevel="5")", false}};
    for (const auto& expected : cases) {
        isolated([&] {
            TestTrack track({.level = 5, .pieceFields = expected.fields});
            track.fillUpTo(2);
            EXPECT_EQ(endOfChain(), (expected.grows ? 4 : 3) * TestTrack::kPieceLength) << expected.fields;
        });
    }
}

TEST(LevelFactory, OffersPowerUpsFromTheSecondPieceUntilTheyAreCollected) {
    TestTrack track({.specialSlots = slot() + slot(),
                     .specials = entity(1, 2, "", "Magnet Holder") + entity(3, 2, "", "Shield Holder")});
    EXPECT_THAT(track.placementsOf(1), IsEmpty());
    EXPECT_THAT(track.placementsOf(3), IsEmpty());

    // Set before the camera moves, so that piece 2 is filled with it known. Both slots then take a
    // shield and none takes a magnet.
    track.factory().magnetCollected = true;
    track.fillUpTo(2);
    EXPECT_THAT(track.placementsOf(1), IsEmpty());
    EXPECT_THAT(track.placementsOf(3), ElementsAre(2, 2));
}

TEST(LevelFactory, HonoursLevelsLimitsAndSlotChances) {
    TestTrack track(
        {.coinSlots = slot("1") + slot("2") + slot("3", 0),
         .coins = entity(1, 1, R"(maxBrojPojavljivanja="2")") + entity(2, 1, R"(minimumLevel="2")") + entity(3)});
    track.fillUpTo(7);
    // Each slot accepts one type, so each type meets one limit. Type 1 appears twice and is then
    // used up, where it would otherwise come back in piece 5. Type 2 waits for a higher level, and
    // the slot of type 3 has no chance.
    EXPECT_THAT(track.placementsOf(1), ElementsAre(1, 3));
    EXPECT_THAT(track.placementsOf(2), IsEmpty());
    EXPECT_THAT(track.placementsOf(3), IsEmpty());
}

TEST(LevelFactory, StandsDecorationsOnTheGroundTurnedAndSized) {
    std::string slots;
    // With 24 random draws the four turns and more than six sizes are all but certain to show up.
    for (int i = 0; i < 24; ++i) slots += slot();
    TestTrack track({.factoryFields = R"(NormalEnv="true")",
                     .scenery = R"(<object position="150 -3"><BoxCollider size="10 2 10"/></object>)",
                     .decorSlots = slots,
                     .decor = entity(1, 24, R"(DozvoljenoSkaliranje="true")")});
    std::set<int> turns;
    std::set<float> sizes;
    for (const EntityProperties* decoration : entitiesOf(find("__EnvironmentPool"))) {
        // An entity that is still free lies in its pool and was never stood on the ground.
        if (decoration->slobodanEntitet) continue;
        // The ground box is 2 high around y = -3, so its top is at -2.
        EXPECT_NEAR(decoration->object().position().y, -2, 0.05);
        turns.insert(roundToInt(toEuler(decoration->object().rotation()).y) % 360);
        sizes.insert(decoration->object().localScale().x);
    }
    EXPECT_THAT(turns, ElementsAre(0, 90, 180, 270));
    EXPECT_THAT(sizes, testing::AllOf(testing::SizeIs(testing::Gt(6)), testing::Each(testing::FloatNear(1.5f, 0.5f))));
}

TEST(LevelFactory, RevivesThePartsOfAnEnemyThatHaveHealthAndSkipsTheOthers) {
    TestTrack track({.level = 396, .enemySlots = slot(), .enemies = R"(
        <object>
          <EntityProperties Type="1"/>
          <object name="Without"/>
          <object><object name="[Enemy] - Tarrix" active="false"><EnemyHealth/></object></object>
        </object>)"});
    // Level 396 lets the enemy slot pass for certain. The part called Without has no EnemyHealth
    // and must not stop the enemy from being placed.
    EXPECT_THAT(track.placementsOf(1), ElementsAre(1));
    EXPECT_TRUE(tryFind("[Enemy] - Tarrix"));
}

TEST(LevelFactory, CanFillAPieceAsItLaysIt) {
    TestTrack track({.coinSlots = slot(), .coins = entity(1, 2)});
    // Makes the factory lay a piece out of turn and fill it in the same go: the second coin lands
    // in piece 3 while 2 gets none.
    track.run("send Factory RepositionCoroutine");
    track.fillUpTo(1);
    EXPECT_THAT(track.placementsOf(1), ElementsAre(1, 3));
}

TEST(Recycler, FreesAnEntityAtTheBorderOfItsOwnPiece) {
    TestTrack track({.coinSlots = slot(), .coins = entity(1)});
    track.fillUpTo(5);
    // One coin has to serve the whole track, so the gaps between its placements tell when it was
    // freed.
    EXPECT_THAT(track.placementsOf(1), ElementsAre(1, 3, 5)) << "it is still ahead when the next piece is filled";
}

TEST(Recycler, RestsAReleasedPieceForOneRound) {
    TestTrack track({.pieces = 3});
    track.fillUpTo(3);
    // All three pieces lie once piece 2 is filled, which makes four lengths. The next border
    // releases the first of them, but it rests, so the chain cannot grow until the border after
    // that.
    EXPECT_EQ(endOfChain(), 4 * TestTrack::kPieceLength);
    track.fillUpTo(4);
    EXPECT_EQ(endOfChain(), 5 * TestTrack::kPieceLength);
}

TEST(Recycler, StillReleasesButLaysNothingOnceTheFinishIsDue) {
    TestTrack track({.coinSlots = slot(), .coins = entity(1)});
    // Sent before the camera moves, so no border adds a piece and the chain keeps its first three
    // lengths.
    track.run("send Factory PostaviFinish");
    track.fillUpTo(3);
    EXPECT_EQ(endOfChain(), 3 * TestTrack::kPieceLength);
    EXPECT_TRUE(entitiesOf(find("__CoinsPool")).front()->slobodanEntitet);
}

TEST(TerrainPiece, PutsBackItsMovingPartsAndTheHeightOfItsSlots) {
    TestTrack track({.pieceFields = R"(MovingObject="Special_Slots")", .coinSlots = slot()});
    auto& piece = *findComponent<LevelPrefabProperties>();
    piece.MovingObject[0]->setLocalPosition({1, 2, 3});
    piece.coinsSlots[0]->object().setLocalPosition({1, 2, 3});
    piece.Newpos_object();
    EXPECT_EQ(piece.MovingObject[0]->localPosition(), Vec3(0));
    // The slot was made at (50, 5). Its height and depth are put back, while the x it was given
    // stays.
    EXPECT_EQ(piece.coinsSlots[0]->object().localPosition(), Vec3(1, 5, 0));
}
