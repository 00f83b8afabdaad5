/*
 * Feeds keys, fingers and a virtual gamepad into a running game and reads what the named buttons,
 * the axes and the on-screen stick make of them. Input is fed first and takes effect in the frames
 * that follow, so each check comes after a call that runs some. Several sources can act on one
 * control at once, and the cases settle which one wins and when a shared button counts as let go.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

using namespace platform;

namespace {

// The camera shows 7.2 units over 720 pixels, so a unit is 100 pixels and the stick's centre falls
// on pixel (640 - 400, 360 - 160) = (240, 200).
constexpr std::string_view kStick = R"(
    <object name="Camera" position="0 0 -10"><Camera size="3.6"/></object>
    <object name="Stick" position="-4 -1.6 0"><ScreenStick/></object>)";

Vec2 stick() {
    return find("Stick").get<ScreenStick>().value();
}

TEST(ControlFeeds, KeysSteerTheStickAndHoldTheButtons) {
    TestGame game;
    game.load(kStick);
    input().feedKey(Key::Right, true);
    input().feedKey(Key::W, true);
    input().feedKey(Key::Space, true);
    game.frames();
    // Right and up together would have a length of 1.41, so the stick's value is cut back to
    // length 1. The axes are not: each reads its full 1.
    EXPECT_FLOAT_EQ(stick().x, std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(stick().y, std::sqrt(0.5f));
    EXPECT_EQ(controls().axis("Horizontal"), 1);
    EXPECT_EQ(controls().axis("Vertical"), 1);
    EXPECT_TRUE(controls().pressed("Jump"));
    EXPECT_TRUE(controls().pressed("A"));

    // A finger on the stick outranks the keys.
    input().feedTouch(1, Touch::Phase::Began, {140, 200});
    game.frames();
    // The touch is 100 pixels left of the stick's centre, a full push, although Right and W are
    // still down.
    EXPECT_NEAR(stick().x, -1, 1e-6);
    EXPECT_NEAR(stick().y, 0, 1e-6);

    // Two keys on one button: it is held until both let go.
    input().feedKey(Key::J, true);
    input().feedKey(Key::Space, false);
    game.frames(2);
    EXPECT_TRUE(controls().held("Jump"));
    input().feedKey(Key::J, false);
    game.frames();
    EXPECT_TRUE(controls().released("Jump"));
}

TEST(ControlFeeds, LosingTheFocusLetsGoOfEverything) {
    // Not named game, as a local of that name would hide the game() function called below.
    TestGame testGame;
    testGame.load(R"(
        <object name="Camera" position="0 0 -10"><Camera size="3.6"/></object>
        <object name="Jump" position="4 -1.6 0"><ScreenButton button="Jump"/></object>)");
    testGame.frames();
    input().feedKey(Key::K, true);
    input().feedTouch(1, Touch::Phase::Began, {1040, 200});
    testGame.frames();
    // Neither a key going up nor a finger lifting is fed, so the loss of focus alone must end both
    // holds.
    game().setFocused(false);
    testGame.frames(2);
    EXPECT_FALSE(controls().held("Jump"));
    EXPECT_FALSE(controls().held("StrikeButton"));
}

TEST(ControlFeeds, KeysTypedIntoANameSteerNothing) {
    TestGame game;
    game.load(kStick);
    input().beginTextEntry(10);
    input().feedKey(Key::D, true);
    // J works the Jump button at other times; while a text entry is open it must not.
    input().feedKey(Key::J, true);
    game.frames();
    EXPECT_EQ(stick(), Vec2(0));
    EXPECT_FALSE(controls().held("Jump"));
}

TEST(ControlFeeds, APadPluggedInMidRunFeedsTheStickTheAxesAndTheButtons) {
    TestGame game;
    game.load(kStick);
    game.frames(3);
    EXPECT_EQ(controls().padCount(), 0);
    {
        // Lives to the end of this block, where its destructor unplugs the pad with A and the
        // shoulder button still down.
        VirtualPad pad;
        game.frames();
        EXPECT_EQ(controls().padCount(), 1);

        pad.tilt(PadAxis::LeftX, 1);
        pad.tilt(PadAxis::RightY, 1);
        pad.press(PadButton::A, true);
        pad.press(PadButton::RightShoulder, true);
        game.frames();
        EXPECT_NEAR(stick().x, 1, 1e-4);
        EXPECT_NEAR(controls().axis("Horizontal"), 1, 1e-4);
        EXPECT_NEAR(controls().axis("Vertical_right"), 1, 1e-4);
        EXPECT_EQ(controls().axis("Horizontal_right"), 0);
        for (const char* button : {"A", "Jump", "R1"}) EXPECT_TRUE(controls().pressed(button)) << button;

        // A stick resting a little off centre reads as centred.
        pad.tilt(PadAxis::LeftX, 0.15f);
        game.frames();
        EXPECT_EQ(stick(), Vec2(0));
    }
    // Pulled out while its buttons were held.
    game.frames();
    EXPECT_EQ(controls().padCount(), 0);
    // Nothing reports the buttons going up once the pad is gone, so its removal must itself count
    // as their release.
    EXPECT_TRUE(controls().released("A"));
    EXPECT_TRUE(controls().released("Jump"));
    EXPECT_FALSE(controls().held("R1"));
}

/// Counts the presses and releases of "Jump" that the frames and the fixed steps see, reading each twice.
class EdgeCounter : public Behaviour {
public:
    int framePresses = 0, frameReleases = 0, stepPresses = 0, stepReleases = 0;

private:
    void onFixedUpdate() override {
        // Each true reading adds 1, so an edge adds 2: once by name and once by enumerator. If
        // reading an edge used it up, the count would fall short.
        stepPresses += controls().pressed("Jump") + controls().pressed(Control::Jump);
        stepReleases += controls().released("Jump") + controls().released(Control::Jump);
    }

    void onUpdate() override {
        framePresses += controls().pressed("Jump") + controls().pressed(Control::Jump);
        frameReleases += controls().released("Jump") + controls().released(Control::Jump);
    }
};

TEST(ControlFeeds, EveryEdgeIsSeenByOneFrameAndOneFixedStep) {
    // At half speed most frames have no step; at double speed some have two. Each tap takes longer than a step, as
    // two taps between the same two steps count as one there.
    for (const float scale : {1.0f, 0.5f, 2.0f, 0.75f}) {
        TestGame game(registryOf<EdgeCounter>());
        game.load(R"(<object name="Counter"><EdgeCounter/></object>)");
        setTimeScale(scale);
        constexpr int kTaps = 40;
        for (int tap = 0; tap < kTaps; ++tap) {
            controls().feed(Control::Jump, 1, true);
            // The shortest round, tap 0, is 1 frame down and 2 up: 3/60 = 0.05 s, or 0.025 s of
            // game time at half speed, which still exceeds a step of 0.02 s.
            game.frames(tap % 3 == 0 ? 1 : 2);
            controls().feed(Control::Jump, 1, false);
            game.frames(2 + tap % 2);
        }
        // Gives the last release time to reach a fixed step, as at low speed some frames have
        // none.
        game.frames(10);
        const EdgeCounter& counter = find("Counter").get<EdgeCounter>();
        EXPECT_EQ(counter.framePresses, 2 * kTaps) << "at " << scale;
        EXPECT_EQ(counter.frameReleases, 2 * kTaps) << "at " << scale;
        EXPECT_EQ(counter.stepPresses, 2 * kTaps) << "at " << scale;
        EXPECT_EQ(counter.stepReleases, 2 * kTaps) << "at " << scale;
    }
}

}  // namespace
