/*
 * Plays scripted fingers and mouse moves against a scene with a stick and two buttons, and
 * compares what the controls report frame by frame. Most of the cases are rows of a table: each
 * frame's events are fed, one frame runs, and the Jump button and the stick are summed up in a
 * short string. The rule behind them is that a finger belongs to the control it first touched,
 * wherever it goes, until it lifts or the control is switched off.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

using namespace platform;

namespace {

using Phase = Touch::Phase;

/// A 1280 by 720 screen at 100 pixels a unit: the stick's art spans 100 pixels about (240, 200), the Jump button's
/// 60 pixels about (1040, 200).
constexpr std::string_view kPad = R"(
    <object name="Camera" position="0 0 -10"><Camera size="3.6"/></object>
    <object name="Stick" position="-4 -1.6 0">
      <ScreenStick knob="Knob"/>
      <object name="Knob" position="0 0 -0.1"/>
    </object>
    <object name="Jump" position="4 -1.6 0"><ScreenButton button="Jump" radius="0.6"/></object>
    <object name="Strike" position="5.4 -1.2 0"><ScreenButton button="StrikeButton" radius="0.6"/></object>)";

/// The Jump button's state and the stick's value after a frame: "P 0.43 0".
std::string afterFrame(TestGame& game) {
    game.frames();
    const Controls& named = controls();
    // Pressed is asked before held, so the first frame of a press reads P even if the button
    // already counts as held.
    const char jump = named.pressed("Jump") ? 'P' : named.held("Jump") ? 'h' : named.released("Jump") ? 'R' : '.';
    const Vec2 stick = find("Stick").get<ScreenStick>().value();
    return fmt::format("{} {:g} {:g}", jump, std::round(stick.x * 100) / 100, std::round(stick.y * 100) / 100);
}

struct FingerEvent {
    long finger;
    Phase phase;
    // The y axis points up: pixel (240, 300) is 100 above the stick's centre and steers by (0, 1).
    Vec2 pixel;
};

TEST(ScreenControls, AFingerOwnsWhatItTouchedUntilItLifts) {
    // Ownership shows in the last row: the thumb went down on the stick, so at (1040, 200), right
    // over Jump, it still gives a full push to the right and the button stays idle. A second
    // finger on a held stick changes nothing either.
    const struct {
        const char* what;
        std::vector<std::vector<FingerEvent>> frames;  ///< What each frame brings.
        // The stick's numbers fit a dead zone of about 12 pixels in a reach of 100, with the rest
        // stretched to run from 0 to 1: 50 pixels give (50 - 12) / (100 - 12) = 0.43, 22 give 10 /
        // 88 = 0.11, and 11 give 0.
        std::vector<std::string> seen;
    } cases[] = {
        {"touch the stick, then slide out of it",
         {{{1, Phase::Began, {290, 200}}}, {{1, Phase::Moved, {640, 200}}}, {{1, Phase::Ended, {640, 200}}}},
         {". 0.43 0", ". 1 0", ". 0 0"}},
        {"a second finger presses a button while the first steers",
         {{{1, Phase::Began, {240, 300}}}, {{2, Phase::Began, {1040, 200}}}, {{2, Phase::Ended, {1040, 200}}}, {}},
         {". 0 1", "P 0 1", "R 0 1", ". 0 1"}},
        {"release off the control",
         {{{1, Phase::Began, {1040, 200}}}, {{1, Phase::Moved, {640, 600}}}, {{1, Phase::Ended, {640, 600}}}},
         {"P 0 0", "h 0 0", "R 0 0"}},
        {"a tap shorter than a frame",
         {{{1, Phase::Began, {1040, 200}}, {1, Phase::Ended, {1040, 200}}}, {}, {}},
         {"P 0 0", "R 0 0", ". 0 0"}},
        {"the dead zone", {{{1, Phase::Began, {251, 200}}}, {{1, Phase::Moved, {262, 200}}}}, {". 0 0", ". 0.11 0"}},
        {"beyond the art but within reach",
         {{{1, Phase::Began, {1040, 282}}}, {{1, Phase::Ended, {1040, 282}}}, {{2, Phase::Began, {1040, 286}}}},
         {"P 0 0", "R 0 0", ". 0 0"}},
        {"a second finger on a stick that the first holds",
         {{{1, Phase::Began, {340, 200}}}, {{2, Phase::Began, {240, 100}}}, {{2, Phase::Moved, {140, 100}}}},
         {". 1 0", ". 1 0", ". 1 0"}},
        {"a thumb that slides from the stick over a button",
         {{{1, Phase::Began, {240, 200}}}, {{1, Phase::Moved, {1040, 200}}}, {{1, Phase::Ended, {1040, 200}}}},
         {". 0 0", ". 1 0", ". 0 0"}},
    };
    for (const auto& run : cases) {
        // A new game for each row, as some rows end with a finger still down.
        TestGame game;
        game.load(kPad);
        game.frames();
        std::vector<std::string> seen;
        // An empty list is a frame without news: fingers that are down stay down, and a release
        // put off from the frame before can show.
        for (const std::vector<FingerEvent>& events : run.frames) {
            for (const FingerEvent& event : events) input().feedTouch(event.finger, event.phase, event.pixel);
            seen.push_back(afterFrame(game));
        }
        EXPECT_EQ(seen, run.seen) << run.what;
    }
}

TEST(ScreenControls, TheMouseWorksThemAndADragElsewhereLooksAround) {
    TestGame game;
    game.load(kPad);
    game.frames();
    input().feedPointerButton({1040, 200}, true);
    EXPECT_EQ(afterFrame(game), "P 0 0");
    input().feedPointerButton({1040, 200}, false);
    EXPECT_EQ(afterFrame(game), "R 0 0");

    // The middle of the screen, away from the stick and both buttons, so the drag is free to turn
    // the view.
    input().feedPointerButton({640, 360}, true);
    game.frames();
    input().feedPointerMove({680, 350});
    game.frames();
    // A tenth for each pixel moved: 680 - 640 = 40 gives 4, and 350 - 360 = -10 gives -1.
    EXPECT_FLOAT_EQ(controls().axis("Mouse X"), 4);
    EXPECT_FLOAT_EQ(controls().axis("Mouse Y"), -1);
    game.frames();
    // The axis tells the movement of one frame, so it falls back to 0 while the mouse rests, even
    // with its button down.
    EXPECT_EQ(controls().axis("Mouse X"), 0);
}

TEST(ScreenControls, TheKnobFollowsThePushAndAButtonShrinksWhileHeld) {
    TestGame game;
    game.load(kPad);
    game.frames();
    input().feedTouch(1, Phase::Began, {240, 320});
    input().feedTouch(2, Phase::Began, {1040, 200});
    game.frames();
    // The finger is 120 pixels up, past the stick's reach, so this is the knob's full travel. Its
    // own depth of -0.1 must be kept.
    EXPECT_EQ(find("Stick/Knob").localPosition(), Vec3(0, 0.55f, -0.1f));
    EXPECT_FLOAT_EQ(find("Jump").localScale().x, 0.88f);
    input().feedTouch(2, Phase::Ended, {1040, 200});
    game.frames();
    EXPECT_FLOAT_EQ(find("Jump").localScale().x, 1);
}

TEST(ScreenControls, AControlSwitchedOffLetsGoOfItsFinger) {
    TestGame game;
    game.load(kPad);
    game.frames();
    input().feedTouch(1, Phase::Began, {1040, 200});
    game.frames();
    // The finger never lifts, so switching the object off has to produce the release.
    find("Jump").setActive(false);
    game.frames();
    EXPECT_TRUE(controls().released("Jump"));
    EXPECT_FALSE(controls().held("Jump"));
}

TEST(NamedControls, UnknownNamesAreErrors) {
    TestGame game;
    EXPECT_THROW(controls().held("Jmup"), std::exception);
    EXPECT_THROW(controls().axis("Sideways"), std::exception);
    // A known axis that nothing moves reads 0, unlike a misspelt one, which throws.
    EXPECT_EQ(controls().axis("Drift"), 0);
    game.load(R"(<object><ScreenButton button="Fly"/></object>)");
    // A bad name in scene data does not throw out of load(); the game collects the error, and it
    // is read here.
    EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr("Fly")));
}

}  // namespace
