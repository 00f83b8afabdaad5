/*
 * Draws many numbers and compares the sets they form with the range asked for, then uses chosen
 * seeds to hit the exact ends.
 */
#include "platform/device/random.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "support/test_game.h"

namespace platform {
namespace {

TEST(Random, IntegerDrawsCoverTheRangeButItsEnd) {
    const TestGame game;
    // A range given backwards counts down from its start and still leaves out its end: 3 to 0
    // draws 3, 2 or 1. An empty range gives its start.
    const struct {
        int from;
        int to;
        std::set<int> drawn;
    } ranges[] = {{-1, 3, {-1, 0, 1, 2}}, {0, 1, {0}}, {5, 5, {5}}, {3, 0, {3, 2, 1}}};
    for (const auto& range : ranges) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(randomInt(range.from, range.to));
        EXPECT_EQ(drawn, range.drawn) << range.from << " to " << range.to;
    }
}

TEST(Random, FloatDrawsFillTheRangeAndRepeatForASeed) {
    const TestGame game;
    const auto draw = [](int seed) {
        seedRandom(seed);
        std::set<float> drawn;
        for (int i = 0; i < 1000; ++i) drawn.insert(randomFloat(0.9f, 1.8f));
        return drawn;
    };
    const std::set<float> drawn = draw(1);
    // 1000 draws over a width of 0.9 lie about 0.0009 apart, so the smallest must fall between
    // 0.90 and 0.92.
    EXPECT_NEAR(*drawn.begin(), 0.91f, 0.01f);
    EXPECT_NEAR(*drawn.rbegin(), 1.79f, 0.01f);
    EXPECT_EQ(draw(1), drawn);
    EXPECT_NE(draw(2), drawn);
}

TEST(Random, FloatDrawsReachBothEndsExactly) {
    // The first draws of these seeds are the largest and the smallest that the stream gives.
    for (const auto& [seed, from, to, drawn] :
         {std::tuple(3747935, 0.9f, 1.8f, 1.8f), {5618432, 0.9f, 1.8f, 0.9f}, {3747935, 5.0f, -5.0f, -5.0f}}) {
        EXPECT_EQ(Random(seed).nextFloat(from, to), drawn) << seed;
    }
}

}  // namespace
}  // namespace platform
