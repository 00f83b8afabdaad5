/*
 * Pins down how text is split, read as numbers, printed and turned from UTF-8 into code points and
 * back, with bad input giving no value or a replacement character.
 */
#include "platform/core/strings.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

TEST(Strings, SplittingKeepsEmptyFields) {
    EXPECT_THAT(split("#a##", '#'), testing::ElementsAre("", "a", "", ""));
    EXPECT_THAT(split("", '#'), testing::ElementsAre(""));
}

TEST(Strings, OnlyAWholeNumberParses) {
    EXPECT_EQ(parseInt(" -12 "), -12);
    EXPECT_EQ(parseFloat("-1.5e2"), -150);
    for (const char* text : {"", "1x", "1 2", "1.5", "99999999999"}) EXPECT_FALSE(parseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99", "."}) EXPECT_FALSE(parseFloat(text)) << text;
}

TEST(Strings, NumbersHaveAtMostSevenDigits) {
    EXPECT_EQ(formatNumber(75), "75");
    // 0.6f lies just above 0.6, so the product falls just short of 80 and must not print as 80.
    EXPECT_EQ(formatNumber(200 * (1 - 0.6f)), "79.99999");
    EXPECT_EQ(formatNumber(1.0f / 3), "0.3333333");
}

TEST(Strings, MalformedBytesDecodeAsReplacements) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé好😀")), "aé好😀");
    EXPECT_EQ(decodeUtf8("aé好😀").size(), 4u);
    // The second sample is 好 cut off after two of its three bytes.
    for (const char* bytes : {"\xff", "\xe5\xa5", "\x80"}) EXPECT_EQ(decodeUtf8(bytes).front(), U'\uFFFD');
}

}  // namespace
