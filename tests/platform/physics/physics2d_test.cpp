/*
 * Runs small scenes for a set number of frames and checks the 2D physics by what probes note,
 * where bodies end up and what casts find. Notes gather in one shared list that `start` and
 * `notesOver` empty, so a test reads just what happened since the last such call. Casts are made
 * between frames, so they show whether a change counts before the next step.
 */
#include "../probe.h"

using namespace platform;

namespace {

// The circle's centre lies one radius above the hero's origin, so the hero stands on the ground
// when its y is 0. The layer rule lets `Ghost` meet only `Ghost`.
constexpr std::string_view kHeroOnGround = R"(
    <object><Physics2DSettings gravity="0 -80" layers="Ghost: Ghost"/></object>
    <object name="Ground" layer="Ground"><GroundCollider2D points="-50 0, 50 0"/></object>
    <object name="Hero"><Body2D/><CircleCollider2D radius="1" offset="0 1"/><Probe/></object>)";

std::string sceneWith(std::string_view objects) {
    return fmt::format("{}{}", kHeroOnGround, objects);
}

TEST(Physics2D, ForcesAddUpForOneStepAndSurviveAVelocityWrite) {
    ProbeGame game;
    game.start(R"(<object name="Ball"><Body2D gravityScale="0" mass="2"/><CircleCollider2D/></object>)");
    Body2D& body = find("Ball").get<Body2D>();
    body.addForce({100, 0});
    body.addForce({200, 0});
    // Comes after the forces, so a write that dropped the pending ones would leave the speed at 1.
    // The 300 / 2 = 150 they add per second acts for one step, not for all ten frames.
    body.velocity = {1, 0};
    game.frames(10);
    EXPECT_NEAR(body.velocity.x, 1 + 300 / 2 * kFixedStep, 1e-4f);
}

TEST(Physics2D, NothingTunnelsAtFullSpeed) {
    ProbeGame game;
    // Sixteen start heights shift where the steps fall against the wire, whose 0.02 units take
    // about 0.0002 seconds to cross at this speed.
    for (float height = 10; height < 12; height += 0.13f) {
        game.start(sceneWith(
            R"(<object name="Wire" position="0 6"><BoxCollider2D size="4 0.02" isTrigger="true"/></object>)"));
        Object& hero = find("Hero");
        hero.setLocalScale(Vec3(0.2f));
        hero.setY(height);
        game.frames(2);
        Probe::take();
        hero.get<Body2D>().velocity = {0, -90};
        EXPECT_EQ(game.notesOver(30), "Hero:enter-Wire Hero:exit-Wire Hero:hit-Ground") << height;
        EXPECT_NEAR(hero.position().y, 0, 0.05f) << height;
    }
}

TEST(Physics2D, SwitchingAColliderEndsAndBeginsItsContacts) {
    ProbeGame game;
    // Weak gravity keeps the hero within the ledge, two units thick, while that is a trigger, so
    // the two still overlap when it turns solid again.
    game.start(R"(<object><Physics2DSettings gravity="0 -1"/></object>
                  <object name="Ledge" position="0 -1"><BoxCollider2D size="10 2"/></object>
                  <object name="Hero"><Body2D/><CircleCollider2D radius="1" offset="0 1"/><Probe/></object>)");
    Collider2D& ledge = find("Ledge").get<Collider2D>();
    EXPECT_EQ(game.notesOver(10), "Hero:hit-Ledge");
    ledge.setTrigger(true);
    EXPECT_EQ(game.notesOver(10), "Hero:leave-Ledge Hero:enter-Ledge");
    ledge.setTrigger(false);
    EXPECT_EQ(game.notesOver(3), "Hero:exit-Ledge Hero:hit-Ledge");
    ledge.setEnabled(false);
    EXPECT_EQ(game.notesOver(10), "Hero:leave-Ledge");
}

TEST(Physics2D, AColliderDisabledByOneContactMakesNoOthers) {
    ProbeGame game;
    game.start(sceneWith(R"(<object name="Pair" position="20 1">
                              <object name="First"><CircleCollider2D isTrigger="true"/></object>
                              <object name="Second"><CircleCollider2D isTrigger="true"/></object>
                            </object>)"));
    game.notesOver(5);
    // Runs inside the callback for `First`. The pair arrives as one, so the meeting with `Second`
    // belongs to the same moment and must be dropped.
    Probe::hooks["Hero:enter-First"] = [] { find("Second").get<Collider2D>().setEnabled(false); };
    find("Pair").setX(0);
    EXPECT_EQ(game.notesOver(5), "Hero:enter-First");
}

TEST(Physics2D, TriggersMeetBodilessOnesAndReportTheirOwnObjectWithinTheLayerRules) {
    ProbeGame game;
    game.start(sceneWith(R"(
        <object name="Cart" position="20 9"><Body2D kinematic="true" velocity="10 0"/>
          <object name="Field"><CircleCollider2D isTrigger="true"/><Probe/></object>
        </object>
        <object name="Ghost" position="23 9" layer="Ghost"><CircleCollider2D isTrigger="true"/></object>
        <object name="Coin" position="26 9"><CircleCollider2D isTrigger="true"/><Probe enabled="false"/></object>)"));
    game.notesOver(5);
    // `wait` leaves the notes in the list. The cart covers ten units, past the ghost at 23 and the
    // coin at 26, whose probe reports although it is disabled.
    game.wait(1);
    EXPECT_THAT(Probe::notes, testing::UnorderedElementsAre("Field:enter-Coin", "Coin:enter-Field", "Field:exit-Coin",
                                                            "Coin:exit-Field"));
}

TEST(Physics2D, ACastSeesMovesAndSwitchesOfTheSameFrame) {
    ProbeGame game;
    game.start(
        sceneWith(R"(<object name="Holder"><object name="Crate" position="10 5"><BoxCollider2D/></object></object>)"));
    const auto below = [](float x) {
        const std::optional<Hit2D> hit = linecast({x, 9}, {x, -9});
        return hit ? hit->collider->object().name() : "";
    };
    Object& crate = find("Crate");
    EXPECT_EQ(below(10), "Crate");
    find("Holder").setX(10);
    EXPECT_EQ(below(10), "Ground");
    EXPECT_EQ(below(20), "Crate");
    crate.get<Collider2D>().setTrigger(true);
    EXPECT_EQ(below(20), "Crate");
    crate.get<Collider2D>().setTrigger(false);
    EXPECT_EQ(linecast({20, 9}, {20, -9}, LayerMask::of({"Ground"}))->point, Vec2(20, 0));
    crate.setLocalScale(Vec3(0));
    EXPECT_EQ(below(20), "Ground");
    // A mirrored box still counts: the circle below reaches back to x = 21.5, which is 1.5 from
    // the crate's centre.
    crate.setLocalScale(Vec3(-4, 1, 1));
    EXPECT_EQ(overlapCircle({22.5f, 5}, 1).size(), 1u);
    crate.setActive(false);
    EXPECT_EQ(below(20), "Ground");
}

TEST(Physics2D, EveryFrameShowsTheSameStride) {
    ProbeGame game;
    game.start(R"(<object name="Ball"><Body2D gravityScale="0" velocity="18 0"/><CircleCollider2D/></object>)");
    game.frames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = find("Ball").position().x;
        game.frames();
        // The shown position must advance by frame time, not in jumps of whole fixed steps.
        EXPECT_NEAR(find("Ball").position().x - before, 18 * kFrameTime, 1e-3f) << frame;
    }
}

}  // namespace
