/*
 * Reads an atlas index into pages and named regions, and decodes page images against the sizes
 * that the index declares. Loading the index reads no pixels; those come from readAtlasPage, which
 * hands rows to a sink, or from loadAtlasPage, which gathers them into one image. Bad input
 * throws, so no partly read atlas or image is returned.
 */
#include "platform/storage/atlas.h"

#include "platform/core/assets.h"
#include "platform/core/error.h"
#include "platform/core/xml.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

int pixelCount(const XmlElement& element, std::string_view name) {
    const int value = parseAs<int>(element.attribute(name));
    if (value < 0 || value > kMaxPageSide) fail("\"{}\" is out of range", name);
    return value;
}

AtlasRegion readRegion(const XmlElement& image, const std::vector<AtlasPage>& pages) {
    AtlasRegion region{.page = parseAs<int>(image.attribute("page")),
                       .x = pixelCount(image, "x"),
                       .y = pixelCount(image, "y"),
                       .width = pixelCount(image, "width"),
                       .height = pixelCount(image, "height"),
                       .tile = image.findAttribute("tile") == "true",
                       .opaque = image.findAttribute("opaque") == "true"};
    if (const auto pivot = image.findAttribute("pivot")) region.pivot = parseAs<Vec2>(*pivot);
    if (const auto border = image.findAttribute("border")) {
        const std::vector<float> margins = parseNumbers(*border, 4, 4);
        region.border = {margins[0], margins[1], margins[2], margins[3]};
    }
    // Checked before `pages` is indexed. Pages count from 0 in file order, and only those listed
    // ahead of the image are known here.
    if (region.page < 0 || region.page >= std::ssize(pages)) fail("there is no page {}", region.page);
    const AtlasPage& page = pages[region.page];
    // An image may touch the edge: on a page 64 wide, x 48 with width 16 fits, while width 17
    // fails.
    if (region.x + region.width > page.width || region.y + region.height > page.height) {
        fail("the image does not lie within its page");
    }
    return region;
}

}  // namespace

Atlas loadAtlas(std::string_view folder) {
    // An empty folder gives "images/atlas.xml", and "ui" gives "images/ui/atlas.xml"; page files
    // take the same prefix.
    const std::string prefix = folder.empty() ? "images/" : fmt::format("images/{}/", folder);
    const std::string file = prefix + "atlas.xml";
    const XmlElement index = loadXml(file);
    Atlas atlas{.onDemand = index.findAttribute("on-demand") == "true"};
    for (const XmlElement& entry : index.children) {
        try {
            if (entry.name == "page") {
                atlas.pages.push_back({.file = prefix + std::string(entry.attribute("file")),
                                       .width = pixelCount(entry, "width"),
                                       .height = pixelCount(entry, "height")});
            } else {
                // Any element other than a page counts as an image. When a name occurs twice,
                // emplace keeps the first region.
                atlas.regions.emplace(entry.attribute("name"), readRegion(entry, atlas.pages));
            }
        } catch (const Error& error) {
            // Puts the file and the entry's line in front, which the parsing helpers do not know.
            fail("{}:{}: {}", file, entry.line, error.what());
        }
    }
    return atlas;
}

void readAtlasPage(const AtlasPage& page, const RowSink& take) {
    const bool whole = decodePage(readAsset(page.file), [&](const PixelRows& rows) {
        // The size is compared before the rows are passed on, so `take` can rely on the declared
        // width and height.
        if (rows.width != page.width || rows.height != page.height) fail("{}: the atlas page is damaged", page.file);
        take(rows);
    });
    // Damage may show only after some rows have been taken, so a sink must not treat the page as
    // complete until this function returns.
    if (!whole) fail("{}: the atlas page is damaged", page.file);
}

Pixels loadAtlasPage(const AtlasPage& page) {
    Pixels pixels{page.width, page.height};
    readAtlasPage(page, [&](const PixelRows& rows) {
        // Rows are appended as they arrive; if decoding fails, the exception discards the partial
        // image.
        pixels.texels.insert(pixels.texels.end(), rows.texels.begin(), rows.texels.end());
    });
    return pixels;
}

}  // namespace platform
