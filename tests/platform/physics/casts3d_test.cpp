/*
 * Checks rays, lines, sphere casts and overlaps against boxes, balls, capsules and triangle
 * meshes. The shared shelf scene gives known surfaces, so points, normals and distances can be
 * worked out by hand. Casts are plain queries that need no frame to run first, and they must see
 * the scene as the last change left it. A miss is an empty optional, which a helper turns into an
 * empty name so that hits and misses compare alike.
 */
#include "../probe.h"
#include "sheets.h"

using namespace platform;

namespace {

/// A floor at height 0 and, above it, one of each kind of collider, centred on x = 0, 10, 20, 30.
constexpr std::string_view kShelf = R"(
    <object name="Floor" position="0 -0.5 0" layer="Ground"><BoxCollider size="100 1 100" material="Ice, 0.02, 0"/></object>
    <object name="Box" position="0 2 0"><BoxCollider size="2 2 2"/></object>
    <object name="Ball" position="10 2 0"><SphereCollider radius="1"/></object>
    <object name="Pill" position="20 2 0" rotation="0 0 90"><CapsuleCollider radius="1" height="4"/></object>
    <object name="Ramp" position="30 2 0"><MeshCollider/></object>
    <object name="Cloud" position="40 2 0"><SphereCollider radius="1" isTrigger="true"/></object>)";

std::string nameOf(const std::optional<Hit3D>& hit) {
    return hit ? hit->object().name() : "";
}

TEST(Casts3D, EachCastFindsTheNearestSurfaceAndSkipsWhatItStartsInside) {
    ProbeGame game;
    game.start(kShelf);
    // A square of ground two units across at the ramp, one unit up.
    find("Ramp").get<MeshCollider>().setTriangles(floorOf(-1, 1, -1, 1, 2), "ramp");
    // Lifts the triangles to height 1, which makes the distance from 9 down to them 8. This has to
    // come before the table, since its casts run while it is being built.
    find("Ramp").setY(1);
    const Vec3 down = -kUp;
    // The distance of a sphere cast is how far the centre travels: from 9 to a top at 3 with
    // radius 0.5 it is 5.5, while the point still lies on the surface. A cast that starts inside a
    // collider passes through it, so those cases report the floor below. The turned capsule lies
    // along x from 18 to 22, its height of 4 including both round ends.
    const struct {
        std::string name;
        std::optional<Hit3D> hit;
        std::string collider;
        Vec3 point, normal;
        float distance;
    } cases[] = {
        {"ray onto the box", raycast({{0, 9, 0}, down}), "Box", {0, 3, 0}, kUp, 6},
        {"ray onto the ball", raycast({{10, 9, 0}, down}), "Ball", {10, 3, 0}, kUp, 6},
        {"ray onto the turned capsule's side", raycast({{20, 9, 0}, down}), "Pill", {20, 3, 0}, kUp, 6},
        {"ray onto the capsule's round end", raycast({{23, 2, 0}, -kRight}), "Pill", {22, 2, 0}, kRight, 1},
        {"ray onto the mesh", raycast({{30.5f, 9, 0.5f}, down}), "Ramp", {30.5f, 1, 0.5f}, kUp, 8},
        {"ray onto the trigger", raycast({{40, 9, 0}, down}), "Cloud", {40, 3, 0}, kUp, 6},
        {"ray past the trigger",
         raycast({{40, 9, 0}, down}, kUnlimited, LayerMask::all(), Triggers::Ignore),
         "Floor",
         {40, 0, 0},
         kUp,
         9},
        {"ray from inside the box", raycast({{0, 2, 0}, down}), "Floor", {0, 0, 0}, kUp, 2},
        {"ray from inside the ball", raycast({{10, 2.5f, 0}, down}), "Floor", {10, 0, 0}, kUp, 2.5f},
        {"ray from inside the capsule", raycast({{21.5f, 2, 0}, down}), "Floor", {21.5f, 0, 0}, kUp, 2},
        {"ray under a mask",
         raycast({{0, 9, 0}, down}, kUnlimited, LayerMask::of({"Ground"})),
         "Floor",
         {0, 0, 0},
         kUp,
         9},
        {"line that stops short", linecast({0, 9, 0}, {0, 3.5f, 0}), "", {0, 0, 0}, {0, 0, 0}, 0},
        {"line that reaches", linecast({0, 9, 0}, {0, 2.5f, 0}), "Box", {0, 3, 0}, kUp, 6},
        {"ball onto the box", sphereCast({{0, 9, 0}, down}, 0.5f), "Box", {0, 3, 0}, kUp, 5.5f},
        {"ball onto the ball", sphereCast({{10, 9, 0}, down}, 0.5f), "Ball", {10, 3, 0}, kUp, 5.5f},
        {"ball onto the mesh", sphereCast({{30.5f, 9, 0.5f}, down}, 0.5f), "Ramp", {30.5f, 1, 0.5f}, kUp, 7.5f},
        {"ball from inside the box", sphereCast({{0, 2, 0}, down}, 0.5f), "Floor", {0, 0, 0}, kUp, 1.5f},
        {"ball that grazes the ball's side", sphereCast({{11.4f, 9, 0}, down}, 0.5f), "Ball", {}, {}, 0},
        {"ball that misses everything", sphereCast({{0, 9, 0}, kUp}, 0.5f), "", {0, 0, 0}, {0, 0, 0}, 0},
        {"ray that misses everything", raycast({{0, 9, 0}, kUp}), "", {0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const auto& cast : cases) {
        // A miss reads as the all-zero record.
        const Hit3D hit = cast.hit.value_or(Hit3D{});
        EXPECT_EQ(nameOf(cast.hit), cast.collider) << cast.name;
        // Picks out the grazing cast, which has no point of its own in the table. Its centre
        // passes 1.4 beside the ball's, just under the sum of the radii, 1 + 0.5.
        if (cast.collider == "Ball" && cast.point == Vec3(0)) continue;  // Only whether it hits at all.
        EXPECT_NEAR(glm::distance(hit.point, cast.point), 0, 2e-3f) << cast.name;
        EXPECT_NEAR(glm::distance(hit.normal, cast.normal), 0, 2e-3f) << cast.name;
        EXPECT_NEAR(hit.distance, cast.distance, 2e-3f) << cast.name;
    }
    // The box names no material, so its name is empty. The second ray comes down at x = 50, on the
    // very edge of the floor, which still counts as a hit.
    EXPECT_TRUE(raycast({{0, 9, 0}, down})->collider->material().named("") &&
                raycast({{50, 9, 0}, down})->collider->material().named("Ice"));
}

TEST(Casts3D, AnOverlapSeesEveryColliderThatReachesIntoTheBall) {
    ProbeGame game;
    game.start(kShelf);
    // Joins the names in the order the overlap gives them, so the checks below depend on that
    // order too.
    const auto names = [](const std::vector<Ref<Collider3D>>& colliders) {
        std::vector<std::string> found;
        for (const Ref<Collider3D>& collider : colliders) found.push_back(collider->object().name());
        return join(found, " ");
    };
    EXPECT_EQ(names(overlapSphere({0, 2, 0}, 0.1f)), "Box");
    // The box's nearest edge is about 5.3 away and the ball's surface about 5.73, both within 5.8,
    // while the floor at 6.5 stays out of reach.
    EXPECT_EQ(names(overlapSphere({5, 6.5f, 0}, 5.8f)), "Box Ball");
    // Floor and trigger are both within reach: the floor's top is 1 away and the cloud's centre as
    // well. The two checks that follow drop the trigger, once by the option and once by the layer.
    EXPECT_EQ(names(overlapSphere({40, 1, 0}, 1.5f)), "Floor Cloud");
    EXPECT_EQ(names(overlapSphere({40, 1, 0}, 1.5f, LayerMask::all(), Triggers::Ignore)), "Floor");
    EXPECT_EQ(names(overlapSphere({40, 1, 0}, 1.5f, LayerMask::of({"Ground"}))), "Floor");
    EXPECT_EQ(names(overlapSphere({0, 9, 0}, 1)), "");
}

TEST(Casts3D, ACastSeesEveryChangeMadeEarlierInTheFrame) {
    ProbeGame game;
    game.start(R"(<object name="Floor" position="0 -0.5 0"><BoxCollider size="100 1 100"/></object>
                  <object name="Holder"><object name="Crate" position="0 1 0"><Body3D/><BoxCollider/></object></object>)");
    // Looks down from height 9 for the first solid collider at x. No frame runs in this test, so
    // the crate never falls and only the changes made here can alter the answer.
    const auto below = [](float x) {
        return nameOf(raycast({{x, 9, 0}, -kUp}, kUnlimited, LayerMask::all(), Triggers::Ignore));
    };
    Object& crate = find("Crate");
    EXPECT_EQ(below(0), "Crate");
    crate.setPosition({5, 1, 0});
    EXPECT_EQ(below(0), "Floor");
    EXPECT_EQ(below(5), "Crate");
    // Moving the parent carries the crate along, from 5 to 10.
    find("Holder").setX(5);
    EXPECT_EQ(below(10), "Crate");
    crate.get<BoxCollider>().setSize(Vec3(4));
    // With a size of 4 the crate at 10 reaches from 8 to 12; at its former size it would have
    // ended at 10.5.
    EXPECT_EQ(below(11.5f), "Crate");
    crate.get<Collider3D>().setTrigger(true);
    EXPECT_EQ(below(10), "Floor");
    crate.get<Collider3D>().setTrigger(false);
    // A scale of zero leaves nothing to hit, and the collider must come back once the scale does.
    crate.setLocalScale(Vec3(0));
    EXPECT_EQ(below(10), "Floor");
    crate.setLocalScale(Vec3(1));
    EXPECT_EQ(below(10), "Crate");
    crate.get<Collider3D>().setEnabled(false);
    EXPECT_EQ(below(10), "Floor");
    crate.get<Collider3D>().setEnabled(true);
    // Without its body the collider still stands in the scene; only switching off the whole object
    // removes it.
    crate.get<Body3D>().setEnabled(false);
    EXPECT_EQ(below(10), "Crate");
    crate.setActive(false);
    EXPECT_EQ(below(10), "Floor");
}

TEST(Casts3D, ARayOnALargeMeshFindsItsNearestTriangle) {
    // Nearly 30,000 triangles: a wide floor and, two units over its middle, a shelf, on a stretched, off-centre object.
    ProbeGame game;
    // Scale and centre put the floor at height 1, reaching 60 to each side in x and 90 in z, and
    // the shelf at height 3, reaching 10 and 15.
    game.start(R"(<object name="Terrace" position="0 0 0" scale="2 1 3"><MeshCollider center="0 1 0"/></object>)");
    // Squares of 0.5 make 120 by 120 of them here and 20 by 20 for the shelf, at two triangles
    // each.
    std::vector<Vec3> corners = floorOf(-30, 30, -30, 30, 0.5f);
    for (Vec3 corner : floorOf(-5, 5, -5, 5, 0.5f)) corners.push_back(corner + 2.0f * kUp);
    find("Terrace").get<MeshCollider>().setTriangles(std::move(corners), "terrace");
    // Falls 7 units while going 7 along x and 3.5 along z, which leads from (0.2, 10, -3.4) to
    // (7.2, 3, 0.1).
    const Vec3 slant = normalized(Vec3(1, -1, 0.5f));
    // Triangles are hit from both sides, and the normal faces the side the ray comes from, so rays
    // going up expect it to point down.
    const struct {
        std::string name;
        Ray ray;
        std::optional<Vec3> point;
        Vec3 normal;
    } cases[] = {
        {"down onto the shelf", {{1.3f, 9, -2.1f}, -kUp}, Vec3(1.3f, 3, -2.1f), kUp},
        {"down past the shelf onto the floor", {{40.7f, 9, 60.2f}, -kUp}, Vec3(40.7f, 1, 60.2f), kUp},
        {"up from under the floor", {{-50.3f, -4, -80}, kUp}, Vec3(-50.3f, 1, -80), -kUp},
        {"up from between them", {{3.1f, 2, 3.3f}, kUp}, Vec3(3.1f, 3, 3.3f), -kUp},
        {"slanted onto the shelf's far side", {{0.2f, 10, -3.4f}, slant}, Vec3(7.2f, 3, 0.1f), kUp},
        {"along the floor, beside it", {{-80, 1.5f, 0}, kRight}, std::nullopt, {}},
        {"off its edge", {{61, 9, 0}, -kUp}, std::nullopt, {}},
    };
    for (const auto& cast : cases) {
        const std::optional<Hit3D> hit = raycast(cast.ray);
        // Stops the test on a mismatch, because the comparisons below read both the hit and the
        // expected point.
        ASSERT_EQ(hit.has_value(), cast.point.has_value()) << cast.name;
        if (!hit) continue;
        EXPECT_NEAR(glm::distance(hit->point, *cast.point), 0, 2e-3f) << cast.name;
        EXPECT_NEAR(glm::distance(hit->normal, cast.normal), 0, 2e-3f) << cast.name;
    }
}

}  // namespace
