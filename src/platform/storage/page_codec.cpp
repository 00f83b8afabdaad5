#include "platform/storage/page_codec.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "A texel's first byte is taken to be its lowest");

// After the signature and two 16-bit sides come operations, each told by the top bits of its first byte.
constexpr std::string_view kSignature = "CVP1";
enum Operation : std::uint8_t {
    kRepeat = 0x00,      ///< 00nnnnnn: the previous texel, n + 1 times.
    kCopyAbove = 0x40,   ///< 01nnnnnn: n + 1 texels from the row above.
    kSmallStep = 0x80,   ///< 10bbggrr: the previous colour, each channel changed by -2 to 1.
    kLargeStep = 0xc0,   ///< 110bbbbb gggg rrrr: blue changed by -16 to 15, the others by that and -8 to 7 more.
    kOpaque = 0xe0,      ///< R, G and B follow.
    kTranslucent = 0xe1  ///< R, G, B and A follow.
};
constexpr std::size_t kLongestRun = 64;
constexpr std::uint32_t kAlphaMask = 0xff000000;

int channelChange(std::uint32_t from, std::uint32_t to, int channel) {
    return static_cast<std::int8_t>((to >> 8 * channel) - (from >> 8 * channel));
}

std::uint32_t stepped(std::uint32_t texel, int red, int green, int blue) {
    return (texel & kAlphaMask) | ((texel + red) & 0xff) | (((texel >> 8) + green) & 0xff) << 8 |
           (((texel >> 16) + blue) & 0xff) << 16;
}

/// Whether a signed value can be written in so many bits.
bool fits(int value, int bits) {
    return value >= -(1 << (bits - 1)) && value < 1 << (bits - 1);
}

void append(std::string& bytes, std::uint32_t value, int byteCount = 1) {
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> 8 * i);
}

void appendTexel(std::string& bytes, std::uint32_t previous, std::uint32_t texel) {
    const int red = channelChange(previous, texel, 0);
    const int green = channelChange(previous, texel, 1);
    const int blue = channelChange(previous, texel, 2);
    const bool sameAlpha = channelChange(previous, texel, 3) == 0;
    if (sameAlpha && fits(red, 2) && fits(green, 2) && fits(blue, 2)) {
        append(bytes, kSmallStep | (blue + 2) << 4 | (green + 2) << 2 | (red + 2));
    } else if (sameAlpha && fits(blue, 5) && fits(green - blue, 4) && fits(red - blue, 4)) {
        append(bytes, kLargeStep | (blue + 16));
        append(bytes, (green - blue + 8) << 4 | (red - blue + 8));
    } else {
        const bool opaque = texel >= kAlphaMask;
        append(bytes, opaque ? kOpaque : kTranslucent);
        append(bytes, texel, opaque ? 3 : 4);
    }
}

/// Gives zeros past the end of its bytes, and remembers that it did.
struct Reader {
    std::string_view bytes;
    std::size_t position = 0;

    std::uint32_t take(int byteCount = 1) {
        std::uint32_t value = 0;
        for (int i = 0; i < byteCount; ++i, ++position) {
            if (position < bytes.size()) value |= std::uint32_t{static_cast<std::uint8_t>(bytes[position])} << 8 * i;
        }
        return value;
    }
};

}  // namespace

std::string encodePage(const Pixels& pixels) {
    std::string bytes(kSignature);
    append(bytes, pixels.width, 2);
    append(bytes, pixels.height, 2);

    const auto& texels = pixels.texels;
    const std::size_t width = pixels.width;
    for (std::size_t at = 0; at < texels.size();) {
        const std::uint32_t previous = at > 0 ? texels[at - 1] : 0;
        const std::size_t limit = std::min(kLongestRun, texels.size() - at);
        std::size_t repeats = 0;
        while (repeats < limit && texels[at + repeats] == previous) ++repeats;
        // A copy never reads what it writes itself, so that it can be unpacked as one block.
        const std::size_t copyLimit = at < width ? 0 : std::min(limit, width);
        std::size_t copies = 0;
        while (copies < copyLimit && texels[at + copies] == texels[at + copies - width]) ++copies;

        if (const std::size_t run = std::max(repeats, copies); run > 0) {
            append(bytes, (copies == run ? kCopyAbove : kRepeat) | (run - 1));
            at += run;
        } else {
            appendTexel(bytes, previous, texels[at++]);
        }
    }
    return bytes;
}

bool decodePage(std::string_view bytes, const RowSink& take) {
    if (!bytes.starts_with(kSignature)) return false;
    Reader reader{bytes, kSignature.size()};
    const int width = static_cast<int>(reader.take(2));
    const int height = static_cast<int>(reader.take(2));
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPageSide) return false;

    // The last row handed over, which copies read from, then the band, then room for a run that passes its end.
    const std::ptrdiff_t rowLength = width;
    const std::ptrdiff_t bandLength = rowLength * kPageBandRows;
    std::vector<std::uint32_t> buffer(rowLength + bandLength + kLongestRun);
    std::uint32_t* const band = buffer.data() + rowLength;
    std::uint32_t* out = band;
    std::ptrdiff_t handedOver = 0;
    const std::ptrdiff_t total = rowLength * height;
    // A band of at most so many rows, and never an odd number but at the end, so that bands halve alike.
    const auto handOver = [&] {
        const std::ptrdiff_t rows = std::min<std::ptrdiff_t>((out - band) / rowLength, kPageBandRows);
        take({width, height, static_cast<int>(handedOver / rowLength), std::span(band, rows * rowLength)});
        handedOver += rows * rowLength;
        out = std::copy(band + (rows - 1) * rowLength, out, buffer.data());
    };

    std::uint32_t texel = 0;
    for (std::ptrdiff_t at = 0; at < total; at = handedOver + (out - band)) {
        if (out - band >= bandLength) handOver();
        const int code = static_cast<int>(reader.take());
        if (code < kSmallStep) {
            const int run = (code & 0x3f) + 1;
            if (run > total - at) return false;
            if (code < kCopyAbove) {
                out = std::fill_n(out, run, texel);
                continue;
            }
            if (at < rowLength || run > rowLength) return false;
            out = std::copy_n(out - rowLength, run, out);
            texel = out[-1];
            continue;
        }
        if (code < kLargeStep) {
            texel = stepped(texel, (code & 3) - 2, (code >> 2 & 3) - 2, (code >> 4 & 3) - 2);
        } else if (code < kOpaque) {
            const int blue = (code & 0x1f) - 16;
            const int others = static_cast<int>(reader.take());
            texel = stepped(texel, blue + (others & 0xf) - 8, blue + (others >> 4) - 8, blue);
        } else if (code <= kTranslucent) {
            texel = code == kOpaque ? reader.take(3) | kAlphaMask : reader.take(4);
        } else {
            return false;
        }
        *out++ = texel;
    }
    while (out > band) handOver();
    return reader.position == bytes.size();
}

std::optional<Pixels> decodePage(std::string_view bytes) {
    Pixels pixels;
    const bool whole = decodePage(bytes, [&](const PixelRows& rows) {
        if (rows.first == 0) pixels.texels.reserve(static_cast<std::size_t>(rows.width) * rows.height);
        pixels.width = rows.width;
        pixels.height = rows.height;
        pixels.texels.insert(pixels.texels.end(), rows.texels.begin(), rows.texels.end());
    });
    if (!whole) return std::nullopt;
    return pixels;
}

}  // namespace platform
