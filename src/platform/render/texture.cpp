/*
 * Uploads a texture's pixels when it is first bound and lists the textures that the device holds,
 * so that they can be counted or released together. A source hands over its rows in bands, each of
 * which is halved as the mipmap limit asks, put into the device's byte order and written.
 * Releasing drops only the device's copy, and the next bind runs the source again. A coverage
 * texture has no source: it collects rectangles and writes them when bound.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include "platform/core/error.h"
#include "platform/render/gpu.h"

namespace platform {
namespace {

/// Never destroyed, because textures in other statics may outlive it.
std::vector<Texture*>& residents() {
    static auto* textures = new std::vector<Texture*>;
    return *textures;
}

/// Each texel the mean of four, without carries between the bytes. An odd last row or column pairs with itself.
std::vector<std::uint32_t> halved(int width, std::span<const std::uint32_t> rows) {
    // Adds the bits that both share to half of those that differ. The mask clears each byte's
    // lowest bit so that the shift cannot push it into the byte below. It rounds down: 5 and 8
    // give 0 + (12 >> 1) = 6.
    const auto mean = [](std::uint32_t a, std::uint32_t b) { return (a & b) + (((a ^ b) & 0xfefefefeu) >> 1); };
    const std::ptrdiff_t rowCount = std::ssize(rows) / width;
    std::vector<std::uint32_t> half;
    half.reserve(static_cast<std::size_t>((width + 1) / 2) * ((rowCount + 1) / 2));
    for (std::ptrdiff_t y = 0; y < rowCount; y += 2) {
        const std::uint32_t* upper = &rows[y * width];
        const std::uint32_t* lower = y + 1 < rowCount ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int next = std::min(x + 1, width - 1);
            half.push_back(mean(mean(upper[x], upper[next]), mean(lower[x], lower[next])));
        }
    }
    return half;
}

// Rounds up at each step as halved() does, so 5 becomes 3 and then 2; the texture's height must
// agree with the rows written to it.
int halvedSide(int side, int times) {
    for (int time = 0; time < times; ++time) side = (side + 1) / 2;
    return side;
}

}  // namespace

Texture::Texture(Source source, Wrap wrap, bool onDemand)
    : source_(std::move(source)), wrap_(wrap), onDemand_(onDemand) {}

Texture::Texture(std::function<Pixels()> source, Wrap wrap)
    : Texture(
          [source = std::move(source)](const RowSink& take) {
              // The local keeps the texels alive until `take` returns, as the band only refers to
              // them.
              const Pixels pixels = source();
              take({pixels.width, pixels.height, 0, pixels.texels});
          },
          wrap) {}

// The device's copy goes with the context, which may be gone by now.
Texture::~Texture() {
    std::erase(residents(), this);
}

void Texture::bind() {
    if (resident()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        return;
    }
    upload();
}

// Band by band, so that no more than a band of a large page is held besides the device's copy.
void Texture::upload() {
    GLuint name = 0;
    std::int64_t texels = 0;
    std::vector<std::uint32_t> converted;
    try {
        source_([&](const PixelRows& rows) {
            int width = rows.width;
            int first = rows.first;
            std::span<const std::uint32_t> band = rows.texels;
            // Bands are halved apart from each other, so a band's first row, and the row count of
            // all but the last, must divide evenly by 2 for each level. With a limit of 2, a band
            // that starts at row 64 lands at row 16.
            for (int level = 0; level < mipmapLimit_; ++level) {
                // From the second level on, `band` views `converted` itself; this works because
                // the new vector is complete before it replaces the old one.
                converted = halved(width, band);
                band = converted;
                width = (width + 1) / 2;
                first /= 2;
            }
            if (gpu::texelFormat() != GL_RGBA) {
                converted.resize(band.size());
                std::ranges::transform(band, converted.begin(), [](std::uint32_t texel) {
                    // Swaps the first and third bytes and leaves the other two: 0xAABBCCDD becomes
                    // 0xAADDCCBB.
                    return (texel & 0xff00ff00u) | (texel & 0xffu) << 16 | (texel >> 16 & 0xffu);
                });
                band = converted;
            }
            if (!name) {
                const int height = halvedSide(rows.height, mipmapLimit_);
                name = gpu::createTexture(width, height, nullptr, wrap_ == Wrap::Repeat);
                texels = static_cast<std::int64_t>(width) * height;
            }
            gpu::writeRows(first, width, static_cast<int>(std::ssize(band) / width), band.data());
        });
    } catch (...) {
        // Also right when the source fails before its first band, as OpenGL ignores the name 0.
        glDeleteTextures(1, &name);
        throw;
    }
    if (!name) fail("a texture has no pixels");
    adopt(name, texels);
}

// The texture must not be resident yet, or it would be listed and counted twice.
void Texture::adopt(unsigned name, std::int64_t texels) {
    name_ = name;
    texels_ = texels;
    residents().push_back(this);
}

void Texture::release() {
    if (!resident()) return;
    glDeleteTextures(1, &name_);
    name_ = 0;
    std::erase(residents(), this);
}

// Ends because release() takes each texture out of the list.
void Texture::releaseAll() {
    while (!residents().empty()) residents().back()->release();
}

void Texture::setMipmapLimit(int limit) {
    // Copies made under the old limit have the wrong size, so all go and are uploaded anew when
    // next bound.
    if (std::exchange(mipmapLimit_, limit) != limit) releaseAll();
}

std::int64_t Texture::residentTexels() {
    std::int64_t total = 0;
    for (const Texture* texture : residents()) total += texture->texels_;
    return total;
}

CoverageTexture::CoverageTexture(int width, int height) : Texture(Source(), Wrap::Clamp) {
    reset(width, height);
}

// Leaves the device alone: the old copy goes at the next bind. Rectangles still waiting were meant
// for the old size and are dropped.
void CoverageTexture::reset(int width, int height) {
    width_ = width;
    height_ = height;
    pending_.clear();
    written_ = false;
    resized_ = true;
}

void CoverageTexture::write(int x, int y, int width, int height, std::span<const std::uint8_t> coverage) {
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_ || std::ssize(coverage) < width * height) {
        throw Error("the rectangle does not fit the texture");
    }
    // Copies the coverage, so the caller's buffer need not last until the bind.
    pending_.push_back({x, y, width, height, {coverage.begin(), coverage.begin() + width * height}});
}

// Creates the device's copy here, since the base class would call the empty source. A new copy has
// none of the rectangles written before, so `written_` starts again at false. Waiting rectangles
// are written in the order they came.
void CoverageTexture::bind() {
    if (std::exchange(resized_, false)) release();
    if (resident()) {
        Texture::bind();
    } else {
        adopt(gpu::createCoverageTexture(width_, height_), static_cast<std::int64_t>(width_) * height_);
        written_ = false;
    }
    for (const Patch& patch : pending_) {
        gpu::writeCoverage(patch.x, patch.y, patch.width, patch.height, patch.coverage.data());
    }
    written_ = written_ || !pending_.empty();
    pending_.clear();
}

}  // namespace platform
