/*
 * Checks how text is shaped, measured and drawn. The Font tests read layouts and glyph rasters
 * directly, so a wrong face, a missing letter or a stray width shows without a picture. The
 * TextLabel tests go on to compare a label's computed bounds with the bright pixels of a captured
 * frame, and count the draw calls it costs. A game object has to exist before a font or a label is
 * asked for anything, so each test starts by making one.
 */
#include "platform/text/text_label.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/render/picture.h"
#include "platform/render/stage.h"

namespace platform {
namespace {

constexpr std::string_view kFonts[] = {"FontDisplay", "FontHeavy", "FontThai"};

/// The box, in world units, of the pixels that are not black.
Box2 inkOnScreen() {
    // Captures the frame once, then samples it every 0.05 units, so an edge is known to about that
    // step. Ink beyond 7.9 units sideways or 3.9 up and down is not noticed. A pixel counts from
    // just above half brightness, which leaves out faint smoothed edges.
    const Pixels frame = captureFrame();
    Box2 ink;
    for (float x = -7.9f; x < 7.9f; x += 0.05f) {
        for (float y = -3.9f; y < 3.9f; y += 0.05f) {
            if (colorAt(frame, {x, y}).r > 128) ink.include(Box2{{x, y}, {x + 0.01f, y + 0.01f}});
        }
    }
    return ink;
}

TEST(TextLabel, KnowsItsBoundsAtOnceWithNothingDrawn) {
    TestGame game;
    game.load(R"(<object name="Label" position="1 2" scale="2"><TextLabel text="Run" anchor="top-left"/></object>)");
    TextLabel& label = find("Label").get<TextLabel>();
    // A copy taken before the text changes; it is the yardstick for what follows. It is in the
    // label's own units, so the object's scale of 2 shows in bounds() but not in size().
    const Vec2 word = label.size();
    EXPECT_NEAR(label.bounds().min.x, 1, 1e-4f);
    EXPECT_NEAR(label.bounds().max.y, 2, 1e-4f);
    EXPECT_NEAR(label.bounds().size().x, 2 * word.x, 1e-4f);

    // The width is that of the longer line, RunRun, and the height that of two lines.
    label.text = "Run\nRunRun";
    EXPECT_NEAR(label.size().x, 2 * word.x, 0.05f);
    EXPECT_FLOAT_EQ(label.size().y, 2 * word.y);
    label.characterSize = 0.5f;
    // Two lines at half the character size and scale 2 come to 2 * 0.5 * 2 = 2 word heights.
    EXPECT_FLOAT_EQ(label.bounds().size().y, 2 * word.y);
    label.font = &Font::named("FontThai");
    // Changing the font must measure the text anew: two lines of the Thai font are more than a
    // tenth taller than two of the first.
    EXPECT_GT(label.bounds().size().y, 2.2f * word.y);
    label.text.clear();
    EXPECT_EQ(label.size(), Vec2(0));
}

TEST(Font, FallsBackGlyphByGlyph) {
    TestGame game;
    for (const std::string_view name : kFonts) {
        const std::vector<ShapedGlyph> glyphs = Font::named(name).layout("aЖก中b")->lines.at(0).glyphs;
        ASSERT_EQ(glyphs.size(), 5);
        std::set<const FontFace*> faces;
        for (const ShapedGlyph& glyph : glyphs) faces.insert(glyph.face);
        // Latin, Cyrillic, Thai and Chinese come from four faces, and the b at the end must return
        // to the face of the a.
        EXPECT_EQ(faces.size(), 4) << name;
        EXPECT_EQ(glyphs.front().face, glyphs.back().face);
        // Positions run on across a change of face; were they counted per face, the glyphs would
        // overlap.
        EXPECT_TRUE(std::ranges::is_sorted(glyphs, {}, [](const ShapedGlyph& glyph) { return glyph.position.x; }));
    }
}

TEST(Font, HasInkForEveryScript) {
    TestGame game;
    const std::string letters = "AzßñçãèœğİışčćđšžЖяёђљกญฮ关卡關體레벨완료！，。";
    for (const std::string_view name : kFonts) {
        for (const char32_t letter : decodeUtf8(letters)) {
            const std::string text = encodeUtf8({&letter, 1});
            const ShapedGlyph glyph = Font::named(name).layout(text)->lines.at(0).glyphs.at(0);
            // Index 0 is the glyph that fonts keep for missing characters. A glyph can also exist
            // and be blank, hence the look at its coverage below.
            EXPECT_NE(glyph.index, 0) << text << " is missing from " << name;
            EXPECT_THAT(glyph.face->rasterise(glyph.index, 48).coverage, testing::Contains(testing::Gt(200))) << text;
        }
    }
}

TEST(Font, StacksThaiMarksOnTheirLetter) {
    TestGame game;
    const Font& font = Font::named("FontThai");
    // The vowel and the tone mark sit above the consonant, so they must add no width.
    EXPECT_NEAR(font.layout("ที่")->width, font.layout("ท")->width, 0.02f);
}

TEST(Font, ShowsNoGapAfterFullWidthPunctuation) {
    TestGame game;
    const Font& font = Font::named("FontHeavy");
    EXPECT_FLOAT_EQ(font.layout("好， 世。 界")->width, font.layout("好，世。界")->width);
    // Between ordinary characters the space must stay, so dropping every space would not pass.
    EXPECT_GT(font.layout("好 世")->width, font.layout("好世")->width);
}

TEST(Font, SurvivesWhatItCannotDraw) {
    TestGame game;
    const Font& font = Font::named("FontDisplay");
    EXPECT_FALSE(font.covers(U'\U0010FFFD'));
    // The byte ff cannot occur in UTF-8, and the four after it encode U+10FFFD, which the font
    // does not cover. Layout must go on past them and still give them some width.
    EXPECT_GT(font.layout("a\xff\xf4\x8f\xbf\xbd")->width, font.layout("a")->width);
    EXPECT_THROW(Font::named("FontMissing"), Error);
}

TEST(TextLabel, DrawsWithinItsBoundsInEveryScript) {
    PictureGame game;
    for (const char* text : {"Level", "Уровень", "ด่านที่", "关卡完成", "레벨 완료"}) {
        SCOPED_TRACE(text);
        game.show(fmt::format(
            R"(<object name="Label"><TextLabel text="{}" font="FontThai" characterSize="2"/></object>)", text));
        const Bounds bounds = find("Label").get<TextLabel>().bounds();
        const Box2 ink = inkOnScreen();
        // Ink should reach both sides, but vertically it may stop well short, since few words fill
        // the full height of a line. That is why the checks on y have one side only.
        EXPECT_NEAR(ink.min.x, bounds.min.x, 0.35f);
        EXPECT_NEAR(ink.max.x, bounds.max.x, 0.35f);
        EXPECT_GT(ink.min.y, bounds.min.y - 0.1f);
        EXPECT_LT(ink.max.y, bounds.max.y + 0.2f);  // A second Thai mark may stand out by a tenth of an em.
    }
}

TEST(TextLabel, DrawsAgainOnceTheDeviceHasLetGoOfItsGlyphs) {
    PictureGame game;
    const auto ink = [&] {
        // A scene of its own each time, and the device's textures go with the last one.
        game.show(R"(<object><TextLabel text="Level" font="FontHeavy" characterSize="2"/></object>)");
        return inkOnScreen();
    };
    const Box2 first = ink();
    // Two blank frames would compare as equal, so the first one must show something.
    ASSERT_FALSE(first.empty());
    const Box2 again = ink();
    EXPECT_EQ(again.min, first.min);
    EXPECT_EQ(again.max, first.max);
}

TEST(TextLabel, AnOutlinedLabelInEveryScriptCostsOneDrawCall) {
    PictureGame game;
    // What an empty scene costs, subtracted below so that just the labels are counted.
    const int overhead = game.drawCallsFor("");
    // The label over eight copies of itself, as the game outlines its texts, in one font and its fallbacks.
    EXPECT_EQ(game.drawCallsFor(R"(<repeat with="x, y" in="0, 0; -1, -1; -1, 0; -1, 1; 0, -1; 0, 1; 1, -1; 1, 0; 1, 1">
                            <object position="{x * 0.05} {y * 0.05} {0.1 - (x * x + y * y) * 0.1}">
                              <TextLabel text="Level Уровень ด่าน 关卡 레벨" font="FontHeavy"/>
                            </object>
                          </repeat>)") -
                  overhead,
              1);
    // Nine renderers in one call show that the copies were batched and not left out.
    EXPECT_EQ(stage().stats().renderers, 9);
}

}  // namespace
}  // namespace platform
