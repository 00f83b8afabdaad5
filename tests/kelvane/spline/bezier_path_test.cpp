/*
 * Loads small scenes in which a Snapper calls BezierPath::PutOnPath on its own object, then
 * compares where the object ends up with the expected position. PathScene holds every path that
 * the cases name and takes the Snapper's attributes and starting position as arguments. The
 * Snapper keeps the knot and t that the call gave back, so that the second test can look at them.
 */
#include "fixture.h"

using namespace kelvane;

namespace {

/// Snaps its object onto a path in its first fixed step, whose frame time is the step's length.
class Snapper : public Behaviour {
public:
    // These names are the attributes by which the scene text sets the fields. The knot and t are
    // left out because they are results.
    static void describe(Type<Snapper>& type) {
        type.field("path", &Snapper::path);
        type.field("mode", &Snapper::mode, {"BinormalOnly", "NormalOnly", "BinormalAndNormal"});
        type.field("attraction", &Snapper::attraction);
        type.field("lateral", &Snapper::lateral);
    }

    Ref<BezierPath> path;
    PutOnPathMode mode = PutOnPathMode::BinormalOnly;
    float attraction = 0;
    float lateral = 0.5f;
    std::optional<BezierKnot> knot;
    // -1 means that no call has been made yet. PutOnPath writes t even without a spline (0 then),
    // which stops later steps from calling again: a second pull at attraction 15 would take x from
    // 1.4 on to 0.98.
    float t = -1;

private:
    void onFixedUpdate() override {
        if (t == -1) path->PutOnPath(object(), mode, knot, t, attraction, lateral);
    }
};

struct PathScene {
    explicit PathScene(std::string_view snapper, Vec3 from) {
        const std::string objects = fmt::format(
            R"(<object name="Level"><BezierSpline bezierControlPoints="{}"/><BezierPath/></object>
               <object name="Slope"><BezierSpline bezierControlPoints="{}"/><BezierPath/></object>
               <object name="Dash"><DualBezierSpline/><BezierPath fastMode="false"/>
                 <object name="left"><BezierSpline bezierControlPoints="{}"/></object>
                 <object name="right"><BezierSpline bezierControlPoints="{}"/></object>
               </object>
               <object name="Nothing"><BezierPath/></object>
               <object name="Lone"><BezierSpline bezierControlPoints="0 0 0  0 0 0  0 0 0"/><BezierPath/></object>
               <object name="Target" position="{} {} {}"><Snapper {}/></object>)",
            straight({0, 0, 0}, {0, 0, 3}), straight({0, 0, 0}, {0, 3, 3}), straight({-1, 0, 0}, {-1, 0, 3}),
            straight({1, 0, 0}, {1, 0, 3}), from.x, from.y, from.z, snapper);
        game.load(objects);
        // Gives the fixed step time to run before a test reads the target.
        game.frames(3);
    }

    // Initialised before the constructor's body runs, so the registry already knows Snapper when
    // the scene text is loaded.
    TestGame game{SplineScene::registry<Snapper>()};
    Object& target() const { return find("Target"); }
    Snapper& snapper() const { return target().get<Snapper>(); }
};

TEST(BezierPath, RemovesTheOffsetsThatItsModeNamesAndKeepsTheOneAlongThePath) {
    // Along Level the tangent is z, the binormal x and the normal y, so BinormalOnly clears x and
    // NormalOnly clears y. Dash has its rails at x = -1 and x = 1, so lateral 0.75 gives -1 + 0.75
    // * 2 = 0.5.
    const struct {
        std::string_view snapper;
        Vec3 from, to;
    } cases[] = {
        {R"(path="/Level" mode="BinormalOnly")", {2, 3, 1.5f}, {0, 3, 1.5f}},
        {R"(path="/Level" mode="NormalOnly")", {2, 3, 1.5f}, {2, 0, 1.5f}},
        {R"(path="/Level" mode="BinormalAndNormal")", {2, 3, 1.5f}, {0, 0, 1.5f}},
        {R"(path="/Level" mode="BinormalAndNormal")", {-1, -1, 2.4f}, {0, 0, 2.4f}},
        // Pulled at 15 a second for one step of 0.02 s: 0.6 of the 2 units.
        {R"(path="/Level" attraction="15")", {2, 0, 1.5f}, {1.4f, 0, 1.5f}},
        // On a 45 degree slope the short binormal removes only the sine of the slope's angle of the offset.
        {R"(path="/Slope")", {2, 1.5f, 1.5f}, {2 - 2 * std::sqrt(0.5f), 1.5f, 1.5f}},
        // A dual spline snaps onto the lateral position asked for.
        {R"(path="/Dash" lateral="0")", {3, 0, 1.5f}, {-1, 0, 1.5f}},
        {R"(path="/Dash" lateral="0.75")", {-3, 0, 1.5f}, {0.5f, 0, 1.5f}},
        // Without a spline that snaps the target stays.
        {R"(path="/Nothing")", {2, 3, 1.5f}, {2, 3, 1.5f}},
        {R"(path="/Lone")", {2, 3, 1.5f}, {2, 3, 1.5f}},
    };
    for (const auto& row : cases) {
        // Each row needs a new scene, as a Snapper acts only once.
        PathScene scene(row.snapper, row.from);
        EXPECT_THAT(scene.target().position(), Near(row.to)) << row.snapper;
        EXPECT_TRUE(scene.game.takeErrors().empty()) << row.snapper;
    }
}

TEST(BezierPath, OutputsTheFrameItUsedOrNoneWithoutASpline) {
    {
        PathScene level(R"(path="/Level" mode="BinormalAndNormal")", {2, 3, 1.5f});
        ASSERT_TRUE(level.snapper().knot);
        EXPECT_NEAR(level.snapper().t, 0.5f, 1e-3f);
        EXPECT_NEAR(level.snapper().knot->point.z, 1.5f, 3e-3f);
        EXPECT_THAT(level.snapper().knot->tangent, Near(Vec3(0, 0, 1)));
        // This is the offset that the target had before the snap removed it: (2, 3, 1.5) - (0, 0,
        // 1.5).
        EXPECT_THAT(find("Level").get<BezierPath>().pathPosition, Near(Vec3(2, 3, 0)));
    }
    // The block above ends the first scene before this one is loaded, so the two games do not
    // exist at once.
    PathScene nothing(R"(path="/Nothing")", {2, 3, 1.5f});
    EXPECT_FALSE(nothing.snapper().knot);
    EXPECT_EQ(nothing.snapper().t, 0);
}

}  // namespace
