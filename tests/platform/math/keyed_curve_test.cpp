/*
 * Parses curves from text and samples them between, on and beyond their keys.
 */
#include "platform/math/keyed_curve.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/scene/fields.h"

using namespace platform;

namespace {

TEST(KeyedCurve, FollowsItsSlopesBetweenKeysAndHoldsItsEnds) {
    // Keys may come in any order, and without slopes they lie flat, which gives 3t² - 2t³: at 0.25
    // that is 0.1875 - 0.03125 = 0.15625.
    const KeyedCurve eased = parseAs<KeyedCurve>("1 1, 0 0");
    const KeyedCurve straight = parseAs<KeyedCurve>("0 0 1 1, 1 1 1 1");
    // The four numbers are time, value, slope in and slope out. From 2 at slope -4 the first half
    // second is a straight line, so 0.25 gives 1.
    const KeyedCurve steep = parseAs<KeyedCurve>("0 2 0 -4, 0.5 0 -4 0, 2 3");
    const struct {
        // Can refer to the unnamed curves in the table too, as brace initialisation keeps them
        // alive as long as the table.
        const KeyedCurve& curve;
        float time, value;
    } cases[] = {{eased, 0.5f, 0.5f},
                 {eased, 0.25f, 0.15625f},
                 {eased, -3, 0},
                 {eased, 7, 1},
                 {eased, NAN, 0},
                 {straight, 0.25f, 0.25f},
                 {steep, 0, 2},
                 {steep, 0.25f, 1},
                 {steep, 0.5f, 0},
                 {steep, 2, 3},
                 {steep, 9, 3},
                 {KeyedCurve(), 0.5f, 0},
                 {KeyedCurve({{.time = 3, .value = 4}}), -1, 4}};
    for (const auto& [curve, time, value] : cases) EXPECT_NEAR(curve.evaluate(time), value, 1e-5f) << time;
}

TEST(KeyedCurve, AKeyWithOneSlopeIsAMistake) {
    EXPECT_THROW(parseAs<KeyedCurve>("0 0 1, 1 1"), Error);
    EXPECT_THROW(parseAs<KeyedCurve>("0"), Error);
    EXPECT_TRUE(parseAs<KeyedCurve>("").keys().empty());
}

}  // namespace
