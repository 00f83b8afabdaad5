// Usage: atlas-packer FOLDER < LIST
//
// Packs PNG files into FOLDER/atlas_N.page and describes them in FOLDER/atlas.xml. The list on standard input is an
// <atlas> of <image name="..." file="..."/> elements, whose other attributes pass through to the index, as do the
// atlas's own. An atlas marked on-demand="true" gives each image a page of its own.

#include <stb_image.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/storage/page_codec.h"

namespace {

using platform::kMaxPageSide;
using platform::Pixels;

constexpr int kSharedPageSide = 2048;  ///< A larger image gets a page to itself.
constexpr int kPadding = 2;            ///< Pixels of repeated edge around each image.
constexpr int kWidthStep = 16;         ///< Between the page widths that are tried.

// The entry is a handle into the document that writeAtlas holds, so writing to it changes the
// index that is saved at the end.
struct Image {
    pugi::xml_node entry;
    Pixels pixels;
    int padding = 0;

    int paddedWidth() const { return pixels.width + 2 * padding; }
    int paddedHeight() const { return pixels.height + 2 * padding; }
};

/// Padded rectangles whose ids are indices of images.
using Layout = std::vector<stbrp_rect>;

// Decodes to four channels, multiplies the colours by their alpha and rewrites the entry for the
// index. An unreadable file throws, as does an image that exceeds the largest page with its
// padding.
Image loadImage(pugi::xml_node entry) {
    const char* name = entry.attribute("name").value();
    Image image{.entry = entry, .padding = entry.attribute("tile").as_bool() ? 0 : kPadding};
    Pixels& pixels = image.pixels;
    stbi_uc* bytes = stbi_load(entry.attribute("file").value(), &pixels.width, &pixels.height, nullptr, 4);
    if (!bytes) throw std::runtime_error(fmt::format("{}: {}", name, stbi_failure_reason()));

    const bool declaredOpaque = entry.attribute("opaque").as_bool();
    bool opaque = true;
    pixels.texels.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    for (stbi_uc* texel = bytes; texel < bytes + 4 * pixels.texels.size(); texel += 4) {
        // Overridden before the alpha is used below, so an image declared opaque keeps its colours
        // unchanged.
        if (declaredOpaque) texel[3] = 255;
        opaque = opaque && texel[3] == 255;
        // Adding 127 rounds to the nearest whole: a channel of 200 at alpha 128 gives 25727 / 255
        // = 100.
        for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    }
    std::memcpy(pixels.texels.data(), bytes, 4 * pixels.texels.size());
    stbi_image_free(bytes);

    if (std::max(image.paddedWidth(), image.paddedHeight()) > kMaxPageSide) {
        throw std::runtime_error(fmt::format("{}: does not fit a page of {} pixels a side", name, kMaxPageSide));
    }
    if (opaque && !declaredOpaque) entry.append_attribute("opaque") = true;
    entry.remove_attribute("file");
    return image;
}

bool isPacked(const stbrp_rect& rect) {
    return rect.was_packed != 0;
}

// Works on a copy, so the caller's layout keeps its places. Rectangles that find no room come back
// with was_packed at 0 and no usable position. With a node for each pixel of width, stb_rect_pack
// need not round widths up.
Layout packed(Layout layout, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kSharedPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, layout.data(), static_cast<int>(layout.size()));
    return layout;
}

// The right and bottom edges, padding included. Each rectangle must have a real place, be it
// packed or left at 0, 0 on its own page.
std::pair<int, int> extent(const Layout& layout) {
    int width = 0;
    int height = 0;
    for (const auto& rect : layout) {
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    return {width, height};
}

int area(const Layout& layout) {
    const auto [width, height] = extent(layout);
    return width * height;
}

/// The smallest page that holds all of a layout that fits a full page.
Layout tightened(Layout layout) {
    // Tries widths from 16 to 2032, as the layout passed in already stands for 2048. Only a
    // strictly smaller area wins: two padded squares of 100 side by side cover 200 x 100, and
    // stacked at width 112 they cover the same 20000, so the first layout stays.
    for (int width = kWidthStep; width < kSharedPageSide; width += kWidthStep) {
        Layout other = packed(layout, width);
        // The packing test comes first, because the edges of a rectangle without a place mean
        // nothing to area.
        if (std::ranges::all_of(other, isPacked) && area(other) < area(layout)) layout = std::move(other);
    }
    return layout;
}

std::vector<Layout> layOutPages(const std::vector<Image>& images, bool pageEach) {
    std::vector<Layout> pages;
    Layout waiting;
    for (int id = 0; const Image& image : images) {
        // x and y start at 0, which is where an image alone on its page belongs, as it never goes
        // through packed.
        const stbrp_rect rect{.id = id++, .w = image.paddedWidth(), .h = image.paddedHeight()};
        if (pageEach || image.padding == 0 || std::max(rect.w, rect.h) > kSharedPageSide) {
            pages.push_back({rect});
        } else {
            waiting.push_back(rect);
        }
    }
    // Ends because each waiting rectangle fits an empty shared page, so every round places at
    // least one.
    while (!waiting.empty()) {
        Layout page;
        // The exchange empties waiting before the loop starts to refill it with what missed this
        // page.
        for (const auto& rect : packed(std::exchange(waiting, {}), kSharedPageSide)) {
            (isPacked(rect) ? page : waiting).push_back(rect);
        }
        pages.push_back(tightened(page));
    }
    return pages;
}

// Clamping repeats the edge texels outwards, so that filtering at the border does not blend in a
// neighbour. With a width of 10 and a padding of 2, columns 0 to 2 of the rectangle read source
// column 0, and columns 11 to 13 read column 9.
void drawPadded(const Image& image, const stbrp_rect& rect, Pixels& page) {
    const Pixels& source = image.pixels;
    for (int y = 0; y < rect.h; ++y) {
        const int row = std::clamp(y - image.padding, 0, source.height - 1);
        for (int x = 0; x < rect.w; ++x) {
            const int column = std::clamp(x - image.padding, 0, source.width - 1);
            page.texels[(rect.y + y) * page.width + rect.x + x] = source.texels[row * source.width + column];
        }
    }
}

void setAttributes(pugi::xml_node node, std::initializer_list<std::pair<const char*, int>> values) {
    for (const auto& [name, value] : values) node.append_attribute(name) = value;
}

void writeAtlas(const std::filesystem::path& folder) {
    pugi::xml_document index;
    if (!index.load(std::cin)) throw std::runtime_error("the list of images is malformed");
    pugi::xml_node atlas = index.document_element();
    std::vector<Image> images;
    // All entries are read before the first page element is inserted, so this loop meets images
    // only.
    for (pugi::xml_node entry : atlas.children()) images.push_back(loadImage(entry));

    const bool pageEach = atlas.attribute("on-demand").as_bool();
    for (int number = 0; const Layout& layout : layOutPages(images, pageEach)) {
        const auto [width, height] = extent(layout);
        Pixels page{width, height, std::vector<std::uint32_t>(width * height)};
        for (const auto& rect : layout) {
            const Image& image = images[rect.id];
            drawPadded(image, rect, page);
            // The index gets the place of the image itself: a rectangle at 0, 0 with a padding of
            // 2 is recorded at 2, 2.
            setAttributes(image.entry,
                          {{"page", number}, {"x", rect.x + image.padding}, {"y", rect.y + image.padding}});
            setAttributes(image.entry, {{"width", image.pixels.width}, {"height", image.pixels.height}});
        }
        const std::string file = fmt::format("atlas_{}.page", number++);
        if (!(std::ofstream(folder / file, std::ios::binary) << platform::encodePage(page) << std::flush)) {
            throw std::runtime_error("cannot write " + file);
        }
        // Inserting before the first image keeps the page elements in the order of their numbers.
        pugi::xml_node entry = atlas.insert_child_before("page", images.front().entry);
        entry.append_attribute("file") = file.c_str();
        setAttributes(entry, {{"width", width}, {"height", height}});
    }
    // Saved last, so a page that cannot be written stops the run before atlas.xml is touched.
    if (!index.save_file((folder / "atlas.xml").c_str(), " ")) throw std::runtime_error("cannot write atlas.xml");
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: atlas-packer FOLDER < LIST");
    writeAtlas(argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
