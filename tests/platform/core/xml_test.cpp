/*
 * Parses short documents held in strings and checks the tree that comes out, or the source, line
 * and reason that the error names when the text is malformed.
 */
#include "platform/core/xml.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"

using namespace platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Game data is read by position, so a comment or a stray text between two records must not shift them.
TEST(Xml, CountsChildrenByPositionAmongElementsOnly) {
    const XmlElement root = parseXml(R"(<texts>
  <!-- The first two are the title. -->
  <text>Play</text>
  loose words
  <text><![CDATA[Shop & more]]></text>
  <?note ignored?>
  <text lang="en">Back</text>
</texts>)",
                                     "texts.xml");
    ASSERT_EQ(root.children.size(), 3u);
    // Characters in a CDATA section are taken as they stand, so the bare & needs no escape.
    EXPECT_EQ(root.children[1].text, "Shop & more");
    EXPECT_EQ(root.children[2].text, "Back");
    // Lines count from 1, and the skipped comment, loose words and instruction still take up
    // theirs.
    EXPECT_EQ(root.children[2].line, 7);
    EXPECT_EQ(root.children[2].attribute("lang"), "en");
    EXPECT_THAT([&] { root.children[1].attribute("lang"); }, ThrowsMessage<Error>(HasSubstr("lang")));
}

TEST(Xml, MalformedTextNamesItsSourceAndLine) {
    std::string deep = "<a/>";
    for (int i = 0; i < 500; ++i) {
        deep.insert(0, "<a>");
        deep += "</a>";
    }
    const struct {
        std::string text;
        const char* complaint;
    } cases[] = {{"", "data.xml:1"},
                 {"<a>\n<b>\n</a>", "data.xml:3"},
                 {"<a>\n\n<b x=\"1\" x=\"2\"/></a>", "data.xml:3: the attribute \"x\" is given twice"},
                 {deep, "data.xml:1: elements are nested too deeply"}};
    for (const auto& malformed : cases) {
        EXPECT_THAT([&] { parseXml(malformed.text, "data.xml"); }, ThrowsMessage<Error>(HasSubstr(malformed.complaint)))
            << malformed.text.substr(0, 20);
    }
}

}  // namespace
