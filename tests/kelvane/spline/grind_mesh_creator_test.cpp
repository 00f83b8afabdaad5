#include "kelvane/core/spline/grind_mesh_creator.h"

#include <set>
#include <tuple>

#include "fixture.h"

using namespace kelvane;

namespace {

// The game's own rail piece and cap, whose templates lie under an inactive holder.
constexpr std::string_view kRail = R"(
    <object name="Templates" active="false">
      <object name="Piece" model="grind_rail"/>
      <object name="Cap"><MeshRenderer mesh="grind_rail/Cap"/></object>
    </object>
    <object name="Rail" position="360.3 2.5 -2.5" rotation="0 37 0">
      <BezierSpline bezierControlPoints="{rail}"/>
      <GrindMeshCreator grindPart="/Templates/Piece" grindCap="/Templates/Cap"/>
    </object>)";

std::string railScene(const std::string& spline) {
    std::string text(kRail);
    text.replace(text.find("{rail}"), 6, spline);
    return text;
}

using Place = std::tuple<float, float, float>;

std::set<Place> placesOf(const Mesh& mesh) {
    std::set<Place> places;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        places.emplace(vertex.position.x, vertex.position.y, vertex.position.z);
    }
    return places;
}

const Mesh& bakedRail() {
    const Object& holder = find("Rail/GrindMesh");
    EXPECT_EQ(holder.childCount(), 0);
    const MeshRenderer& renderer = holder.get<MeshRenderer>();
    EXPECT_TRUE(renderer.isStatic);
    return *renderer.mesh;
}

TEST(GrindMeshCreator, BakesPiecesTwoAndAHalfUnitsLongAndTwoCapsIntoOneStaticMeshWithNoSeams) {
    TestGame game{SplineScene::registry<GrindMeshCreator>()};
    game.load(railScene(straight({0, 0, 0}, {0, 0, 10})));
    game.frames();

    const Mesh& rail = bakedRail();
    const Mesh& piece = *Mesh::named("grind_rail/Rail");
    const Mesh& cap = *Mesh::named("grind_rail/Cap");
    EXPECT_EQ(rail.vertices.size(), 4 * piece.vertices.size() + 2 * cap.vertices.size());
    ASSERT_EQ(rail.joints.size(), 1u);

    // The caps' balls end it where it starts and where the last piece ends; between them its top lies on the track.
    EXPECT_NEAR(rail.joints[0].min.z, -0.21f, 0.01f);
    EXPECT_NEAR(rail.joints[0].max.z, 10.21f, 0.05f);
    std::optional<Bounds> middle;
    for (const Mesh::Vertex& vertex : rail.vertices) {
        if (vertex.position.z < 0.3f || vertex.position.z > 9.7f) continue;
        middle = Bounds{glm::min(middle ? middle->min : vertex.position, vertex.position),
                        glm::max(middle ? middle->max : vertex.position, vertex.position)};
    }
    ASSERT_TRUE(middle);
    EXPECT_THAT(middle->max.y, testing::FloatNear(0, 0.01f));
    EXPECT_THAT(middle->min.y, testing::FloatNear(-0.26f, 0.01f));
    EXPECT_THAT(middle->min.x, testing::FloatNear(-0.13f, 0.01f));
    EXPECT_THAT(middle->max.x, testing::FloatNear(0.13f, 0.01f));

    // Baking again replaces the rail.
    find("Rail").get<GrindMeshCreator>().CreateMesh();
    game.frames();
    EXPECT_EQ(find("Rail").childCount(), 1);
    EXPECT_TRUE(game.takeErrors().empty());
}

TEST(GrindMeshCreator, BendsThePiecesAlongACurvedSplineWithNoSeams) {
    TestGame game{SplineScene::registry<GrindMeshCreator>()};
    // A quarter turn from +z to +x.
    game.load(railScene("0 0 0  0 0 -5  0 0 5  2, 10 0 10  5 0 10  15 0 10  2"));
    game.frames();

    const BezierSpline& spline = find("Rail").get<BezierSpline>();
    const Object& rail = find("Rail");
    std::vector<Vec3> track;
    for (int i = 0; i <= 2000; ++i) track.push_back(spline.GetKnot(static_cast<float>(i) / 2000).point);
    // Every vertex of the pieces lies within the rail's width below the track, none cut across the bend. The last piece
    // keeps its own length past the spline's end, straight on.
    float farthest = 0;
    for (const Mesh::Vertex& vertex : bakedRail().vertices) {
        const Vec3 at = transformPoint(rail.matrix(), vertex.position);
        const auto nearest = std::ranges::min_element(track, {}, [&](Vec3 point) { return glm::distance(at, point); });
        if (nearest != track.end() - 1) farthest = std::max(farthest, glm::distance(at, *nearest));
    }
    EXPECT_LT(farthest, 0.36f);  // The caps' balls reach a little farther than the rail's 0.26.
    EXPECT_GT(farthest, 0.2f);

    // Each piece starts exactly where the one before it ends: the rings where they meet are one set of places.
    const Mesh& piece = *Mesh::named("grind_rail/Rail");
    const Mesh& cap = *Mesh::named("grind_rail/Cap");
    const std::size_t ring =
        std::ranges::count_if(placesOf(piece), [](const Place& at) { return std::abs(std::get<2>(at)) < 1e-4f; });
    ASSERT_GT(ring, 0u);
    const std::size_t pieces = (bakedRail().vertices.size() - 2 * cap.vertices.size()) / piece.vertices.size();
    EXPECT_GT(pieces, 6u);
    EXPECT_EQ(placesOf(bakedRail()).size(),
              pieces * placesOf(piece).size() - (pieces - 1) * ring + 2 * placesOf(cap).size());
    EXPECT_TRUE(game.takeErrors().empty());
}

}  // namespace
