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

Pixels halved(const Pixels& full) {
    // The mean of each byte, without carries between them.
    const auto mean = [](std::uint32_t a, std::uint32_t b) { return (a & b) + (((a ^ b) & 0xfefefefeu) >> 1); };
    Pixels half{(full.width + 1) / 2, (full.height + 1) / 2};
    half.texels.reserve(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < full.height; y += 2) {
        const std::uint32_t* upper = &full.texels[static_cast<std::size_t>(y) * full.width];
        const std::uint32_t* lower = y + 1 < full.height ? upper + full.width : upper;
        for (int x = 0; x < full.width; x += 2) {
            const int next = std::min(x + 1, full.width - 1);
            half.texels.push_back(mean(mean(upper[x], upper[next]), mean(lower[x], lower[next])));
        }
    }
    return half;
}

}  // namespace

Texture::Texture(std::function<Pixels()> source, Wrap wrap) : source_(std::move(source)), wrap_(wrap) {}

// The device's copy goes with the context, which may be gone by now.
Texture::~Texture() {
    std::erase(residents(), this);
}

void Texture::bind() {
    if (resident()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        return;
    }
    Pixels pixels = source_();
    for (int level = 0; level < mipmapLimit_; ++level) pixels = halved(pixels);
    upload(std::move(pixels));
}

void Texture::upload(Pixels pixels) {
    if (gpu::texelFormat() != GL_RGBA) {
        for (std::uint32_t& texel : pixels.texels) {
            texel = (texel & 0xff00ff00u) | (texel & 0xffu) << 16 | (texel >> 16 & 0xffu);
        }
    }
    adopt(gpu::createTexture(pixels.width, pixels.height, pixels.texels.data(), wrap_ == Wrap::Repeat),
          std::ssize(pixels.texels));
}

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

void Texture::releaseAll() {
    while (!residents().empty()) residents().back()->release();
}

void Texture::setMipmapLimit(int limit) {
    if (std::exchange(mipmapLimit_, limit) != limit) releaseAll();
}

std::int64_t Texture::residentTexels() {
    std::int64_t total = 0;
    for (const Texture* texture : residents()) total += texture->texels_;
    return total;
}

CoverageTexture::CoverageTexture(int width, int height) : Texture(nullptr, Wrap::Clamp) {
    reset(width, height);
}

void CoverageTexture::reset(int width, int height) {
    width_ = width;
    height_ = height;
    coverage_.assign(static_cast<std::size_t>(width) * height, 0);
    resized_ = true;
}

void CoverageTexture::write(int x, int y, int width, int height, std::span<const std::uint8_t> coverage) {
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_ || std::ssize(coverage) < width * height) {
        throw Error("the rectangle does not fit the texture");
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(coverage.begin() + row * width, width, coverage_.begin() + (y + row) * width_ + x);
    }
    firstStaleRow_ = std::min(firstStaleRow_, y);
    staleRowsEnd_ = std::max(staleRowsEnd_, y + height);
}

void CoverageTexture::bind() {
    if (std::exchange(resized_, false)) release();
    if (!resident()) {
        adopt(gpu::createCoverageTexture(width_, height_, coverage_.data()), std::ssize(coverage_));
    } else {
        Texture::bind();
        if (firstStaleRow_ < staleRowsEnd_) {
            gpu::writeCoverageRows(firstStaleRow_, width_, staleRowsEnd_ - firstStaleRow_,
                                   &coverage_[static_cast<std::size_t>(firstStaleRow_) * width_]);
        }
    }
    firstStaleRow_ = height_;
    staleRowsEnd_ = 0;
}

}  // namespace platform
