#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/gpu.h"

/// The calls of a frame held back from the device, so that the next frame need be drawn only where it differs.
namespace platform::gpu::detail {

/// Whole pixels of a frame, from `low` up to `high` but not including it, counted from the bottom left.
struct PixelBox {
    glm::ivec2 low{0};
    glm::ivec2 high{0};

    bool empty() const { return high.x <= low.x || high.y <= low.y; }
    std::int64_t area() const { return empty() ? 0 : static_cast<std::int64_t>(high.x - low.x) * (high.y - low.y); }
    void include(const PixelBox& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
};

/// All that a draw depends on besides its triangles and the contents of its texture.
struct DrawState {
    Program program = Program::Solid;
    bool blend = false;
    Depth depth = Depth::Ignore;
    Mat4 viewProjection{1};
    unsigned texture = 0;  ///< 0 for a program that reads none.
    Fog fog;
    Vec3 emission{0};

    bool operator==(const DrawState&) const = default;
};

/// Where a frame may look different from another.
struct Changes {
    bool everywhere = false;
    std::vector<PixelBox> areas;  ///< When not everywhere; none overlaps another.

    std::int64_t area() const;
};

class FrameCalls {
public:
    enum class Kind : std::uint8_t { ClearColor, ClearDepth, Draw };

    struct Call {
        Kind kind = Kind::Draw;
        Vec3 color{0};  ///< Of a colour clear.
        DrawState state;
        std::uint32_t buffer = 0;  ///< Of a draw: the vertex buffer in use.
        std::uint32_t first = 0;   ///< Of a draw: its indices.
        std::uint32_t count = 0;

        /// Whether the two do the same with the same triangles.
        bool alike(const Call& other) const;
    };

    /// Boxes of change beyond this many are joined, as each costs a pass over the whole frame's calls.
    static constexpr std::size_t kMostAreas = 4;

    /// Empties the list; its memory is kept for the next frame.
    void clear();

    void clearColor(Vec3 color);
    void clearDepth();
    void setVertices(std::span<const Vertex> vertices);
    void draw(const DrawState& state, std::span<const std::uint32_t> indices);

    std::span<const Call> calls() const { return calls_; }
    std::span<const Vertex> vertices(const Call& call) const;
    std::span<const std::uint32_t> indices(const Call& call) const;

    /// Those given last, whether drawn or not.
    std::span<const Vertex> lastVertices() const;

    /// Into `shown`, the indices of those of the draw's triangles that may show within `area` of a frame of `size`.
    void trianglesIn(const Call& call, const PixelBox& area, glm::ivec2 size, std::vector<std::uint32_t>& shown) const;

    /// Where a frame of these calls may look different from one of `before`'s, in a frame of `size` pixels. Both are
    /// taken with the same contents of every texture.
    Changes changesSince(const FrameCalls& before, glm::ivec2 size) const;

private:
    struct Buffer {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Where each triangle may show, in a frame of `boxedSize_`.
    void placeTriangles(glm::ivec2 size) const;

    std::vector<Call> calls_;
    std::vector<Buffer> buffers_;
    std::vector<Vertex> vertices_;  ///< Of all buffers, one after the other.
    std::vector<std::uint32_t> indices_;
    mutable std::vector<PixelBox> triangleBoxes_;  ///< Of each triangle, once asked for.
    mutable glm::ivec2 boxedSize_{0};              ///< Of the frame that they were placed in; 0 until then.
};

}  // namespace platform::gpu::detail
