/*
 * Tests the hero's geometry and speed helpers on their own, without his stage. Helpers that work
 * on objects get a bare TestGame holding just the few they need, and the rest get plain vectors.
 * Many cases sit exactly on a limit or just beside it, to show which side the limit belongs to.
 * StickToGround also leaves its point in the shared pointOnGround, which the last test reads back.
 */
#include <gmock/gmock.h>

#include "kelvane/core/hero/extension_methods.h"
#include "kelvane/core/hero/player.h"
#include "kelvane/core/hero/vector_extension.h"
#include "support/test_game.h"

namespace kelvane {
namespace {

TEST(HeroHelpers, ConesAreOpenAtTheirEdge) {
    const struct {
        Vec3 b;
        // The full width of the cone, so half of it lies to each side. {1, 0, 0} is 90 degrees off
        // forward and just outside 180. Straight back is outside even 360, while a zero vector
        // counts as inside.
        float angle;
        bool inside;
    } cases[] = {{{1, 0, 0}, 180, false}, {{1, 0, 0.01f}, 180, true}, {{0, 0, -1}, 360, false},
                 {{1, 0, -1}, 360, true}, {{0, 0, 0}, 10, true},      {{0, 1, 1}, 89, false}};
    for (const auto& test : cases) {
        EXPECT_EQ(ExtensionMethods::TestAngle(kForward, test.b, test.angle), test.inside)
            << test.b.x << " " << test.b.y << " " << test.b.z << " within " << test.angle;
    }
}

TEST(HeroHelpers, GroundStateGoesBySlope) {
    TestGame game;
    game.load(R"(<object name="Tilted"/>)");
    Object& tilted = find("Tilted");
    const struct {
        // The pairs close in on the limits: ground turns to slope between 10 and 11 degrees, and
        // slope to wall between 44 and 46.
        float degrees;
        GroundState state;
    } cases[] = {{0, GroundState::onGround},   {10, GroundState::onGround}, {11, GroundState::onSlope},
                 {44, GroundState::onSlope},   {46, GroundState::onWall},   {134, GroundState::onWall},
                 {170, GroundState::onCeiling}};
    for (const auto& test : cases) {
        tilted.setRotation(angleAxis(test.degrees, kRight));
        EXPECT_EQ(ExtensionMethods::GetGroundState(tilted), test.state) << test.degrees;
    }
}

TEST(HeroHelpers, TheClosestLiesStrictlyWithinReachAndTheEarlierOfTwoWins) {
    TestGame game;
    game.load(R"(
        <object name="At One" position="0 0 1"/><object name="At Five" position="0 0 5"/>
        <object name="Behind" position="0 0 -3"/><object name="Ahead" position="0 0 3"/>
        <object name="Also Ahead" position="3 0 0"/>
        <object name="Wall" position="-1 0 1"><BoxCollider size="1 1 0.1"/></object>
        <object name="Behind The Wall" position="-2 0 2"/>)");
    const auto list = [](std::initializer_list<std::string_view> names) {
        std::vector<Ref<Object>> objects;
        for (std::string_view name : names) objects.emplace_back(find(name));
        return objects;
    };
    const auto closest = [](const std::vector<Ref<Object>>& candidates, float angle) {
        // Reach runs from 1 to 5. Only the first cone's angle varies; an empty result is reported
        // as "none".
        const Ref<Object> found = ExtensionMethods::Closest(Vec3(0), candidates, 1, 5, false, kForward, angle, kForward,
                                                            360, LayerMask::all());
        return found ? found->name() : "none";
    };
    // Distances of exactly 1 and exactly 5 are both out of reach.
    EXPECT_EQ(closest(list({"At One", "At Five"}), 360), "none");
    // All three are 3 away. Behind comes first in the list but lies straight back, outside even a
    // cone of 360, so the next one wins.
    EXPECT_EQ(closest(list({"Behind", "Ahead", "Also Ahead"}), 360), "Ahead");
    EXPECT_EQ(closest(list({"Also Ahead", "Ahead"}), 360), "Also Ahead");
    EXPECT_EQ(closest(list({"Behind", "Also Ahead"}), 180), "none");  // 90 degrees off is outside the half circle.
    // The one behind the wall is nearer, about 2.83 against 3, but the wall stands halfway along
    // the line to it.
    EXPECT_EQ(closest(list({"Behind The Wall", "Ahead"}), 360), "Ahead");
}

TEST(HeroHelpers, SpeedsLandOnTheirLimitAndClampingKeepsTheFall) {
    TestGame game;
    game.load(R"(<object><Physics3DSettings gravity="0 0 0"/></object><object name="Ball"><Body3D/></object>)");
    game.frames();
    Body3D& body = find("Ball").get<Body3D>();
    body.velocity = {0, -3, 43.99f};
    ExtensionMethods::Accelerate(body, 10, 44, true);  // A step of 1/6 overshoots and lands on the limit.
    EXPECT_EQ(body.velocity, Vec3(0, -3, 44));
    // A step of 1000 against a speed of 44 stops at zero instead of reversing, and it takes the
    // vertical part as well.
    ExtensionMethods::Decelerate(body, 60000);
    EXPECT_EQ(body.velocity, Vec3(0));

    // The length is 50 and the limit 10, so both parts are multiplied by 0.2.
    EXPECT_EQ(Player::ClampVelocity({30, 0, 40}, 10, 60, 70), Vec3(6, 0, 8));
    // The horizontal limit scales by the whole length, and the vertical part only by its own limits.
    EXPECT_EQ(Player::ClampVelocity({0, -80, 0}, 10, 60, 70), Vec3(0, -60, 0));
}

TEST(HeroHelpers, DirectionsTestTheSidesFirst) {
    TestGame game;
    game.load(R"(<object name="Hero"/>)");
    const Object& hero = find("Hero");
    EXPECT_EQ(VectorExtension::Direction(hero, {0, 0, 3}), SixWayDirections::Front);
    // As far up as to the right; the side wins because it is tested first.
    EXPECT_EQ(VectorExtension::Direction(hero, {1, 1, 0}), SixWayDirections::Right);
    EXPECT_EQ(VectorExtension::InverseDirection(hero, {0, 0, 3}), SixWayDirections::Back);
    // A zero vector matches no side and ends up as Up.
    EXPECT_EQ(VectorExtension::Direction(hero, {0, 0, 0}), SixWayDirections::Up);
}

TEST(HeroHelpers, TheHeroIsPulledDownOntoTheGroundButNotOntoNothing) {
    TestGame game;
    game.load(R"(<object name="Hero" position="0 2 0"/>)");
    game.frames();
    Object& hero = find("Hero");
    // A ground point of zero stands for no ground found, so the hero is left where he is.
    ExtensionMethods::StickToGround(hero, Vec3(0), kUp, 10);
    EXPECT_EQ(hero.position(), Vec3(0, 2, 0));
    ExtensionMethods::StickToGround(hero, {0, 1, 0}, kUp, 10);
    // He moves down by speed times frame time, about 0.17 here, and is not set onto the point at
    // once.
    EXPECT_NEAR(hero.position().y, 2 - 10 * deltaTime(), 1e-5f);
    EXPECT_EQ(ExtensionMethods::pointOnGround, Vec3(0, 1, 0));
}

}  // namespace
}  // namespace kelvane
