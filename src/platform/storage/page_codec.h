#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A picture in memory, top row first. A texel's bytes are R, G, B, A, with the colour multiplied by the alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;
};

/// The longest side that a page can have, in pixels.
inline constexpr int kMaxPageSide = 4096;

/// Packs an atlas page without loss. The format gives up some size against PNG to unpack many times faster, which
/// keeps scene loads short.
std::string encodePage(const Pixels& pixels);

/// Empty when the bytes are not one whole page.
std::optional<Pixels> decodePage(std::string_view bytes);

}  // namespace platform
