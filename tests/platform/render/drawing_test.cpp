/*
 * Draws small scenes and reads them back as one letter per sampled point, to pin down layout, draw
 * order, batching and texture loading. Scenes shown in one `PictureGame` replace one another, so a
 * test can compare several. Counts of renderers, draw calls and texels held show the work that a
 * picture alone cannot.
 */
#include "picture.h"
#include "platform/render/stage.h"

using namespace platform;

namespace {

struct Sample {
    const char* scene;
    const char* points;
    // One letter for each point in turn, with a dot for bare background.
    const char* colors;
};

void expectSamples(std::initializer_list<Sample> samples) {
    PictureGame game;
    for (const Sample& sample : samples) {
        game.show(sample.scene);
        EXPECT_EQ(game.colorsAt(sample.points), sample.colors) << sample.scene;
    }
}

TEST(Drawing, LaysOutSprites) {
    // The image is red and green above blue and white. Flipping about a corner pivot moves the
    // sprite across it, here to x from -4 to 0. The frame's border is 0.2 wide, and `borderScale`
    // 5 makes it 1; a sprite 0.5 wide squeezes its borders rather than growing. A tile height of 0
    // follows the image's shape, and the third tile is cut off at 5.
    expectSamples({
        {R"(<object><Sprite image="a/quarters" width="4"/></object>)", "-1 1, 1 1, -1 -1, 1 -1, 0 2.1", "RGBW."},
        {R"(<object><Sprite image="a/quarters" size="4" pivot="0 0" flipX="true"/></object>)", "-1 3, -3 3, 1 1",
         "RG."},
        {R"(<object scale="-4 4"><Sprite image="a/quarters" flipY="true"/></object>)", "1 -1, -1 1", "RW"},
        {R"(<object><Sprite image="a/frame" size="10 4"/></object>)", "4.9 0, 4.7 0, 0 1.9, 0 1.7", "RBRB"},
        {R"(<object><Sprite image="a/frame" size="10 4" borderScale="5"/></object>)", "4.1 0, 3.9 0", "RB"},
        {R"(<object><Sprite image="a/frame" size="0.5 4" borderScale="5"/></object>)", "0.1 0, 0.4 0", "R."},
        {R"(<object><Sprite image="a/quarters" size="5 2" pivot="0 0" tiled="true" tileSize="2 0"/></object>)",
         "0.5 1.5, 1.5 1.5, 2.5 0.5, 4.9 1.5, 5.1 1.5", "RGBR."},
    });
}

TEST(Drawing, SkipsWhatLiesBehindAnOccluderOnlyWhileThatFillsTheView) {
    // The occluder breaks its promise, so that whatever is drawn behind it shows.
    PictureGame game;
    // The view is 16 wide, so 17 fills it and 15 does not. The green square is nearer than the
    // occluder and shows either way.
    for (const auto& [width, colors] : {std::pair{17, ".G"}, std::pair{15, "RG"}}) {
        game.show(fmt::format(R"(<object position="0 0 1"><Sprite image="a/red"/></object>
            <object><Sprite size="{} 9" color="#00000001"/><Occluder/></object>
            <object position="2 0 -1"><Sprite image="b/green"/></object>)",
                              width));
        EXPECT_EQ(game.colorsAt("0 0, 2 0"), colors);
    }
}

TEST(Drawing, FillsPolygonsAndRibbons) {
    // The first two outlines run opposite ways round, and the second repeats points. Tiles start
    // at the origin, so with size 2 the red half begins at -2 and at 0. Along the ribbon the image
    // repeats every 2 units and runs on past the point at 3, hence green at 3.5. The offset moves
    // the closed band inside its loop.
    expectSamples({
        {R"(<object><Polygon points="0 0, 2 0, 4 0, 4 3, 3 3, 3 1, 1 1, 1 3, 0 3"/></object>)",
         "0.5 2, 2 2, 3.5 2, 2 0.5", "W.WW"},
        {R"(<object><Polygon points="0 3, 1 3, 1 1, 1 1, 3 1, 3 0, 0 0, 0 3"/></object>)", "0.5 2, 1.5 1.5, 2.5 0.5",
         "W.W"},
        {R"(<object><Polygon image="c/halves" tileSize="2" points="-4 0, 4 0, 0 3"/></object>)",
         "-1.5 1, -0.5 1, 0.5 1", "RGR"},
        {R"(<object><Polygon points="0 0, 1 1"/><Ribbon points="2 2"/></object>)", "0.5 0.5, 2 2", ".."},
        {R"(<object><Ribbon image="a/quarters" width="2" points="0 0, 3 0, 4 0"/></object>)",
         "0.5 0.5, 1.5 -0.5, 2.5 -0.5, 3.5 0.5", "RWBG"},
        {R"(<object><Ribbon width="1" offset="0.5" closed="true" points="0 0, 3 0, 3 3, 0 3"/></object>)",
         "0.1 0.1, 0.5 1.5, 1.5 1.5, -0.2 1", "WW.."},
    });
}

TEST(Drawing, SortsByLayerThenOrderThenDistanceThenAge) {
    // Each scene pits a rule against a weaker one: the red square at z = 1 is farther away but
    // wins by its order, and a higher sorting layer beats order 9. Additive green on red gives
    // yellow.
    expectSamples({
        {R"(<object><Sprite color="#f00"/></object><object><Sprite color="#0f0"/></object>)", "0 0", "G"},
        {R"(<object position="0 0 -1"><Sprite color="#f00"/></object><object><Sprite color="#0f0"/></object>)", "0 0",
         "R"},
        {R"(<object position="0 0 1"><Sprite color="#f00" order="1"/></object><object><Sprite color="#0f0"/></object>)",
         "0 0", "R"},
        {R"(<object><Sprite color="#f00" sortingLayer="1"/></object><object><Sprite color="#0f0" order="9"/></object>)",
         "0 0", "R"},
        {R"(<object><Sprite color="#f00"/></object><object><Sprite image="b/green" additive="true"/></object>)", "0 0",
         "Y"},
    });
}

TEST(Drawing, MeshesHideWhatIsBehindThemWhateverItsOrder) {
    PictureGame game;
    // The monkey's belly is at the origin, and is neither red nor green.
    const auto seen = [&](std::string_view sprites) {
        game.show(fmt::format(R"(<object model="monkey" position="0 -1.6" rotation="0 180 0"/>{})", sprites));
        return game.colorsAt("0 0, 3.5 0");
    };
    EXPECT_EQ(seen(R"(<object position="0 0 5"><Sprite size="8" color="#f00" order="9"/></object>)"), "?R");
    EXPECT_EQ(seen(R"(<object position="0 0 -5"><Sprite size="8" color="#f00" order="-9"/></object>)"), "RR");
    EXPECT_EQ(seen(R"(<object><Sprite size="8" color="#f00"/></object>)"), "?R");
    // Between sprites the order decides, so beside the monkey the farther green covers the red.
    // The monkey itself hides the green but not the nearer red.
    EXPECT_EQ(seen(R"(<object position="0 0 -5"><Sprite size="8" color="#f00"/></object>
                      <object position="0 0 5"><Sprite size="8" color="#0f0" order="1"/></object>)"),
              "RG");
}

TEST(Drawing, MeshesLookTheSameWhateverTheCamerasDepthRange) {
    // A face and its outline lie close together, which a coarse depth would confuse.
    PictureGame game;
    const auto frame = [&](float far) {
        game.load(fmt::format(R"(<object tag="MainCamera" position="0 0 -20"><Camera size="2.2" far="{}"/></object>
                                 <object model="monkey" position="0 -1.6" rotation="0 180 0"/>)",
                              far));
        return captureFrame().texels;
    };
    const std::vector<std::uint32_t> close = frame(40);
    const std::vector<std::uint32_t> wide = frame(4000);
    ASSERT_EQ(close.size(), wide.size());
    EXPECT_EQ(std::ranges::mismatch(close, wide).in1, close.end());
}

TEST(Drawing, TintsMultiplyDownTheTree) {
    PictureGame game;
    game.show(R"(<object name="Popup"><Tint alpha="0.5"/>
                   <object><Tint color="#ff0"/><object><Sprite image="a/quarters" size="4" color="1 0.5 1"/></object></object>
                 </object>
                 <object position="5 0"><Sprite/></object>)");
    // The white quarter times yellow times (1, 0.5, 1) is (1, 0.5, 0), which alpha 0.5 halves over
    // black.
    EXPECT_LT(glm::distance(Vec3(colorAt(captureFrame(), {1, -1})), Vec3(128, 64, 0)), 4);
    find("Popup").get<Tint>().alpha = 0;
    EXPECT_EQ(game.colorsAt("1 -1, 5 0"), ".W");
    // Only the white square counts, as a sprite with alpha 0 is left out.
    EXPECT_EQ(stage().stats().renderers, 1);
}

TEST(Drawing, BatchesAcrossAtlasesWithoutChangingThePicture) {
    PictureGame game;
    const int overhead = game.drawCallsFor("");
    // Each card is red, green and red again from back to front; most of them are out of view.
    EXPECT_EQ(game.drawCallsFor(R"(<repeat with="i" from="0" to="999"><object position="{i * 1.5 - 6} 0">
                            <object><Sprite image="a/red"/></object>
                            <object><Sprite image="b/green" size="0.7"/></object>
                            <object><Sprite image="a/red" size="0.3"/></object>
                          </object></repeat>)") -
                  overhead,
              3);
    // Ten cards, at x from -6 to 7.5, are in view with three sprites each.
    EXPECT_EQ(stage().stats().renderers, 30);
    EXPECT_EQ(game.colorsAt("0 0, 0.25 0, 0.43 0, 6 0, 6.25 0, 6.43 0"), "RGRRGR");
}

TEST(Drawing, HoldsOnlyTheRunningScenesTexturesAtTheDetailAskedFor) {
    PictureGame game;
    game.show(R"(<object><Sprite image="a/red"/></object><object position="99 0"><Sprite image="b/green"/></object>)");
    EXPECT_EQ(Texture::residentTexels(), 0);
    // The scene's first frame waits only for what it shows, and what is out of view follows before the next.
    captureFrame();
    EXPECT_EQ(Texture::residentTexels(), 30000);
    captureFrame();
    EXPECT_EQ(Texture::residentTexels(), 40000);
    game.show(R"(<object><Sprite image="a/quarters" size="4"/></object>)");
    captureFrame();
    // The new scene uses only the first atlas, so the 10000 texels of the other are let go.
    EXPECT_EQ(Texture::residentTexels(), 30000);
    // Halves both sides of the textures: 30000 / 4 = 7500.
    Texture::setMipmapLimit(1);
    EXPECT_EQ(game.colorsAt("-1 1, 1 1, -1 -1, 1 -1"), "RGBW");
    EXPECT_EQ(Texture::residentTexels(), 7500);
}

TEST(Drawing, FetchesAnOnDemandPageOnlyOnceItIsDrawn) {
    PictureGame game;
    game.show(R"(<object><Sprite image="a/red"/></object><object name="Popup" position="99 0">
                   <Sprite image="d/yellow"/></object>)");
    captureFrame();
    EXPECT_EQ(Texture::residentTexels(), 30000);
    find("Popup").setPosition({0, 0, -1});
    // The very frame that first shows the page waits for it.
    EXPECT_EQ(game.colorsAt("0 0"), "Y");
    EXPECT_EQ(Texture::residentTexels(), 40000);
}

TEST(Drawing, BoundsFollowChangesAtOnce) {
    PictureGame game;
    game.show(
        R"(<object name="Thing" position="1 1" rotation="90" scale="2"><Sprite image="a/red" width="3" pivot="0 0"/></object>)");
    Sprite& sprite = find("Thing").get<Sprite>();
    // Width 3 at scale 2 makes a square of 6, which the quarter turn lays over x from -6 to 0
    // before the move by (1, 1).
    EXPECT_LT(glm::distance(sprite.bounds().center(), Vec3(-2, 4, 0)), 1e-4f);
    sprite.setSize({1, 4});
    // Scaled to 2 by 8, the sides then swap with the turn.
    EXPECT_LT(glm::distance(sprite.bounds().size(), Vec3(8, 2, 0)), 1e-4f);
}

TEST(Drawing, NamesAnImageThatCannotBeUsed) {
    PictureGame game;
    EXPECT_FALSE(Image::find("a/missing"));
    EXPECT_FALSE(Image::find("missing/red"));
    EXPECT_EQ(Image::named("a/red").name(), "red");
    EXPECT_THAT([] { Image::named("a/missing"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("a/missing")));
    // An unsuitable image is reported as an error, while the scene itself still loads.
    game.show(R"(<object><Polygon image="a/red" points="0 0, 1 0, 0 1"/></object>)");
    EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr("\"a/red\" is not a tile")));
}

}  // namespace
