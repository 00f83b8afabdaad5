#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/storage/page_codec.h"

namespace platform {

/// Pixels that reach the graphics device when they are first drawn, and can be dropped from it and fetched again.
/// Nothing but `bind` touches the device.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };
    /// Hands the pixels to its sink a band of rows at a time, top first; it may throw.
    using Source = std::function<void(const RowSink&)>;

    /// A texture `onDemand` is not fetched before a scene's first frame, but only once it is drawn.
    Texture(Source source, Wrap wrap, bool onDemand = false);
    /// For pixels that are at hand whole.
    Texture(std::function<Pixels()> source, Wrap wrap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// Makes this the texture that is drawn with, uploading it if need be.
    virtual void bind();

    bool onDemand() const { return onDemand_; }

    /// Frees the device's copy of every texture; those still in use come back as they are drawn.
    static void releaseAll();

    /// Each step of the limit halves the resolution at which images are drawn; 0 is full detail.
    static void setMipmapLimit(int limit);
    static int mipmapLimit() { return mipmapLimit_; }

    /// The texels that the device holds now.
    static std::int64_t residentTexels();

protected:
    bool resident() const { return name_ != 0; }
    /// Takes over a texture that was made on the device, bound, and holds so many texels.
    void adopt(unsigned name, std::int64_t texels);
    void release();

private:
    static inline int mipmapLimit_ = 0;

    void upload();

    Source source_;
    Wrap wrap_;
    bool onDemand_;
    unsigned name_ = 0;
    std::int64_t texels_ = 0;
};

/// A white texture whose alpha is written piece by piece, for glyphs. It starts transparent and keeps full detail.
/// Only the device holds it, at a byte a texel, so what was written is lost when the device lets go of it.
class CoverageTexture : public Texture {
public:
    CoverageTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Replaces a rectangle, counted from the top left; `coverage` holds its rows, top first. It reaches the device at
    /// the next `bind`.
    void write(int x, int y, int width, int height, std::span<const std::uint8_t> coverage);

    /// Makes everything transparent again, at a new size. While drawing, flush the batcher first.
    void reset(int width, int height);

    /// Whether what was written went with the device's copy and has to be written again.
    bool lost() const { return written_ && !resident(); }

    void bind() override;

private:
    struct Patch {
        int x, y, width, height;
        std::vector<std::uint8_t> coverage;
    };

    int width_ = 0;
    int height_ = 0;
    std::vector<Patch> pending_;
    bool written_ = false;  ///< Since the device's copy was made.
    bool resized_ = false;
};

}  // namespace platform
