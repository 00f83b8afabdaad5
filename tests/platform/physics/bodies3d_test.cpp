/*
 * Checks how 3D bodies move under pushes, gravity, joints, friction, sleep and changes made by the
 * game. The tests start a small scene from markup, let simulated time pass with frames or wait,
 * and compare positions and velocities with values worked out by hand. Bodies and colliders are
 * looked up by object name. Tolerances leave room for the error of stepping, while exact
 * comparisons mark values that must not have been touched at all.
 */
#include "../probe.h"
#include "sheets.h"

using namespace platform;

namespace {

// One unit thick and centred at -0.5, so its top lies at height 0. A default sphere or box, one
// unit across, therefore rests on it with its centre at 0.5.
constexpr std::string_view kFloor = R"(
    <object name="Floor" position="0 -0.5 0"><BoxCollider size="200 1 200"/></object>)";

std::string onFloor(std::string_view objects) {
    return fmt::format("{}{}", kFloor, objects);
}

TEST(Bodies3D, EachForceModeActsAtTheNextStepOnly) {
    // The two pushes of 4 and 6 add up to 10. Force and Impulse are divided by the mass of 2, the
    // other modes are not; Force and Acceleration also scale with the length of the step, the
    // other two act in full.
    const struct {
        ForceMode mode;
        float change;  ///< Of velocity for a push of 10 on a body of 2 kg, over one step.
    } modes[] = {
        {ForceMode::Force, 10.0f / 2 * kFixedStep},
        {ForceMode::Acceleration, 10 * kFixedStep},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10},
    };
    for (const auto& mode : modes) {
        ProbeGame game;
        game.start(R"(<object name="Ball"><Body3D useGravity="false" mass="2"/><SphereCollider/></object>)");
        Body3D& body = find("Ball").get<Body3D>();
        body.addForce({4, 0, 0}, mode.mode);
        body.addForce({6, 0, 0}, mode.mode);
        body.velocity = {1, 0, 0};  // A write acts at once and keeps what is queued.
        EXPECT_EQ(body.velocity.x, 1);
        // After ten frames the change is still that of a single step, so a queued push must be
        // dropped once it has been used.
        game.frames(10);
        EXPECT_NEAR(body.velocity.x, 1 + mode.change, 1e-4f) << static_cast<int>(mode.mode);
    }
}

TEST(Bodies3D, KinematicAndWeightlessBodiesKeepTheirCourse) {
    ProbeGame game;
    game.start(R"(<object><Physics3DSettings gravity="0 -20 0"/></object>
                  <object name="Cart" position="0 10 0"><Body3D kinematic="true" velocity="3 0 0"/><BoxCollider/></object>
                  <object name="Balloon" position="5 20 0"><Body3D useGravity="false"/><SphereCollider/></object>
                  <object name="Stone" position="10 30 0"><Body3D/><SphereCollider/></object>
                  <object name="Leaf" position="20 30 0"><Body3D/><SphereCollider/></object>)");
    // A push has no effect on a kinematic body: the cart keeps its height of 10 below and moves by
    // its velocity alone, 3 units in the second.
    find("Cart").get<Body3D>().addForce({0, 1000, 0});
    game.wait(1);
    EXPECT_NEAR(find("Cart").position().x, 3, 0.06f);
    EXPECT_NEAR(find("Cart").position().y, 10, 1e-4f);
    EXPECT_NEAR(find("Balloon").position().y, 20, 1e-4f);
    // One second of the scene's own gravity, 20 a second squared, gives a speed of 20 downwards.
    EXPECT_NEAR(find("Stone").get<Body3D>().velocity.y, -20, 0.5f);
    EXPECT_NEAR(gravity3D().y, -20, 1e-6f);

    find("Stone").get<Body3D>().setKinematic(true);
    // Becoming kinematic clears the velocity the body had, here about 20 downwards.
    EXPECT_EQ(find("Stone").get<Body3D>().velocity, Vec3(0));
    const float falling = find("Leaf").get<Body3D>().velocity.y;
    // Takes effect on bodies already falling: 5 upwards for half a second adds 2.5 to the leaf's
    // velocity.
    setGravity3D({0, 5, 0});
    game.wait(0.5f);
    EXPECT_NEAR(find("Leaf").get<Body3D>().velocity.y, falling + 2.5f, 0.15f);
    EXPECT_NEAR(find("Balloon").position().y, 20, 1e-4f);
    // The new scene has no physics settings, so gravity must return to its default instead of
    // keeping the 5 set above.
    game.load(R"(<object name="Pebble"><Body3D/><SphereCollider/></object>)");
    game.frames();
    EXPECT_NEAR(gravity3D().y, -9.81f, 1e-6f);
}

TEST(Bodies3D, BodiesMeetOnlyWhereTheLayerMatrixLetsThem) {
    ProbeGame game;
    // The matrix lets ghosts meet ghosts only. The first ghost falls through the floor, the other
    // lands on the ledge of its own layer, and the stone shows that the floor still carries the
    // default layer.
    game.start(onFloor(R"(<object><Physics3DSettings layers="Ghost: Ghost"/></object>
                          <object name="Ghost" position="0 2 0" layer="Ghost"><Body3D/><SphereCollider/></object>
                          <object name="Ghostly Ledge" position="10 -0.5 0" layer="Ghost"><BoxCollider size="4 1 4"/></object>
                          <object name="Other Ghost" position="10 2 0" layer="Ghost"><Body3D/><SphereCollider/></object>
                          <object name="Stone" position="5 2 0"><Body3D/><SphereCollider/></object>)"));
    // Free fall covers about 11 units in this time, so a ghost that meets nothing ends far below
    // -2.
    game.wait(1.5f);
    EXPECT_NEAR(find("Stone").position().y, 0.5f, 0.02f);
    EXPECT_LT(find("Ghost").position().y, -2);
    EXPECT_NEAR(find("Other Ghost").position().y, 0.5f, 0.02f);
}

TEST(Bodies3D, ABodyFollowsWhereverItsObjectOrItsParentIsPut) {
    ProbeGame game;
    // The ride itself has no body. Its children, one kinematic and one dynamic, must follow a
    // parent that is moved by its transform alone.
    game.start(onFloor(R"(<object name="Ride" position="0 5 0">
                            <object name="Seat"><Body3D kinematic="true"/><BoxCollider/></object>
                            <object name="Passenger" position="3 0 0"><Body3D useGravity="false"/><BoxCollider/></object>
                          </object>)"));
    Object& ride = find("Ride");
    for (int frame = 1; frame <= 30; ++frame) {
        ride.setPosition({frame * 0.5f, 5, 0});
        game.frames();
        // The children stand where the ride has taken them, also to a cast of the same frame.
        EXPECT_NEAR(find("Seat").position().x, frame * 0.5f, 1e-3f) << frame;
        EXPECT_NEAR(find("Passenger").position().x, frame * 0.5f + 3, 1e-3f) << frame;
        // The ray starts at 9, above the seat at 5. Were the seat's collider left behind, the ray
        // would reach the floor instead.
        EXPECT_EQ(raycast({{frame * 0.5f, 9, 0}, -kUp})->object().name(), "Seat");
    }
}

TEST(Bodies3D, AMovingPlatformCarriesWhatStandsOnIt) {
    const struct {
        std::string name;
        bool byHand;  ///< Put somewhere every step by a behaviour, rather than moved by its own velocity.
        bool mesh;
    } platforms[] = {{"by velocity", false, false}, {"by hand", true, false}, {"made of triangles", false, true}};
    for (const auto& platform : platforms) {
        ProbeGame game;
        // The box platform's top is at 1.25, where the crate already stands. The triangles lie at
        // height 1, so there the crate first drops a quarter of a unit.
        game.start(fmt::format(
            R"(<object name="Platform" position="0 1 0"><Body3D kinematic="true"/>{}<Probe frames="true"/></object>
                                  <object name="Crate" position="0 1.75 0"><Body3D freezeRotation="all"/><BoxCollider/></object>)",
            platform.mesh ? "<MeshCollider/>" : R"(<BoxCollider size="4 0.5 4"/>)"));
        if (platform.mesh) find("Platform").get<MeshCollider>().setTriangles(floorOf(-2, 2, -2, 2), "platform");
        game.wait(3);  // Long enough for the crate to fall asleep; the platform wakes it.
        Object& ride = find("Platform");
        Object& crate = find("Crate");
        const Vec3 motion(3, 1, 2);  // Units a second.
        if (platform.byHand) {
            // Moves the platform in the fixed step by the distance its velocity would give, so
            // both ways of moving cover the same ground.
            Probe::hooks["Platform:fixed"] = [&] { ride.setPosition(ride.position() + motion * kFixedStep); };
        } else {
            ride.get<Body3D>().velocity = motion;
        }
        // The crate slips until friction has brought it up to speed, and rides from then on.
        game.wait(1);
        // The offset once slipping is over. From here on it has to stay the same, wherever on the
        // platform the crate ended up.
        const Vec3 riding = crate.position() - ride.position();
        game.wait(2);
        EXPECT_NEAR(glm::distance(crate.position() - ride.position(), riding), 0, 0.02f) << platform.name;
        // Three seconds have passed since the motion began, the one of slipping and the two of
        // riding, so the platform should be at (9, 4, 6).
        EXPECT_NEAR(glm::distance(ride.position(), Vec3(0, 1, 0) + motion * 3.0f), 0, 0.1f) << platform.name;
        // The crate's centre rides 0.75 above the box platform's centre or 0.5 above the
        // triangles; less than 0.4 would mean it has sunk in or fallen off.
        EXPECT_GT(riding.y, 0.4f) << platform.name;
    }
}

TEST(Bodies3D, ACapsuleStandsStillOnAThirtyDegreeSlope) {
    ProbeGame game;
    // The lower round end is centred at 0.7, which is 0.7 times cos 30, about 0.61, from the
    // slope. With a radius of 0.5 the hero starts clear of it and settles during the first second.
    game.start(R"(<object><Physics3DSettings gravity="0 -30 0"/></object>
                  <object name="Slope" rotation="0 0 30"><MeshCollider/></object>
                  <object name="Hero" position="0 1.2 0"><Body3D freezeRotation="all"/><CapsuleCollider radius="0.5" height="2"/></object>)");
    find("Slope").get<MeshCollider>().setTriangles(floorOf(-10, 10, -10, 10, 2), "slope");
    game.wait(1);
    const Vec3 settled = find("Hero").position();
    // Gravity pulls along the slope with 30 times sin 30, or 15, so even a slow creep would add up
    // over five seconds.
    game.wait(5);
    EXPECT_NEAR(glm::distance(find("Hero").position(), settled), 0, 0.01f);
}

TEST(Bodies3D, FrozenAxesAndSleepKeepABodyFromMoving) {
    ProbeGame game;
    game.start(onFloor(
        R"(<object name="Upright" position="0 2 0" rotation="0 0 30"><Body3D freezeRotation="z"/><BoxCollider/></object>
                          <object name="Tumbler" position="5 2 0" rotation="0 0 30"><Body3D/><BoxCollider/></object>
                          <object name="Sleeper" position="10 5 0"><Body3D/><SphereCollider/></object>)"));
    // A spin about the frozen axis must be ignored too, not only the turning that contacts cause.
    find("Upright").get<Body3D>().angularVelocity = {0, 0, 5};
    Body3D& sleeper = find("Sleeper").get<Body3D>();
    sleeper.sleep();
    EXPECT_TRUE(sleeper.isSleeping());
    game.wait(2);
    EXPECT_NEAR(toEuler(find("Upright").rotation()).z, 30, 0.5f);
    // The box may come to rest on any of its faces, so only the distance to the nearest multiple
    // of 90 degrees counts.
    EXPECT_NEAR(std::remainder(toEuler(find("Tumbler").rotation()).z, 90), 0, 0.5f);
    // A sleeping body gets no gravity and stays in mid-air until something wakes it.
    EXPECT_NEAR(find("Sleeper").position().y, 5, 1e-4f);
    // The push wakes the body at once, before any step has run, and gravity then takes it down to
    // the floor.
    sleeper.addForce({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(sleeper.isSleeping());
    game.wait(2);
    EXPECT_NEAR(find("Sleeper").position().y, 0.5f, 0.05f);
}

TEST(Bodies3D, ABodyThatSleptFallsAgainOnceItIsNoLongerKinematic) {
    const struct {
        const char* how;
        bool askedToSleep;  ///< Put to sleep by the game rather than by resting.
    } cases[] = {{"rested", false}, {"put to sleep", true}};
    for (const auto& [how, askedToSleep] : cases) {
        ProbeGame game;
        // Starts exactly at its resting height, so it has nothing to do but fall asleep.
        game.start(onFloor(R"(<object name="Rider" position="0 0.5 0"><Body3D/><SphereCollider/></object>)"));
        Body3D& rider = find("Rider").get<Body3D>();
        game.wait(3);  // Long enough to fall asleep on the floor.
        if (askedToSleep) rider.sleep();
        EXPECT_TRUE(rider.isSleeping()) << how;
        rider.setKinematic(true);  // Taken up by a ride...
        find("Rider").setPosition({0, 6, 0});
        game.wait(0.5f);
        rider.setKinematic(false);  // ...and let go in the air.
        game.wait(0.5f);
        // Half a second of falling from 6 covers about 1.2 units and ends near 4.8. A body that
        // kept its old sleep would still hang at 6.
        EXPECT_LT(find("Rider").position().y, 5) << how;
        game.wait(2);
        EXPECT_NEAR(find("Rider").position().y, 0.5f, 0.05f) << how;
    }
}

TEST(Bodies3D, AnExplosionPushesBodiesAwayLessWithDistance) {
    ProbeGame game;
    game.start(
        R"(<object name="Near" position="1 0 0"><Body3D useGravity="false"/><SphereCollider radius="0.1"/></object>
                  <object name="Far" position="0 0 -3"><Body3D useGravity="false"/><SphereCollider radius="0.1"/></object>
                  <object name="Beyond" position="0 5 0"><Body3D useGravity="false"/><SphereCollider radius="0.1"/></object>)");
    for (const std::string_view name : {"Near", "Far", "Beyond"}) {
        // The push fades linearly to nothing at the radius of 4: at distance 1 it is 10 * (1 -
        // 1/4) = 7.5, at 3 it is 2.5, and at 5 there is none. The distance is taken to the body's
        // centre, since measuring to the surface would give the near one 7.75.
        find(name).get<Body3D>().addExplosionForce(10, Vec3(0), 4, 0, ForceMode::VelocityChange);
    }
    game.frames(2);
    EXPECT_NEAR(glm::distance(find("Near").get<Body3D>().velocity, Vec3(7.5f, 0, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(find("Far").get<Body3D>().velocity, Vec3(0, 0, -2.5f)), 0, 1e-3f);
    EXPECT_EQ(find("Beyond").get<Body3D>().velocity, Vec3(0));
}

TEST(Bodies3D, AFixedJointHoldsUntilItBreaksOrLetsGo) {
    ProbeGame game;
    game.start(R"(<object name="Crane" position="0 10 0"><Body3D kinematic="true"/><BoxCollider/></object>
                  <object name="Load" position="0 8 0"><Body3D mass="1"/><BoxCollider/><FixedJoint/></object>
                  <object name="Anvil" position="5 8 0"><Body3D mass="100"/><BoxCollider/><FixedJoint breakForce="50"/></object>)");
    FixedJoint& hook = find("Load").get<FixedJoint>();
    FixedJoint& weakHook = find("Anvil").get<FixedJoint>();
    // The joint keeps the two bodies as they stand when it is connected, so the load goes on
    // hanging two units below the crane.
    hook.connect(find("Crane").get<Body3D>());
    weakHook.connect(find("Crane").get<Body3D>());
    find("Crane").get<Body3D>().velocity = {0, 0, 2};
    game.wait(1);
    EXPECT_NEAR(glm::distance(find("Load").position(), find("Crane").position() - Vec3(0, 2, 0)), 0, 0.05f);
    EXPECT_FALSE(hook.isBroken());
    EXPECT_TRUE(weakHook.isBroken());
    EXPECT_LT(find("Anvil").position().y, 6);
    // Half a second of free fall takes the load from 8 to about 6.8.
    hook.disconnect();
    game.wait(0.5f);
    EXPECT_LT(find("Load").position().y, 7);
}

TEST(Bodies3D, EveryFrameShowsTheSameStride) {
    ProbeGame game;
    game.start(
        R"(<object name="Ball"><Body3D useGravity="false" velocity="18 0 0" angularVelocity="0 1 0"/><SphereCollider/></object>)");
    game.frames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = find("Ball").position().x;
        game.frames();
        // A position shown only as of the last whole step would fail here as soon as one frame
        // held more steps than another.
        EXPECT_NEAR(find("Ball").position().x - before, 18 * kFrameTime, 1e-3f) << frame;
    }
}

TEST(Bodies3D, MaterialsRubAndBounceAsTheyAreNamed) {
    ProbeGame game;
    // A material reads as name, friction, bounce. Puck and mat have none of their own, so the
    // ground decides: zero friction wins for the pair on the rink. The ball's bounce of 1 likewise
    // counts although the rink's is 0.
    game.start(
        R"(<object name="Rink" position="0 -0.5 0"><BoxCollider size="100 1 20" material="Ice Rink, 0, 0"/></object>
                  <object name="Carpet" position="0 -0.5 30"><BoxCollider size="100 1 20" material="Carpet, 1, 0"/></object>
                  <object name="Puck" position="0 0.5 0"><Body3D freezeRotation="all" velocity="5 0 0"/><BoxCollider/></object>
                  <object name="Mat" position="0 0.5 30"><Body3D freezeRotation="all" velocity="5 0 0"/><BoxCollider/></object>
                  <object name="Ball" position="0 5 -5"><Body3D/><SphereCollider material="Rubber, 0.5, 1"/></object>)");
    game.wait(1);
    EXPECT_NEAR(find("Puck").get<Body3D>().velocity.x, 5, 0.05f);
    EXPECT_NEAR(find("Mat").get<Body3D>().velocity.x, 0, 0.05f);
    float highest = 0;
    // The ball needs about 0.96 seconds to fall 4.5 units, so this second begins near its first
    // bounce and covers the way up.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        game.frames();
        highest = std::max(highest, find("Ball").position().y);
    }
    EXPECT_GT(highest, 3);  // Still bouncing.
    const PhysicsMaterial& ice = find("Rink").get<Collider3D>().material();
    // nameContains takes a part of the name, while named wants the whole of it.
    EXPECT_TRUE(ice.nameContains("Ice") && !ice.named("Ice") && ice.named("Ice Rink"));

    // Ice that turns rough under a sliding puck stops it.
    find("Rink").get<Collider3D>().setMaterial(parseAs<PhysicsMaterial>("Gravel, 1"));
    game.wait(1);
    EXPECT_NEAR(find("Puck").get<Body3D>().velocity.x, 0, 0.05f);
}

}  // namespace
