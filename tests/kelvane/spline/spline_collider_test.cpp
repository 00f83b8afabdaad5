/*
 * Builds strip meshes from single and dual splines and checks them by their vertices, by rays and
 * by a sensor that moves through them. Rails lays out one scene for all tests: Rail@GR covers z
 * from 0 to 10, Side Path from 6 to 16 and Dash from 20 to 24. The overlap from 6 to 10 is what
 * the sensor test relies on, and the stretch before 6 lets a ray meet the rail alone.
 */
#include "fixture.h"

using namespace kelvane;

namespace {

constexpr std::string_view kRails = R"(
    <object name="Rail@GR" layer="Spline Collision" position="0 1 0">
      <Body3D kinematic="true" useGravity="false"/>
      <MeshCollider/><BezierSpline bezierControlPoints="{rail}"/><BezierPath/><BezierSplineCollider scale="0.5"/>
    </object>
    <object name="Side Path" layer="Spline Collision" position="0 1 0">
      <Body3D kinematic="true" useGravity="false"/>
      <MeshCollider/><BezierSpline bezierControlPoints="{side}"/><BezierPath/><BezierSplineCollider/>
    </object>
    <object name="Dash" layer="Spline Collision" position="0 0 20">
      <MeshCollider/><DualBezierSpline/><BezierPath/><DualBezierSplineCollider iterations="4"/>
      <object name="left"><BezierSpline bezierControlPoints="{left}"/></object>
      <object name="right"><BezierSpline bezierControlPoints="{right}"/></object>
    </object>
    <object name="Sensor" position="0 -5 0"><SphereCollider radius="0.25" isTrigger="true"/><SplineSensor/></object>)";

struct Rails : SplineScene {
    static std::string scene() {
        std::string text(kRails);
        // Replaces one occurrence, which is enough as each key stands once in the text. A key that
        // is not there makes replace throw.
        const auto put = [&](std::string_view key, const std::string& value) {
            text.replace(text.find(key), key.size(), value);
        };
        put("{rail}", straight({0, 0, 0}, {0, 0, 10}));
        put("{side}", straight({0, 0, 6}, {0, 0, 16}));
        put("{left}", straight({-1, 0, 0}, {-1, 0, 4}));
        put("{right}", straight({1, 0, 0}, {1, 0, 4}));
        return text;
    }
    Rails() : SplineScene(scene()) {}

    // The base has loaded the scene by the time this member is initialised, so the object can
    // already be found.
    Object& sensor = find("Sensor");
    Ref<BezierPath> sensed() const { return sensor.get<SplineSensor>().bezierPath; }
    std::string sensedName() const { return sensed() ? sensed()->object().name() : "none"; }
    void moveSensor(Vec3 to) {
        sensor.setPosition(to);
        // Leaving one path and taking up another happen in separate contact updates, so one frame
        // might show the state in between.
        game.frames(3);
    }
};

TEST(BezierSplineCollider, BuildsAStripOfTwoVerticesAStepAlongTheSplineInItsObjectsSpace) {
    Rails rails;
    const SplineStrip& strip = *find("Rail@GR").get<BezierSplineCollider>().mesh;
    // Eleven pairs of vertices bound ten steps, with two triangles to a step.
    EXPECT_EQ(strip.vertices.size(), 22u);
    EXPECT_EQ(strip.triangleCount(), 20);
    EXPECT_EQ(strip.name, "spline collider");
    // Even indices hold the left edge and odd ones the right. The y stays 0 although the object
    // stands at y = 1, because the vertices are relative to it.
    for (size_t k = 0; k <= 10; ++k) {
        EXPECT_THAT(strip.vertices[2 * k], Near(Vec3(-0.5f, 0, k)));
        EXPECT_THAT(strip.vertices[2 * k + 1], Near(Vec3(0.5f, 0, k)));
    }
    // Every triangle faces up, as the physics wants of a walked side.
    EXPECT_FALSE(windingFault(strip.corners()));

    // Four iterations give five pairs, so 10 vertices and 8 triangles, with the edges on the rails
    // themselves.
    const SplineStrip& dash = *find("Dash").get<DualBezierSplineCollider>().mesh;
    EXPECT_EQ(dash.vertices.size(), 10u);
    EXPECT_EQ(dash.triangleCount(), 8);
    EXPECT_EQ(dash.name, " dual spline collider");
    EXPECT_THAT(dash.vertices[9], Near(Vec3(1, 0, 4)));

    // Casts meet the strip where the spline lies and miss it beyond its half width.
    const LayerMask rail = LayerMask::of({"Spline Collision"});
    const auto hit = [&](float x, float z) {
        // The ray starts at y = 5 and reaches down to y = -5, past all the strips. A miss gives an
        // empty name.
        const std::optional<Hit3D> found = raycast({{x, 5, z}, {0, -1, 0}}, 10, rail);
        return found ? found->object().name() : "";
    };
    EXPECT_EQ(hit(0.4f, 3), "Rail@GR");
    EXPECT_EQ(hit(0.6f, 3), "");
    EXPECT_EQ(hit(0.9f, 22), "Dash");
    EXPECT_TRUE(rails.game.takeErrors().empty());
}

TEST(BezierSplineCollider, EmptiesItsColliderWhenErasedAndTakesAtLeastOneStep) {
    Rails rails;
    auto& collider = find("Rail@GR").get<BezierSplineCollider>();
    // Zero steps would leave no surface, so it is raised to one: two pairs and two triangles.
    collider.CreateMesh(0);
    EXPECT_EQ(collider.mesh->vertices.size(), 4u);
    EXPECT_EQ(collider.mesh->triangleCount(), 2);
    collider.EraseMesh();
    EXPECT_FALSE(collider.mesh);
    // Clearing the mesh must also empty the physics shape. At z = 3 no other strip lies below the
    // ray to hide a leftover one.
    EXPECT_FALSE(raycast({{0, 5, 3}, {0, -1, 0}}, 10, LayerMask::of({"Spline Collision"})));
}

TEST(SplineSensor, HoldsThePathItIsInAndTakesARemainingOneAfterLeavingAnother) {
    Rails rails;
    EXPECT_EQ(rails.sensedName(), "none");
    // The strips lie at y = 1, so the sensor starts at y = -5 clear of them and enters by moving
    // up.
    rails.moveSensor({0, 1, 2});
    EXPECT_EQ(rails.sensedName(), "Rail@GR");
    // Inside both: it keeps the first.
    rails.moveSensor({0, 1, 8});
    EXPECT_EQ(rails.sensedName(), "Rail@GR");
    // Out of the rail, still in the side path: forgotten, then the remaining one at the next contact update.
    rails.moveSensor({0, 1, 14});
    EXPECT_EQ(rails.sensedName(), "Side Path");
    // Beyond the end of every strip, Dash included, there is no remaining path to take.
    rails.moveSensor({0, 1, 30});
    EXPECT_EQ(rails.sensedName(), "none");
}

}  // namespace
