/*
 * Loads small scenes and reads back what their components leave: colours at sampled points of a
 * filled image, the position of an anchored object, and a slider's value, knob and fill. The
 * slider tests share a scene whose slider also sets a separate bar, so a change can be followed to
 * what it drives.
 */
#include "picture.h"

using namespace platform;

namespace {

TEST(InterfaceImage, ShowsTheFilledShareOfItself) {
    // "a/quarters" shows red and green above blue and white; 4 units square, about the origin.
    const struct {
        const char* fill;
        // One letter for each sampled point in turn, a dot where the image is not shown. The image
        // spans -2 to 2, so a horizontal fill of 0.3 ends at x = -0.8 and takes in the points at
        // -1.5 and -1.8. A radial fill of 0.6 from the top sweeps 216 degrees, just past the lower
        // left point at about 198.
        const char* colors;
    } fills[] = {
        {R"(fill="horizontal" fillAmount="0.3")", "R...R."},
        {R"(fill="horizontal" origin="right" fillAmount="0.75")", ".GWB.G"},
        {R"(fill="vertical" origin="top" fillAmount="0.5")", "RG..RG"},
        {R"(fill="vertical" fillAmount="0.3")", "..WB.."},
        {R"(fill="radial" origin="top" fillAmount="0.25")", ".G...G"},
        {R"(fill="radial" origin="top" clockwise="false" fillAmount="0.5")", "R..BR."},
        {R"(fill="radial" origin="top" fillAmount="0.6")", ".GWB.G"},
        {R"(fill="radial" origin="left" fillAmount="0.1")", "R...R."},
        {R"(fill="radial" fillAmount="1")", "RGWBRG"},
        {R"(fill="horizontal" fillAmount="0")", "......"},
    };
    PictureGame game;
    for (const auto& [fill, colors] : fills) {
        game.show(fmt::format(R"(<object><InterfaceImage image="a/quarters" size="4" {}/></object>)", fill));
        // The four quarters, a wedge just past the bottom on the left, and one just above the left edge.
        EXPECT_EQ(game.colorsAt("-1.5 1, 1 1, 1 -1, -0.5 -1.5, -1.8 0.3, 1.8 0.1"), colors) << fill;
    }
}

TEST(Anchor, KeepsItsObjectAtAPointOfTheScreenWhateverItsShape) {
    TestGame testGame;
    testGame.load(R"(
        <object name="Camera" position="0 0 -10"><Camera size="3.6"/></object>
        <object name="Holder" scale="2">
          <object name="Stick" position="0 0 -1"><Anchor point="0 0" offset="0.8 0.8"/></object>
        </object>)");
    testGame.frames();
    // The view reaches 6.4 units sideways and 3.6 up and down. The holder's scale doubles the
    // offset to 1.6, so x is -6.4 + 1.6 = -4.8 and y is -3.6 + 1.6 = -2.
    EXPECT_NEAR(find("Stick").position().x, -4.8f, 1e-5);
    EXPECT_NEAR(find("Stick").position().y, -2, 1e-5);
    game().setScreenSize({960, 720});
    testGame.frames();
    // Half the width is now 4.8, so x is -4.8 + 1.6 = -3.2.
    EXPECT_NEAR(find("Stick").position().x, -3.2f, 1e-5);
}

/// A volume slider from 0 to 10 that drives a bar; its track spans pixels 440 to 840 at a height of 360.
constexpr std::string_view kSlider = R"(
    <object name="Camera" position="0 0 -10"><Camera size="3.6"/></object>
    <object name="Volume">
      <Slider maxValue="10" value="5" knob="Knob" fill="Fill" onValueChanged="/Bar: SetValue"/>
      <object name="Fill"><InterfaceImage fill="horizontal"/></object>
      <object name="Knob"/>
    </object>
    <object name="Bar" position="0 2"><FillBar fill="Fill" maxValue="10" value="10"/><object name="Fill"><InterfaceImage/></object></object>)";

TEST(Slider, FollowsTheDragOfTheFingerThatTookIt) {
    TestGame game;
    game.load(kSlider);
    game.frames();
    const Slider& slider = find("Volume").get<Slider>();
    EXPECT_EQ(find("Volume/Knob").localPosition().x, 0);
    EXPECT_EQ(find("Bar").get<FillBar>().value(), 10) << "no change has been raised yet";

    const struct {
        Touch::Phase phase;
        Vec2 pixel;
        // The track's 400 pixels stand for 0 to 10, so x = 540 gives (540 - 440) / 400 * 10 = 2.5.
        // Past either end the value stops at the limit.
        float value;
    } drag[] = {
        {Touch::Phase::Began, {540, 395}, 2.5f},  // on the track, a little below it
        {Touch::Phase::Moved, {740, 360}, 7.5f},
        {Touch::Phase::Moved, {1200, 650}, 10},  // far off the track, still held
        {Touch::Phase::Moved, {100, 650}, 0},
        {Touch::Phase::Ended, {100, 650}, 0},
        {Touch::Phase::Began, {600, 500}, 0},  // above the track: not taken
    };
    for (const auto& [phase, pixel, value] : drag) {
        // The last row is a new finger, since the first was lifted in the row before.
        input().feedTouch(phase == Touch::Phase::Began && pixel.y == 500 ? 2 : 1, phase, pixel);
        game.frames();
        EXPECT_FLOAT_EQ(slider.value(), value) << pixel.x << " " << pixel.y;
    }
    // The track is 4 units wide about the origin, so the value 0 puts the knob at -2.
    EXPECT_EQ(find("Volume/Knob").localPosition().x, -2);
    EXPECT_EQ(find("Volume/Fill").get<InterfaceImage>().fillAmount(), 0);
    EXPECT_EQ(find("Bar").get<FillBar>().value(), 0);
    EXPECT_EQ(find("Bar/Fill").get<InterfaceImage>().fillAmount(), 0);
}

TEST(Slider, HoldsItsValueWithinTheRangeAndWholeIfAsked) {
    TestGame game;
    game.load(kSlider);
    game.frames();
    Slider& slider = find("Volume").get<Slider>();
    slider.wholeNumbers = true;
    slider.setValue(3.4f);
    EXPECT_EQ(slider.value(), 3);
    // No frame has run since setValue, so the bar is told within the call, and gets the whole 3
    // rather than 3.4.
    EXPECT_EQ(find("Bar").get<FillBar>().value(), 3);
    slider.setValue(-4);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_FLOAT_EQ(find("Volume/Knob").localPosition().x, -2);
}

}  // namespace
