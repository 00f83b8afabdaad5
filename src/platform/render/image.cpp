/*
 * Turns a path such as "folder/name" into a handle on that picture's entry. A folder's whole atlas
 * is loaded the first time a picture in it is found, and is then kept for as long as the program
 * runs. An entry holds the picture's measures and points at the texture of its atlas page. Handles
 * are bare pointers to entries, so neither entries nor textures may move once a handle exists.
 */
#include "platform/render/image.h"

#include <deque>

#include "platform/core/assets.h"
#include "platform/core/error.h"
#include "platform/render/texture.h"
#include "platform/storage/atlas.h"

namespace platform {

const Image::Entry Image::kNone;

struct Image::Folder {
    // A deque, because entries point at its pages: neither adding a page nor moving the folder
    // into the map in `find` shifts them.
    std::deque<Texture> pages;
    std::map<std::string, Entry, std::less<>> images;

    void load(std::string_view folder) {
        const Atlas atlas = loadAtlas(folder);
        for (int index = 0; const AtlasPage& page : atlas.pages) {
            // Wrapping is set for a page as a whole, so a single tiled region makes its page
            // repeat.
            const bool tile = std::ranges::any_of(
                atlas.regions, [&](const auto& named) { return named.second.page == index && named.second.tile; });
            // The source captures its own copy of the page, as the atlas is gone once `load`
            // returns.
            pages.emplace_back(Texture::Source([page](const RowSink& take) { readAtlasPage(page, take); }),
                               tile ? Texture::Wrap::Repeat : Texture::Wrap::Clamp, atlas.onDemand);
            ++index;
        }
        for (const auto& [name, region] : atlas.regions) {
            // An image's points count from its bottom and the page's rows from its top, hence the
            // negative span. On a page of 100 by 100, a region at (10, 20) of 30 by 40 gets origin
            // (0.1, 0.6) and span (0.3, -0.4), so its top left, (0, 1), reads (0.1, 0.2).
            const Vec2 pageSize(atlas.pages.at(region.page).width, atlas.pages.at(region.page).height);
            images[name] = {.path = fmt::format("{}/{}", folder, name),
                            .texture = &pages[region.page],
                            .size = Vec2(region.width, region.height) / kPixelsPerUnit,
                            .pivot = region.pivot,
                            .border = region.border / kPixelsPerUnit,
                            .uvOrigin = Vec2(region.x, region.y + region.height) / pageSize,
                            .uvSpan = Vec2(region.width, -region.height) / pageSize,
                            .opaque = region.opaque,
                            .repeats = region.tile};
        }
    }
};

Image Image::find(std::string_view path) {
    static std::map<std::string, Folder, std::less<>> folders;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view folderName = path.substr(0, slash);
    auto folder = folders.find(folderName);
    if (folder == folders.end()) {
        if (!assetExists(fmt::format("images/{}/atlas.xml", folderName))) return {};
        // Filled before it is kept, so a load that throws leaves no partial folder in the map.
        Folder loaded;
        loaded.load(folderName);
        folder = folders.emplace(folderName, std::move(loaded)).first;
    }
    const auto image = folder->second.images.find(path.substr(slash + 1));
    return image == folder->second.images.end() ? Image() : Image(image->second);
}

Image Image::named(std::string_view path) {
    const Image image = find(path);
    if (!image) fail("there is no image \"{}\"", path);
    return image;
}

void parseValue(std::string_view text, Image& image) {
    image = text.empty() ? Image() : Image::named(text);
}

Image Image::softDot() {
    static Texture texture(
        [] {
            constexpr int kSide = 32;
            Pixels dot{kSide, kSide};
            for (int index = 0; index < kSide * kSide; ++index) {
                const Vec2 fromCentre = Vec2(index % kSide, index / kSide) * 2.0f / (kSide - 1.0f) - 1.0f;
                // Full within 0.4 of the radius, gone at 1. At 0.7 alpha is 0.5, and all four
                // bytes become 127, since colour is stored multiplied by alpha.
                const float alpha = 1 - glm::smoothstep(0.4f, 1.0f, glm::length(fromCentre));
                dot.texels.push_back(static_cast<std::uint32_t>(alpha * 255) * 0x01010101u);
            }
            return dot;
        },
        Texture::Wrap::Clamp);
    static const Entry entry{.texture = &texture, .opaque = false, .repeats = false};
    return Image(entry);
}

}  // namespace platform
