#include "kelvane/core/spline/grind_mesh_creator.h"
#include "fixture.h"

using namespace kelvane;

namespace {

// Pieces whose "End" bone lies 2.5 units ahead of their "Start"; the templates lie under an inactive holder.
constexpr std::string_view kRail = R"(
    <object name="Templates" active="false">
      <object name="Piece"><object name="Armature"><object name="Start"><object name="End" position="0 0 2.5"/></object></object></object>
      <object name="Cap"/>
    </object>
    <object name="Rail" position="0 1 0">
      <BezierSpline bezierControlPoints="{rail}"/>
      <GrindMeshCreator grindPart="/Templates/Piece" grindCap="/Templates/Cap"/>
    </object>)";

TEST(GrindMeshCreator, ChainsPiecesAboutTwoAndAHalfUnitsLongBetweenTwoCaps) {
    std::string text(kRail);
    text.replace(text.find("{rail}"), 6, straight({0, 0, 0}, {0, 0, 10}));
    TestGame game{SplineScene::registry<GrindMeshCreator>()};
    game.load(text);
    game.frames();

    const Object& holder = find("Rail/GrindMesh");
    std::vector<std::string> names;
    for (const Object* child : holder.children()) names.push_back(child->name());
    EXPECT_THAT(names, testing::ElementsAre("Cap", "Piece", "Piece", "Piece", "Piece", "Cap"));

    // Each piece starts where the one before it ends; the last keeps its own length.
    std::vector<float> starts;
    for (int i = 1; i <= 4; ++i) {
        const Object& start = holder.child(i).child("Armature/Start");
        EXPECT_NEAR(start.position().y, 1, 1e-4f);
        starts.push_back(start.position().z);
        if (i > 1) {
            EXPECT_THAT(holder.child(i - 1).child("Armature/Start/End").position(), Near(start.position()));
        }
    }
    EXPECT_FLOAT_EQ(starts[0], 0);
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 2.5f, 0.02f);
    EXPECT_THAT(holder.child(5).position(), Near(Vec3(0, 1, starts[3] + 2.5f)));
    // The far cap faces back along the rail.
    EXPECT_THAT(holder.child(5).rotation() * kForward, Near(Vec3(0, 0, -1)));
    EXPECT_THAT(holder.child(0).rotation() * kForward, Near(Vec3(0, 0, 1)));

    // Baking again replaces the rail.
    find("Rail").get<GrindMeshCreator>().CreateMesh();
    game.frames();
    EXPECT_EQ(find("Rail").childCount(), 1);
    EXPECT_TRUE(game.takeErrors().empty());
}

}  // namespace

namespace {

// The game's own rail piece and cap.
constexpr std::string_view kModelRail = R"(
    <object name="Templates" active="false">
      <object name="Piece" model="grind_rail"/>
      <object name="Cap"><MeshRenderer mesh="grind_rail/Cap"/></object>
    </object>
    <object name="Rail" position="0 1 0">
      <BezierSpline bezierControlPoints="{rail}"/>
      <GrindMeshCreator grindPart="/Templates/Piece" grindCap="/Templates/Cap"/>
    </object>)";

TEST(GrindMeshCreator, BendsEachPieceOfTheModelByItsOwnBonesWithItsTopOnTheTrack) {
    std::string text(kModelRail);
    text.replace(text.find("{rail}"), 6, straight({0, 0, 0}, {0, 0, 10}));
    TestGame game{SplineScene::registry<GrindMeshCreator>()};
    game.load(text);
    game.frames();

    const Object& holder = find("Rail/GrindMesh");
    std::optional<Bounds> rail;
    size_t vertices = 0;
    for (Object* part : holder.children()) {
        part->forTree([&](Object& node) {
            const Ref<MeshRenderer> renderer = node.tryGet<MeshRenderer>();
            if (!renderer || !node.active()) return;
            vertices += renderer->mesh->vertices.size();
            if (part->name() != "Piece") return;
            // Bound to the bones of its own copy, not to the template's.
            ASSERT_EQ(renderer->bones.size(), 2u);
            EXPECT_TRUE(renderer->bones[0]->isWithin(*part));
            const Bounds box = renderer->bounds();
            rail = rail ? Bounds{glm::min(rail->min, box.min), glm::max(rail->max, box.max)} : box;
        });
    }
    const size_t piece = Mesh::named("grind_rail/Rail")->vertices.size();
    const size_t cap = Mesh::named("grind_rail/Cap")->vertices.size();
    EXPECT_EQ(vertices, 4 * piece + 2 * cap);
    ASSERT_TRUE(rail);
    EXPECT_NEAR(rail->max.y, 1, 0.01f);
    EXPECT_NEAR(rail->min.y, 1 - 0.26f, 0.01f);
    EXPECT_NEAR(rail->min.x, -0.13f, 0.01f);
    EXPECT_NEAR(rail->max.x, 0.13f, 0.01f);
    EXPECT_NEAR(rail->min.z, -0.08f, 0.02f);
    EXPECT_NEAR(rail->max.z, 10.1f, 0.1f);
    EXPECT_TRUE(game.takeErrors().empty());
}

}  // namespace
