/*
 * Checks the camera filters by the numbers they hand to their materials, and the tube trail by the
 * mesh it builds. The blur tests use a hero whose speed sets the strength, while the trail tests
 * move an object frame by frame through TrailStage and read the rings, vertices and triangles that
 * result. The trail adds rings by distance travelled, so how far and in how many frames the object
 * moves decides what the mesh looks like.
 */
#include "kelvane/stage/effects/camera_filters.h"
#include "kelvane/stage/effects/tube_trail_renderer.h"
#include "stage_fixture.h"

namespace kelvane {
namespace {

TEST(CameraFilters, ABlendModeRaisesItsOwnPropertyAndNoOtherOutsideTheTwenty) {
    TestGame game(registryOf<LayerBlend>());
    game.load(R"(<object name="Eye"><LayerBlend/></object>)");
    LayerBlend& blend = find("Eye").get<LayerBlend>();
    // Modes 0 to 19 have a property each; 22, 26 and -1 lie outside and must raise none.
    const struct {
        int mode;
        std::string_view raised;  ///< Empty for none.
    } cases[] = {{0, "_Normal"}, {6, "_Screen"}, {19, "_Divide"}, {22, ""}, {26, ""}, {-1, ""}};
    for (const auto& test : cases) {
        blend.SetBlendMode(test.mode);
        int raised = 0;
        for (const auto& [name, value] : blend.effectMaterial.floats()) {
            if (value == 1) {
                ++raised;
                EXPECT_EQ(name, test.raised) << test.mode;
            }
        }
        EXPECT_EQ(raised, test.raised.empty() ? 0 : 1) << test.mode;
        // Setting a mode outside the twenty must not add a property of its own to the material.
        EXPECT_EQ(blend.effectMaterial.floats().size(), 20u);
    }
    blend.SetBlendMode(22);
    EXPECT_EQ(blend.index[22], 1) << "the flag is kept, though no property takes it";
}

TEST(CameraFilters, TheBlurFollowsTheHerosSpeedUpToSixty) {
    CourseStage stage(R"(<object name="Eye"><RadialBlur rbShader="radial_blur"/><EnableRadialBlur/></object>)");
    RadialBlur& blur = find("Eye").get<RadialBlur>();
    EXPECT_LT(blur.blurStrength, 0.01f) << "the scene's 2.2 gives way to the hero at rest at once";
    // The strength grows in line with the speed and stops at 60: 30 gives half of 1.5, and 90
    // gives no more than 60 does.
    for (const auto& [speed, strength] : {std::pair{30.f, 0.75f}, {60.f, 1.5f}, {90.f, 1.5f}}) {
        stage.place(Vec3(0), {0, 0, speed});
        stage.game.frames(2);
        // Compared with the speed the hero really has after two frames, so the tolerance can be
        // tight; the check below uses the speed he was given and needs a wider one.
        EXPECT_NEAR(blur.blurStrength, EnableRadialBlur::kMostBlur * std::min(stage.hero().absoluteVelocity / 60, 1.f),
                    1e-4f);
        EXPECT_NEAR(blur.blurStrength, strength, 0.1f) << speed;
    }
}

TEST(CameraFilters, ABlurWithoutItsShaderSaysSo) {
    TestGame game(registryOf<RadialBlur>());
    game.load(R"(<object name="Eye"><RadialBlur/></object>)");
    game.frames();
    EXPECT_THAT(game.takeErrors(), testing::Contains(testing::HasSubstr("shader missing!")));
}

/// A trail on an object that the test moves; rings of four vertices to keep the counts readable.
struct TrailStage {
    // The one frame lets the trail set itself up, so that a test starts with its first two rings.
    TrailStage(int maxSegments = 30) : game(registryOf<TubeTrailRenderer>()) {
        game.load(fmt::format(R"(<object name="Tip"><TubeTrailRenderer divisions="4" maxSegments="{}"/></object>)",
                              maxSegments));
        game.frames();
    }
    TubeTrailRenderer& trail() const { return find("Tip").get<TubeTrailRenderer>(); }
    // A frame runs after every move, so the trail sees the path in small steps and can lay a ring
    // for each that is long enough.
    void step(Vec3 by, int times = 1) {
        for (int i = 0; i < times; ++i) {
            find("Tip").setPosition(find("Tip").position() + by);
            game.frames();
        }
    }
    // Reads the first of a ring's four vertices to stand for the whole ring.
    float alpha(int ring) const { return trail().vertexColors[static_cast<size_t>(ring * 4)].a; }
    TestGame game;
};

TEST(TubeTrail, GrowsARingAtATimeFadingItsTailAndClearHead) {
    TrailStage stage;
    TubeTrailRenderer& trail = stage.trail();
    EXPECT_EQ(trail.segments, 2);
    EXPECT_EQ(trail.tube->name(), "Tube Trail");
    stage.step({0, 0, 0.1f});  // Not far enough for a ring.
    EXPECT_EQ(trail.segments, 2);
    EXPECT_EQ(stage.alpha(0), 0);
    EXPECT_EQ(stage.alpha(1), 0);
    // This makes 0.35 since the start, enough for one ring more.
    stage.step({0, 0, 0.25f});
    EXPECT_EQ(trail.segments, 3);
    EXPECT_EQ(stage.alpha(1), 0.25f);
    stage.step({0, 0, 0.25f}, 3);
    EXPECT_EQ(trail.segments, 6);
    // From the tail the rings gain 0.25 each until they reach 1, and the head ring stays clear.
    EXPECT_THAT((std::vector<float>{stage.alpha(0), stage.alpha(1), stage.alpha(2), stage.alpha(3), stage.alpha(4),
                                    stage.alpha(5)}),
                testing::ElementsAre(0, 0.25f, 0.5f, 0.75f, 1, 0));
    EXPECT_EQ(trail.vertices.size(), 24u);
    // Six rings have five gaps, each with four sides of two triangles, so 5 * 4 * 6 = 120 indices.
    EXPECT_EQ(trail.triangles.size(), 5u * 6 * 4);
    // The head follows the object between rings.
    stage.step({0, 0, 0.1f});
    EXPECT_NEAR(trail.vertices.back().z, find("Tip").position().z, 1e-4f);
}

TEST(TubeTrail, KeepsAtMostItsRingsAndReBasesItsTriangles) {
    for (const int most : {30, 5, 2, 1}) {
        TrailStage stage(most);
        // Forty steps are more than the largest limit of 30, so old rings have to be dropped in
        // all four cases.
        stage.step({0, 0, 0.25f}, 40);
        const TubeTrailRenderer& trail = stage.trail();
        // A tube needs two rings to have a side, so a limit of 1 still keeps two.
        const int rings = std::max(most, 2);
        EXPECT_EQ(trail.segments, rings) << most;
        EXPECT_EQ(trail.vertices.size(), static_cast<size_t>(rings * 4)) << most;
        EXPECT_EQ(trail.triangles.size(), static_cast<size_t>((rings - 1) * 6 * 4)) << most;
        // When tail rings go, the indices have to move down with the vertices: with 5 rings there
        // are 20 vertices, and 19 is the highest index allowed.
        for (const std::uint32_t index : trail.triangles) ASSERT_LT(index, trail.vertices.size()) << most;
    }
}

TEST(TubeTrail, StoppedItFreezesAndClearsAfterAFifthOfASecondUnlessItStartsAgain) {
    TrailStage stage;
    stage.step({0, 0, 0.25f}, 4);
    TubeTrailRenderer& trail = stage.trail();
    // 0.15 s is short of the fifth of a second, so the rings are still there to carry on from; the
    // later stop of 0.25 s is past it.
    trail.emit = false;
    stage.game.wait(0.15f);
    EXPECT_EQ(trail.segments, 6);
    trail.emit = true;
    stage.step({0, 0, 0.25f});
    EXPECT_EQ(trail.segments, 7) << "carries on from its frozen rings";
    trail.emit = false;
    stage.game.wait(0.25f);
    EXPECT_EQ(trail.segments, 0);
    EXPECT_TRUE(trail.vertices.empty());
}

}  // namespace
}  // namespace kelvane
