#pragma once

#include <cstdint>
#include <string>

namespace kelvane {

/// The records of a texture atlas's description: a header, then for each texture its header and its sub-textures.
/// Names are 16-bit characters, each preceded by its length. Nothing in the game reads or writes them yet, so their
/// byte order and encoding on disk are open.
struct AtlasInfo {
    struct AtlasInfoHeader {
        char16_t padding = 0;
        std::uint8_t texturesAmount = 0;
        char16_t addPadding = 0;
    };

    struct TextureHeader {
        std::uint8_t textureNameSize = 0;
        std::u16string textureName;
        std::uint8_t subTextureSize = 0;
        char16_t padding = 0;
    };

    struct SubTextureInfo {
        std::uint8_t subtextureNameSize = 0;
        std::u16string subtextureName;
        std::uint8_t width = 0, height = 0, x = 0, y = 0;
    };
};

}  // namespace kelvane
