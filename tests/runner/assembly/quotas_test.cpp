/*
 * Checks how a mission's targets force enemies and diamonds into particular pieces. Most tests
 * give the entities a chance of 0, or slots that refuse them, so that whatever appears must have
 * been forced. The camera then runs past the pieces in question, and the piece numbers noted by
 * TestTrack are compared with the schedule. Enemies and specials go through the same cases because
 * both have targets.
 */
#include <gmock/gmock.h>

#include "test_track.h"

using namespace runner;
using namespace runner::entity_type;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// An entity that fails its own chance appears only when it is forced.
constexpr std::string_view kOnlyForced = R"(Verovatnoca="0")";
constexpr int kFiller = 1;

/// At this level and tour every enemy slot passes.
constexpr int kCrowdedLevel = 396;

}  // namespace

TEST(Quotas, SpreadATargetOverTheFirstSevenPieces) {
    // Indexed by the target: entry 2 means pieces 3 and 7. A target of 0 forces nothing, and
    // neither does 8, which is more than one for each of the seven pieces.
    const std::vector<int> piecesByTarget[] = {
        {}, {7}, {3, 7}, {2, 4, 7}, {1, 3, 5, 7}, {1, 2, 4, 5, 7}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}, {}};
    for (int target = 0; target < std::ssize(piecesByTarget); ++target) {
        // The first level's slots mostly fail, and the last one's all pass.
        for (const int level : {1, kCrowdedLevel}) {
            isolated([&] {
                TestTrack track({.level = level,
                                 .mission = {.fly_gorilla = target, .green_diamonds = target},
                                 .enemySlots = slot("1, 10"),
                                 .specialSlots = slot(),
                                 .enemies = entity(kFiller, 1, kOnlyForced) + entity(kFlyingGorilla, 3, kOnlyForced),
                                 .specials = entity(kGreenDiamond, 3, kOnlyForced)});
                // Two pieces further than the schedule reaches, so anything forced too late would
                // show up as well.
                track.fillUpTo(9);
                EXPECT_EQ(track.placementsOf(kFlyingGorilla), piecesByTarget[target]) << target << " in " << level;
                EXPECT_EQ(track.placementsOf(kGreenDiamond), piecesByTarget[target]) << target << " in " << level;
            });
        }
    }
}

TEST(Quotas, KeepATargetOfOneOutOfTheFirstPieceOnly) {
    TestTrack track({.level = kCrowdedLevel,
                     .mission = {.koplje_gorilla = 1, .red_diamonds = 1},
                     .enemySlots = slot(),
                     .specialSlots = slot(),
                     .enemies = entity(kSpearGorilla, 3),
                     .specials = entity(kRedDiamond, 3)});
    track.fillUpTo(3);
    // These entities may also come by chance, so they are in pieces 2 and 3 although a target of 1
    // is due in 7. What matters is that piece 1 stays empty.
    EXPECT_THAT(track.placementsOf(kSpearGorilla), ElementsAre(2, 3));
    EXPECT_THAT(track.placementsOf(kRedDiamond), ElementsAre(2, 3));
}

TEST(Quotas, CopyWhatThePoolHasNoMoreOf) {
    TestTrack track({.mission = {.robot_roll = 7, .blue_diamonds = 7},
                     .enemySlots = slot(),
                     .specialSlots = slot(),
                     .enemies = entity(kBoomerangBaboon, 1, kOnlyForced),
                     .specials = entity(kBlueDiamond, 1, kOnlyForced)});
    track.fillUpTo(2);
    // A target of 7 wants one in every piece. The pool's single entity is still in piece 1 when 2
    // is filled, so a copy has joined it. This is checked before running on, because the copies
    // are gone by piece 10.
    EXPECT_EQ(find("__EnemiesPool").childCount(), 2);
    track.fillUpTo(10);
    EXPECT_THAT(track.placementsOf(kBoomerangBaboon), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(track.placementsOf(kBlueDiamond), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(find("__EnemiesPool").childCount(), 1) << "copies are destroyed, not kept";
    EXPECT_EQ(find("__SpecialPool").childCount(), 1);
}

TEST(Quotas, GiveTwoKindsThatAreDueTogetherASlotEach) {
    TestTrack track({.mission = {.fly_gorilla = 2, .koplje_gorilla = 2},
                     .enemySlots = slot() + slot(),
                     .enemies = entity(kSpearGorilla, 3, kOnlyForced) + entity(kFlyingGorilla, 3, kOnlyForced)});
    // Both kinds have a target of 2 and are therefore due in pieces 3 and 7. Each piece has two
    // slots, so neither kind may take the other's place.
    track.fillUpTo(7);
    EXPECT_THAT(track.placementsOf(kFlyingGorilla), ElementsAre(3, 7));
    EXPECT_THAT(track.placementsOf(kSpearGorilla), ElementsAre(3, 7));
}

TEST(Quotas, GiveUpAnEnemyThatNoSlotOfItsPieceAccepts) {
    TestTrack track({.mission = {.robot_fly = 2},
                     .enemySlots = slot("1"),
                     .enemies = entity(kFiller, 1, kOnlyForced) + entity(kFlyingBaboon, 1, kOnlyForced)});
    track.fillUpTo(3);
    // Due in piece 3, where the only slot refuses it.
    EXPECT_THAT(track.placementsOf(kFlyingBaboon), IsEmpty());

    // A slot with an empty list accepts any type. The enemy missed in piece 3 is not made up for
    // in 4, 5 or 6; it comes again in 7, where the second one was due.
    for (const auto& anySlot : findComponents<SlotProperties>()) anySlot->availableEntities.clear();
    track.fillUpTo(8);
    EXPECT_THAT(track.placementsOf(kFlyingBaboon), ElementsAre(7));
}

TEST(Quotas, ForceOnlyRedAndGreenDiamondsIntoSlotsThatRefuseThem) {
    TestTrack track({.mission = {.red_diamonds = 2, .blue_diamonds = 2, .green_diamonds = 2},
                     .specialSlots = slot("1") + slot("1") + slot("1"),
                     .specials = entity(kBlueDiamond) + entity(kRedDiamond) + entity(kGreenDiamond)});
    track.fillUpTo(7);
    // The slots accept type 1 alone, which none of these diamonds has, so chance cannot place
    // them. Red and green are put in regardless of the list, while blue respects it and stays
    // away.
    EXPECT_THAT(track.placementsOf(kRedDiamond), ElementsAre(3, 7));
    EXPECT_THAT(track.placementsOf(kGreenDiamond), ElementsAre(3, 7));
    EXPECT_THAT(track.placementsOf(kBlueDiamond), IsEmpty());
}
