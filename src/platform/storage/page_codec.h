#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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

/// Whole rows of a picture of `width` by `height` texels, from row `first` on.
struct PixelRows {
    int width = 0;
    int height = 0;
    int first = 0;
    std::span<const std::uint32_t> texels;
};

/// Takes a picture a band of rows at a time, top first.
using RowSink = std::function<void(const PixelRows&)>;

/// The most rows that `decodePage` hands over at a time: a power of two, so that bands halve into whole rows.
inline constexpr int kPageBandRows = 64;

/// Unpacks a page a band of rows at a time, top first, so that a large page never has to be held whole. False when the
/// bytes are not one whole page, which may be found after some bands were handed over.
bool decodePage(std::string_view bytes, const RowSink& take);

/// Empty when the bytes are not one whole page.
std::optional<Pixels> decodePage(std::string_view bytes);

}  // namespace platform
