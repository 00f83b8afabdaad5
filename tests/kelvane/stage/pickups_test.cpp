/*
 * Checks what rings, ring chains and medals pay, how they vanish and how they return. Tests place
 * the hero on a pickup, step a few frames, then read the hero's energy, the static Manage totals
 * and the GameManager counts. Rings hide and come back after twenty seconds, so tests of the
 * return first move the hero far away and wait.
 */
#include "kelvane/core/game_manager.h"
#include "kelvane/stage/pickups/ring.h"
#include "level/manager/level_manager.h"
#include "stage_objects.h"

namespace kelvane {
namespace {

constexpr std::string_view kPickups = R"(
    <object prefab="kelvane/game_manager"/>
    <object name="Ring" prefab="kelvane/stage/ring" position="0 1 6"/>
    <object name="Drawn Ring" prefab="kelvane/stage/ring" position="20 1 2.5"/>
    <object name="Line Ring" prefab="kelvane/stage/ring" position="40 1 2.5" line="true"/>
    <object name="Super Ring" prefab="kelvane/stage/super_ring" position="-20 1 6"/>
    <object name="Red Medal" prefab="kelvane/stage/red_medal" position="-40 1 6" id="3"/>
    <object name="Grid" prefab="kelvane/stage/ring_row" position="60 0 0" count="2"/>
    <object name="Line" prefab="kelvane/stage/ring_line" position="80 1 0" gap="0.9"/>)";

/// The hero, with a magnet of the given reach that draws rings in.
void magnet(ObjectStage& stage, float reach) {
    // The magnet is a trigger sphere on a child of the hero, so it moves along with him; its
    // centre is 0.6 above his origin.
    Object& magnet = createObject("ItemCollision", stage.heroObject());
    magnet.setLocalPosition({0, 0.6f, 0});
    magnet.add<SphereCollider>().setRadius(reach);
    magnet.get<SphereCollider>().setTrigger(true);
}

TEST(Ring, CountsOnceAsEnergyACoinTenPointsAndARingAndComesBackAfterTwentySeconds) {
    ObjectStage stage(kPickups);
    stage.hero().ringEnergy = 50;
    stage.place({0, 0, 6});
    stage.game.frames(3);
    // One ring is worth 2 energy, 50 to 52. The tolerance leaves room for a small drift over the
    // three frames.
    EXPECT_NEAR(stage.hero().ringEnergy, 52, 0.2f);
    EXPECT_EQ(Manage::coinsCollected, 1);
    EXPECT_EQ(Manage::points, 10);
    EXPECT_EQ(GameManager::instance->rings, 1);
    // A taken ring is hidden, not destroyed: its collider and its "Spin" child go off while the
    // object stays, which is why find() still works here.
    EXPECT_FALSE(find("Ring").get<Collider3D>().enabled());
    EXPECT_FALSE(find("Ring").child("Spin").activeSelf());
    stage.game.frames(30);
    EXPECT_EQ(GameManager::instance->rings, 1) << "standing on it counts it once";
    // The hero has to leave before the ring returns, or he would take it again at once and the
    // checks below would find it hidden.
    stage.place({0, 0, -20});
    stage.game.wait(20);
    EXPECT_TRUE(find("Ring").child("Spin").activeSelf());
    EXPECT_TRUE(find("Ring").get<Collider3D>().enabled());
}

TEST(Ring, OneDrawnByTheMagnetStopsFollowingOnceTakenAndReturnsToItsPlace) {
    ObjectStage stage(kPickups);
    magnet(stage, 3);
    // The ring is 2.5 ahead and 0.4 above the magnet's centre, about 2.53 away and so inside the
    // reach of 3, while the hero himself does not touch it yet.
    stage.place({20, 0, 0});
    stage.game.frames(30);
    EXPECT_EQ(GameManager::instance->rings, 1) << "drawn in and taken";
    const Ring& ring = find("Drawn Ring").get<Ring>();
    EXPECT_FALSE(ring.folowPlayer);
    // A ring that still followed would come along to this far corner and be counted again; both
    // the position and the count of 1 would then be wrong.
    stage.place({-60, 0, -60});
    stage.game.wait(20.5f);
    EXPECT_TRUE(nearlyEqual(find("Drawn Ring").position(), {20, 1, 2.5f})) << "back where it was placed";
    EXPECT_EQ(GameManager::instance->rings, 1) << "and it pays nothing by itself";
}

TEST(Ring, ARingLineRingIsNotDrawnByTheMagnet) {
    ObjectStage stage(kPickups);
    EXPECT_EQ(find("Line Ring").tag(), "RingLineDashRing");
    EXPECT_TRUE(find("Line Ring").child("Marker/ringLineDash").activeSelf());
    magnet(stage, 3);
    stage.place({40, 0, -1});
    stage.hero().stateMachine.Seal();  // Stands still, out of the ring line's own dash.
    stage.game.frames(30);
    EXPECT_FALSE(find("Line Ring").get<Ring>().folowPlayer);
}

TEST(Ring, ATakenRingLineRingDrawsNoDashUntilItIsBack) {
    ObjectStage stage(kPickups);
    stage.place({40, 0, 2.5f});
    stage.game.frames(3);
    ASSERT_EQ(GameManager::instance->rings, 1);
    // The tag is what the dash looks for, so hiding the ring is not enough: the tag is dropped
    // when the ring is taken and set again when it returns.
    EXPECT_EQ(find("Line Ring").tag(), "Untagged") << "hidden, it would draw the hero's dash to nothing";
    stage.place({-60, 0, -60});
    stage.game.wait(20.5f);
    EXPECT_EQ(find("Line Ring").tag(), "RingLineDashRing");
}

TEST(RingChains, ATakenRingOfAChainComesBackToItsOwnPlace) {
    ObjectStage stage(kPickups);
    // This reference outlives the pickup, because the chain's ring is hidden and later shown again
    // as the same object.
    const Object& first = *find("Line/RingLineDashChain").children().front();
    const Vec3 placed = first.position();
    stage.hero().stateMachine.Seal();  // Stands where he is put, out of the line's own dash.
    stage.place(placed - Vec3(0, 1, 0));
    stage.game.frames(3);
    // At least one, not exactly one: neighbours lie 0.9 apart, so the hero may touch a second ring
    // from the same spot.
    ASSERT_GE(GameManager::instance->rings, 1);
    stage.place({-60, 0, -60});
    stage.game.wait(20.5f);
    EXPECT_TRUE(nearlyEqual(first.position(), placed)) << first.position().x << " " << first.position().y;
}

TEST(Pickups, TheSuperRingAndTheRedMedalCountAndGo) {
    ObjectStage stage(kPickups);
    stage.hero().ringEnergy = 50;
    stage.place({-20, 0, 6});
    stage.game.frames(3);
    // Ten rings at 2 energy each take 50 to 70, the same rate as a single ring.
    EXPECT_NEAR(stage.hero().ringEnergy, 70, 0.2f);
    EXPECT_EQ(GameManager::instance->rings, 10);
    EXPECT_EQ(Manage::coinsCollected, 0) << "no coin, no points";
    // Unlike a plain ring, this object is gone for good, so tryFind() is used to allow for a
    // missing one.
    EXPECT_FALSE(tryFind("Super Ring"));
    stage.place({-40, 0, 6});
    stage.game.frames(3);
    EXPECT_EQ(GameManager::instance->redStars, 1) << "one star, whatever its number";
    EXPECT_FALSE(tryFind("Red Medal"));
}

TEST(RingChains, LayTheirRingsWhenTheStageIsBuilt) {
    ObjectStage stage(kPickups);
    EXPECT_EQ(find("Grid").childCount(), 2 + 1) << "two rings beside the template";
    const Object& line = find("Line/RingLineDashChain");
    // A gap of 0.9 fits four times into 4 units (3.6), which makes five rings counting the one at
    // the start.
    EXPECT_GE(line.childCount(), 5) << "one every 0.9 along 4 units, and both ends";
    for (const Object* ring : line.children()) EXPECT_EQ(ring->tag(), "RingLineDashRing");
}

TEST(LostRing, ComesToRestInReachOnAFrictionlessRoad) {
    // With nothing to slow it, a scattered ring slid on at the spread until it dropped off the road's edge, long
    // before the hero, thrown back by the blow, could run back to it.
    ObjectStage stage(R"(
        <object name="Road" position="0 0 100"><BoxCollider size="20 1 20" material="Grass, 0, 0"/></object>
        <object name="Lost Ring" prefab="kelvane/stage/ring_lost" position="0 1 100"/>)");
    // With no braking, 3 units a second for 3 seconds would carry the ring 9 units, almost to the
    // road's edge at x = 10. The road's top is at y = 0.5, so a height above 0.4 means that the
    // ring has not dropped off.
    find("Lost Ring").get<Body3D>().velocity = {3, 0, 0};  // The main road's spread.
    stage.game.wait(3);
    const Vec3 at = find("Lost Ring").position();
    EXPECT_LT(at.x, 1.5f) << "within a stride of where it was thrown";
    EXPECT_GT(at.y, 0.4f) << "still on the road";
}

}  // namespace
}  // namespace kelvane
