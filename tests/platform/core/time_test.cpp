/*
 * Drives small scenes frame by frame and checks which time each callback sees. Hooks filed under
 * an object's name and an event run inside the game's own callbacks, and the notes that the probes
 * leave are counted afterwards. Sixty frames make one second, so the expected numbers of steps and
 * calls follow from the frame counts.
 */
#include "../probe.h"

using namespace platform;

namespace {

TEST(Time, AFixedStepSeesItsOwnLengthAndTimeAndAFrameOneTime) {
    ProbeGame game;
    // The ball's lowest point starts at 3 - 0.5 = 2.5 and the gate's top is at 2 + 0.25 = 2.25, so
    // a fall of a quarter unit makes them meet.
    game.start(
        R"(<object name="Ball" position="0 3"><Body2D/><CircleCollider2D radius="0.5"/><Probe frames="true"/></object>
                  <object name="Gate" position="0 2"><BoxCollider2D size="10 0.5" isTrigger="true"/></object>)");
    std::vector<double> steps;
    std::vector<float> seen;
    Probe::hooks["Ball:fixed"] = [&] {
        EXPECT_EQ(deltaTime(), kFixedStep);
        steps.push_back(gameTime());
    };
    Probe::hooks["Ball:enter-Gate"] = [&] {
        EXPECT_EQ(deltaTime(), kFixedStep);
        EXPECT_EQ(gameTime(), steps.back());
    };
    Probe::hooks["Ball:update"] = [&] { seen = {gameTime(), deltaTime()}; };
    Probe::hooks["Ball:late"] = [&] { EXPECT_EQ(seen, std::vector<float>({gameTime(), deltaTime()})); };
    // 30 frames last half a second, which holds 25 steps of 0.02 s.
    game.frames(30);
    EXPECT_THAT(Probe::notes, testing::Contains("Ball:enter-Gate"));

    // A step's time is a whole number of steps, never later than the frame that holds it.
    ASSERT_EQ(steps.size(), 25u);
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], (i + 1) * kFixedStep, 1e-5) << i;
    EXPECT_LE(steps.back(), gameTime());
    EXPECT_EQ(seen, std::vector<float>({gameTime(), kFrameTime}));
}

// The second wait begins when the first ends, so at scale zero the routine gets past the real wait
// and then stays at the scaled one.
Routine waitBoth(Probe& self) {
    co_await realSeconds(0.5f);
    self.note("real");
    co_await seconds(0.5f);
    self.note("scaled");
}

TEST(Time, AtScaleZeroFramesInputAndRealTimeGoOnAndGameTimeStands) {
    ProbeGame game;
    game.start(R"(<object name="A"><Probe frames="true"/></object>)");
    Probe& a = probe("A");
    a.callLater(0.1f, [&] { a.note("call"); });
    a.startRoutine(waitBoth(a));
    setTimeScale(0);
    const float stood = gameTime();
    const float real = realTime();
    std::string keys;
    Probe::hooks["A:update"] = [&] {
        EXPECT_EQ(deltaTime(), 0);
        keys += input().pressed(Key::Space) ? 'P' : '.';
    };
    input().feedKey(Key::Space, true);
    game.frames(60);
    // The key is never let go, yet it counts as pressed in the first frame alone.
    EXPECT_EQ(keys.substr(0, 3), "P..");
    EXPECT_EQ(std::ranges::count(Probe::notes, "A:update"), 60);
    EXPECT_EQ(std::ranges::count(Probe::notes, "A:fixed"), 0);
    EXPECT_EQ(std::ranges::count(Probe::notes, "A:real"), 1);
    EXPECT_EQ(std::ranges::count(Probe::notes, "A:scaled") + std::ranges::count(Probe::notes, "A:call"), 0);
    EXPECT_EQ(gameTime(), stood);
    EXPECT_NEAR(realTime(), real + 1, 1e-5f);

    setTimeScale(1);
    // The update hook expects a delta of zero, which would fail as soon as time runs.
    Probe::hooks.clear();
    Probe::take();
    game.frames(30);
    EXPECT_EQ(std::ranges::count(Probe::notes, "A:scaled") + std::ranges::count(Probe::notes, "A:call"), 2);
}

}  // namespace
