/*
 * Encodes made-up pictures and decodes them again, once into a whole Pixels and once through a
 * callback that receives bands of rows. The bands must arrive in order and join up to the same
 * texels. A second test cuts and alters the encoded bytes: every shortened page must be refused,
 * while an altered one may decode to another picture of consistent size.
 */
#include "platform/storage/page_codec.h"

#include <gtest/gtest.h>

#include "platform/device/random.h"

namespace platform {
namespace {

/// Runs, repeated rows, gentle and steep gradients and noise, so that every operation is used.
Pixels patchwork(int width, int height) {
    Pixels pixels{width, height};
    Random random;
    std::uint32_t texel = 0xff808080;
    for (int at = 0; at < width * height; ++at) {
        // Five kinds of patch take turns, 150 texels each, so the pattern repeats after 750.
        const int patch = at / 150 % 5;
        const int reach = std::array{0, 3, 18, 0, 128}[patch];
        // The first such patch begins at texel 450, so a width above 450 would read before the
        // start of the vector.
        if (patch == 3) texel = pixels.texels[at - width];
        for (int channel = 0; channel < (patch == 4 ? 4 : 3); ++channel) {
            // A negative step wraps to a large unsigned number, and adding it subtracts. A borrow
            // or carry may run into the next channel, which does no harm in test data.
            texel += static_cast<std::uint32_t>(random.nextInt(-reach, reach)) << 8 * channel;
        }
        pixels.texels.push_back(texel);
    }
    return pixels;
}

TEST(PageCodec, LosesNothingAndHandsOverWholeRowsInOrder) {
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 900}, {200, 100}, {64, kPageBandRows}}) {
        const Pixels pixels = patchwork(width, height);
        const std::string bytes = encodePage(pixels);
        const Pixels decoded = decodePage(bytes).value();
        EXPECT_EQ(decoded.width, width);
        EXPECT_EQ(decoded.texels, pixels.texels);

        std::vector<std::uint32_t> joined;
        EXPECT_TRUE(decodePage(bytes, [&](const PixelRows& rows) {
            EXPECT_EQ(std::tie(rows.width, rows.height), std::tie(width, height));
            // The band's first row times the width must equal the texels received so far, which
            // rules out gaps, repeats and a changed order.
            EXPECT_EQ(rows.first * width, std::ssize(joined));
            EXPECT_EQ(rows.texels.size() % width, 0);
            EXPECT_LE(std::ssize(rows.texels), kPageBandRows * width);
            joined.insert(joined.end(), rows.texels.begin(), rows.texels.end());
        }));
        EXPECT_EQ(joined, pixels.texels) << width << "x" << height;
    }
}

TEST(PageCodec, RefusesTruncatedPagesAndSurvivesGarbledOnes) {
    const std::string bytes = encodePage(patchwork(30, 30));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_FALSE(decodePage(bytes.substr(0, at))) << at;
        std::string garbled = bytes;
        // The changed byte may still make a valid page, so decoding may succeed; then only the
        // count of texels must match the size.
        garbled[at] = 0x7f;
        if (const auto pixels = decodePage(garbled)) {
            EXPECT_EQ(std::ssize(pixels->texels), pixels->width * pixels->height);
        }
    }
}

}  // namespace
}  // namespace platform
