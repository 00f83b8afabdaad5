#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/storage/page_codec.h"

namespace platform {

/// Where one image lies in its atlas. Pixels count from the page's top left corner.
struct AtlasRegion {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    glm::vec2 pivot{0.5f, 0.5f};  ///< A fraction of the size, y up.
    glm::vec4 border{0.0f};       ///< Nine-slice margins in pixels: left, top, right, bottom.
    bool tile = false;            ///< Fills its page alone, so that the texture can repeat.
    bool opaque = false;          ///< Has no transparent pixel.
};

struct AtlasPage {
    std::string file;  ///< Path among the assets.
    int width = 0;
    int height = 0;
};

/// The index of one folder of assets/images, which the build has packed into pages. Each image but a tile is
/// surrounded by copies of its edge pixels, so bilinear sampling never picks up a neighbour.
struct Atlas {
    std::vector<AtlasPage> pages;
    bool onDemand = false;  ///< Its images are shown seldom, each from a page of its own that is read as it is drawn.
    std::map<std::string, AtlasRegion, std::less<>> regions;  ///< By file name, without folder or extension.
};

/// Reads the index of a folder such as "ui" or "maps/world1", but none of its pixels.
/// Throws an error that names the file if it is missing or malformed.
Atlas loadAtlas(std::string_view folder);

/// Reads and unpacks a page band by band, top first; any thread may call it. Throws an error that names the file if it
/// is missing or damaged, which may be found after some bands were handed over.
void readAtlasPage(const AtlasPage& page, const RowSink& take);

/// The whole page, as `readAtlasPage` gives it.
Pixels loadAtlasPage(const AtlasPage& page);

}  // namespace platform
