/*
 * Checks the built atlas texel by texel, then feeds the loader damaged indexes and pages.
 * loadAtlas reads the index with its regions and pages, and loadAtlasPage decodes one page and
 * holds it against the size the index gave.
 */
#include "platform/storage/atlas.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Atlas, TheBuildPacksPremultipliedImagesWithTheirEdgesRepeated) {
    const Atlas atlas = loadAtlas("ui");
    EXPECT_GT(atlas.regions.at("panel").border.x, 0);
    for (const auto& [name, region] : atlas.regions) {
        // Tiled regions are not held to the repeated edges.
        if (region.tile) continue;
        const Pixels page = loadAtlasPage(atlas.pages[region.page]);
        // Coordinates are relative to the region, so x = -1 is the column just outside it. For a
        // region at (5, 2) on a page 16 wide, that is 2 * 16 + 5 - 1 = 36.
        const auto texel = [&](int x, int y) { return page.texels.at((region.y + y) * page.width + region.x + x); };
        for (int y = 0; y < region.height; ++y) {
            ASSERT_EQ(texel(-1, y), texel(0, y)) << name;
            ASSERT_EQ(texel(region.width, y), texel(region.width - 1, y)) << name;
            const std::uint32_t middle = texel(region.width / 2, y);
            // With colour already multiplied by alpha, the low colour byte cannot exceed the alpha
            // in the top byte.
            ASSERT_LE(middle & 0xff, middle >> 24) << name;
        }
    }
}

TEST(Atlas, AMalformedIndexOrPageIsNamed) {
    TestGame game;
    // In turn: a page that is not listed, a right edge at 3 + 2 = 5 on a page 4 wide, a negative
    // x, and no height.
    for (const char* image :
         {R"(page="1" x="0" y="0" width="2" height="2")", R"(page="0" x="3" y="0" width="2" height="2")",
          R"(page="0" x="-1" y="0" width="2" height="2")", R"(page="0" x="0" y="0" width="2")"}) {
        game.addAsset("images/bad/atlas.xml", fmt::format(R"(<atlas><page file="p" width="4" height="4"/>
                                                             <image name="a" {}/></atlas>)",
                                                          image));
        EXPECT_THAT([] { loadAtlas("bad"); }, ThrowsMessage<Error>(HasSubstr("images/bad/atlas.xml:2"))) << image;
    }
    // The second page decodes well but is 1 by 1, where the index promised 4 by 4.
    for (const std::string& bytes : {std::string("rubbish"), encodePage({1, 1, {0}})}) {
        game.addAsset("images/bad/p", bytes);
        EXPECT_THAT([] { loadAtlasPage({"images/bad/p", 4, 4}); }, ThrowsMessage<Error>(HasSubstr("images/bad/p")));
    }
}

}  // namespace
}  // namespace platform
