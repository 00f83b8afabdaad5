/*
 * Checks the geometry of single and dual splines against values that can be worked out from their
 * control points: points, velocities, frames and closest-point searches. Nearly all tests share
 * one scene, built by Splines from a text whose placeholders are filled with straight splines.
 * Beside the regular shapes it holds degenerate ones, with no point, one point or coinciding
 * points, for which the calls must still give finite answers and end their loops.
 */
#include "fixture.h"

using namespace kelvane;

namespace {

// Added to the failure messages of the frame test, so that they give the vector's components.
std::string show(Vec3 v) {
    return fmt::format("({} {} {})", v.x, v.y, v.z);
}

// Level along z from 0 to 3; three points bending right at z = 3; the same level one moved, turned and scaled; one
// straight up; one climbing at 45 degrees.
constexpr std::string_view kSplines = R"(
    <object name="Level"><BezierSpline bezierControlPoints="{level}"/></object>
    <object name="Bend"><BezierSpline bezierControlPoints="0 0 0  0 0 0  0 0 1, 0 0 3  0 0 2  1 0 3, 3 0 3  2 0 3  3 0 3"/></object>
    <object name="Placed" position="10 0 0" rotation="0 90 0" scale="2"><BezierSpline bezierControlPoints="{level}"/></object>
    <object name="Upright"><BezierSpline bezierControlPoints="{upright}"/></object>
    <object name="Slope"><BezierSpline bezierControlPoints="{slope}"/></object>
    <object name="Flat Dual">
      <DualBezierSpline/>
      <object name="left"><BezierSpline bezierControlPoints="{left}"/></object>
      <object name="right"><BezierSpline bezierControlPoints="{right}"/></object>
    </object>
    <object name="Lone Point"><BezierSpline bezierControlPoints="1 2 3  1 2 3  1 2 3"/></object>
    <object name="Empty" position="4 5 6"><BezierSpline bezierControlPoints=""/></object>
    <object name="Knot" position="0 1 0"><BezierSpline bezierControlPoints="0 0 0  0 0 0  0 0 0, 0 0 0  0 0 0  0 0 0"/></object>)";

struct Splines : SplineScene {
    static std::string scene() {
        std::string text(kSplines);
        // Replaces every occurrence, since {level} stands in both Level and Placed. The search
        // starts from the front each time, so a value must not contain its own key or the loop
        // would not end.
        const auto put = [&](std::string_view key, const std::string& value) {
            for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
        };
        put("{level}", straight({0, 0, 0}, {0, 0, 3}));
        put("{upright}", straight({0, 0, 0}, {0, 3, 0}));
        put("{slope}", straight({0, 0, 0}, {0, 3, 3}));
        put("{left}", straight({-1, 0, 0}, {-1, 0, 3}));
        put("{right}", straight({1, 0, 0}, {1, 0, 3}));
        return text;
    }
    // The text is needed before the base is constructed, which is why scene() is static and uses
    // no members.
    Splines() : SplineScene(scene()) {}

    BezierSpline& spline(std::string_view name) { return find(name).get<BezierSpline>(); }
};

TEST(BezierSpline, GivesPointsAlongItsSegmentsInWorldSpace) {
    Splines scene;
    // The parameter is held between 0 and 1, so 7 gives the end and -0.2 the start. Segments share
    // it evenly: halfway along the two segments of Bend lies its middle point. For Placed, 1.5
    // along z is doubled to 3, turned onto +x and moved by 10, which gives 13. Empty falls back on
    // its object's position.
    const struct {
        std::string_view spline;
        float t;
        Vec3 point;
    } cases[] = {
        {"Level", 0.5f, {0, 0, 1.5f}}, {"Level", 1, {0, 0, 3}},   {"Level", 7, {0, 0, 3}},
        {"Level", -0.2f, {0, 0, 0}},   {"Bend", 0.5f, {0, 0, 3}}, {"Bend", 1, {3, 0, 3}},
        {"Placed", 0.5f, {13, 0, 0}},  {"Placed", 0, {10, 0, 0}}, {"Lone Point", 0.5f, {1, 2, 3}},
        {"Empty", 0.5f, {4, 5, 6}},    {"Knot", 0.3f, {0, 1, 0}},
    };
    for (const auto& row : cases) {
        EXPECT_THAT(scene.spline(row.spline).GetPoint(row.t), Near(row.point)) << row.spline << " at " << row.t;
    }
    // The velocity turns and scales with its object but does not move with it.
    EXPECT_THAT(scene.spline("Placed").GetVelocity(0.5f), Near(Vec3(6, 0, 0)));
    // The speed is per unit of t, not per second: the segment is 3 long and evenly spaced, hence
    // 3. Placed doubles that to 6.
    EXPECT_THAT(scene.spline("Level").GetVelocity(0.5f), Near(Vec3(0, 0, 3)));
}

TEST(BezierSpline, BuildsItsFrameFromWorldUpAndTheTangent) {
    Splines scene;
    const float side = std::sqrt(0.5f);
    // The binormal is up × tangent: (0, 1, 0) × (0, 0, 1) = (1, 0, 0) for Level. The normal keeps
    // unit length even on Slope, where the binormal is only 0.707 long. A tangent that is zero or
    // parallel to up makes the product zero, and the frame must then be zero too; a NaN would fail
    // every comparison in Near.
    const struct {
        std::string_view spline;
        Vec3 tangent, binormal, normal;
    } cases[] = {
        {"Level", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"Placed", {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        // The binormal is not normalised: on a slope it is as long as the sine of its angle to up.
        {"Slope", {0, side, side}, {side, 0, 0}, {0, side, -side}},
        {"Upright", {0, 1, 0}, {0, 0, 0}, {0, 0, 0}},
        {"Knot", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"Lone Point", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& row : cases) {
        const BezierSpline& spline = scene.spline(row.spline);
        const BezierKnot knot = spline.GetKnot(0.5f);
        EXPECT_THAT(knot.point, Near(spline.GetPoint(0.5f))) << row.spline;
        EXPECT_THAT(knot.tangent, Near(row.tangent)) << row.spline << show(knot.tangent);
        EXPECT_THAT(knot.binormal, Near(row.binormal)) << row.spline << show(knot.binormal);
        EXPECT_THAT(knot.normal, Near(row.normal)) << row.spline << show(knot.normal);
        // The single getters have to agree with the whole knot, whichever of them a caller uses.
        EXPECT_THAT(spline.GetBinormal(0.5f), Near(row.binormal)) << row.spline;
        EXPECT_THAT(spline.GetNormal(0.5f), Near(row.normal)) << row.spline;
    }
}

TEST(BezierSpline, FindsTheClosestPointAndDriftsBelowZeroAtItsStart) {
    Splines scene;
    BezierSpline& level = scene.spline("Level");
    // Squared distances in single precision are flat about their least value: within a thousandth of a unit.
    EXPECT_NEAR(level.ClosestPointFast({2, 1, 1.5f}), 0.5f, 3e-4f);
    // 2.4 of the 3 units is 0.8.
    EXPECT_NEAR(level.ClosestPointFast({0, 0, 2.4f}), 0.8f, 1e-4f);

    // Every sample before the start gives the first point, and the earliest of equal distances wins.
    const float beforeStart = level.ClosestPointFast({0, 0, -5});
    // The search samples below 0 as well, so the answer is not confined to the range from 0 to 1.
    EXPECT_NEAR(beforeStart, -0.2f, 0.01f);
    // The drift does no harm to a caller that passes the result on, because GetPoint holds the
    // parameter at 0.
    EXPECT_THAT(level.GetPoint(beforeStart), Near(Vec3(0)));
    const float pastEnd = level.ClosestPointFast({0, 0, 9});
    // At the far end the result stays just short of 1, so a test for having reached the end cannot
    // compare with exactly 1.
    EXPECT_LT(pastEnd, 1);
    EXPECT_GT(pastEnd, 0.999f);

    // The exhaustive scan adds its steps in single precision: the eleventh sample of 0.1 lies past 1.
    EXPECT_FLOAT_EQ(level.ClosestPoint({0, 0, 9}, 0.1f), 0.9f);
    // The tolerance is one step and a little more, as rounding decides whether the last sample is
    // near 0.99 or near 1.
    EXPECT_NEAR(level.ClosestPoint({0, 0, 9}, 0.01f), 1, 0.011f);
    // The 5 units to the side add the same amount to every distance and leave the answer at 0.9 /
    // 3 = 0.3.
    EXPECT_NEAR(level.ClosestPoint({5, 0, 0.9f}, 0.01f), 0.3f, 0.001f);

    DualBezierSpline& dual = find("Flat Dual").get<DualBezierSpline>();
    EXPECT_NEAR(dual.ClosestPointFast({0, 0, 1.5f}), 0.5f, 1e-4f);
    // A dual spline drifts farther below its start than the single one does, to -0.4 instead of
    // -0.2.
    EXPECT_NEAR(dual.ClosestPointFast({0, 0, -5}), -0.4f, 0.01f);
}

TEST(BezierSpline, SkipsSearchesItCannotMakeAndNeverLoopsForEver) {
    Splines scene;
    BezierSpline& level = scene.spline("Level");
    // A step of zero would never advance and a negative one would run away from the end, so both
    // give 0 without a scan.
    for (const float precision : {0.0f, -0.1f}) {
        EXPECT_EQ(level.ClosestPoint({0, 0, 2}, precision), 0) << precision;
        // The window would begin at 0.5 - 0.1 = 0.4, so the 0 shows that no sample was taken.
        EXPECT_EQ(level.CalculateClosest({0, 0, 2}, 0.5f, 0.1f, precision), 0) << precision;
    }
    // A step below the parameter's own resolution there ends the scan at its first sample.
    EXPECT_FLOAT_EQ(level.CalculateClosest({0, 0, 2}, 1, 0.001f, 1e-12f), 0.999f);
    // An empty window.
    EXPECT_EQ(level.CalculateClosest({0, 0, 2}, 0.5f, 0, 0.05f), 0);
    // Fewer than two points make no segment to search.
    for (const std::string_view name : {"Lone Point", "Empty"}) {
        EXPECT_EQ(scene.spline(name).ClosestPointFast({1, 1, 1}), 0) << name;
        EXPECT_EQ(scene.spline(name).ClosestPoint({1, 1, 1}, 0.01f), 0) << name;
    }
    // Skipping a search is not an error, so nothing may be reported either.
    EXPECT_TRUE(scene.game.takeErrors().empty());
}

TEST(DualBezierSpline, GivesPointsBetweenItsRailsAndAFrameAcrossThem) {
    Splines scene;
    const DualBezierSpline& dual = find("Flat Dual").get<DualBezierSpline>();
    EXPECT_THAT(dual.GetPoint(0.5f, 0), Near(Vec3(-1, 0, 1.5f)));
    EXPECT_THAT(dual.GetPoint(0.5f, 0.25f), Near(Vec3(-0.5f, 0, 1.5f)));
    // The lateral position runs from 0 on the left rail to 1 on the right and is held there: 0.25
    // gives -1 + 0.25 * 2 = -0.5, while 3 gives the right rail.
    EXPECT_THAT(dual.GetPoint(0.5f, 3), Near(Vec3(1, 0, 1.5f)));
    const BezierKnot knot = dual.GetKnot(1, 0.5f);
    EXPECT_THAT(knot.point, Near(Vec3(0, 0, 3)));
    EXPECT_THAT(knot.tangent, Near(Vec3(0, 0, 1)));
    EXPECT_THAT(knot.binormal, Near(Vec3(1, 0, 0)));
    EXPECT_THAT(knot.normal, Near(Vec3(0, 1, 0)));
}

TEST(DualBezierSpline, WithoutItsRailsSaysSoAndGivesNoPath) {
    SplineScene scene(R"(<object name="Strip" position="1 2 3"><DualBezierSpline/></object>)");
    // The rails are child objects named left and right, and their absence is logged while the
    // scene starts, before any call is made.
    const auto& log = scene.game.log();
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Can't find left bezier spline.")));
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Can't find right bezier spline.")));
    DualBezierSpline& dual = find("Strip").get<DualBezierSpline>();
    EXPECT_FALSE(dual.usable());
    // Without rails the object's own position stands in for every point, and the search gives 0.
    EXPECT_THAT(dual.GetPoint(0.5f, 0.5f), Near(Vec3(1, 2, 3)));
    EXPECT_EQ(dual.ClosestPointFast({0, 0, 0}), 0);
}

TEST(BezierControlPoint, IsReadAsAPointWithItsHandlesAndAnOptionalMode) {
    BezierControlPoint point;
    // The order is the point, the handle towards the previous point, the handle towards the next
    // one, then the mode as a number.
    parseValue("1 2 3  4 5 6  7 8 9  2", point);
    EXPECT_EQ(point.point, Vec3(1, 2, 3));
    EXPECT_EQ(point.invec, Vec3(4, 5, 6));
    EXPECT_EQ(point.outvec, Vec3(7, 8, 9));
    EXPECT_EQ(point.bezierControlPointMode, BezierControlPointMode::Mirrored);
    // 2 is the highest mode accepted, and the nine numbers before it are required.
    EXPECT_ANY_THROW(parseValue("1 2 3  4 5 6  7 8 9  3", point));
    EXPECT_ANY_THROW(parseValue("1 2 3  4 5 6", point));
}

}  // namespace
