/*
 * Plays real jumps through the coin patterns and counts what the hero picks up. Each test lays its
 * patterns and props on a TestRun track, drives the hero by pressing and releasing at set
 * positions, and reads the totals from Manage at the end.
 */
#include "../test_run.h"

using namespace runner;

namespace {

constexpr Vec2 kSky{900, 500};  // A pixel with no button.
constexpr int kDiamondPoints = 50;

std::string coins(std::string_view pattern, float x, float y = 0) {
    return fmt::format(R"(<object prefab="runner/terrain/coins" pattern="{}" position="{} {}"/>)", pattern, x, y);
}

// Blocks until the hero has reached x and the press has lasted its time, so callers go on from the
// moment of release.
void jumpAt(float x, float seconds) {
    TestRun::runTo(x);
    driver::press(kSky);
    driver::wait(seconds);
    driver::release();
}

}  // namespace

TEST(CoinPatterns, LieOnTheHerosJumpsWithSomeLeeway) {
    const struct {
        std::string_view pattern;
        float hold;  // Seconds.
        Vec2 special;
        int coins;
    } arcs[] = {{"hop", 0.2f, {8.5f, 6.5f}, 5}, {"leap", 0.9f, {14.2f, 17.6f}, 8}};
    for (const auto& arc : arcs) {
        // The jump starts at 20 - early, so -1 is a late jump at 21 and 1 an early one at 19.
        for (const float early : {-1.0f, 0.0f, 1.0f}) {
            isolated([&] {
                TestRun run(coins(arc.pattern, 20) +
                            placed("Gem", "props/diamond_red", 20 + arc.special.x, arc.special.y));
                jumpAt(20 - early, arc.hold);
                run.runTo(55);
                EXPECT_EQ(Manage::coinsCollected, arc.coins) << arc.pattern << ", " << early << " early";
                // Ten points a coin plus the gem: a hop gives 5 * 10 + 50 = 100.
                EXPECT_EQ(Manage::points, 10 * arc.coins + kDiamondPoints) << arc.pattern << ", " << early << " early";
            });
        }
    }
}

TEST(CoinPatterns, LieOnAGlideFromTheTopOfAHeldJump) {
    TestRun run(coins("glide", 36, 17));
    jumpAt(20, 0.7f);
    // A second press, made in the air and not released, turns the jump into a glide.
    driver::press(kSky);
    run.runTo(60);
    EXPECT_EQ(Manage::coinsCollected, 7);
}

TEST(CoinPatterns, LieOnTheThrowOfAVineWhichReachesTheNextVine) {
    TestRun run(placed("First", "vine", 36, 22) + coins("swing", 44, 12) +
                placed("Gem", "props/diamond_red", 56.4f, 29.5f) + placed("Second", "vine", 67, 22) +
                coins("swing", 75, 12));
    jumpAt(25, 0.5f);
    run.runTo(110);
    EXPECT_EQ(Manage::coinsCollected, 16);
    EXPECT_EQ(Manage::redDiamonds, 1);
}
