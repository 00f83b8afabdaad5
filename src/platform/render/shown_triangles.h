#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/view.h"

namespace platform {

/// Keeps, of a mesh's triangles, those that may colour a pixel of the frame. One that turns its back to the view
/// (which the device culls), lies wholly beyond one side of the view, or falls between the pixels' centres, as small
/// far ones do, colours none. Left out before they reach the device, such triangles cost neither the shading of their
/// vertices nor their setting up, which is most of what the software rasteriser spends on a mesh on this thread. A
/// triangle seen edge-on, or whose box comes within rounding of a pixel's centre, is kept.
class ShownTriangles {
public:
    /// Works out where these vertices land in a frame of `frameSize` pixels that the view draws over, for `keep`.
    void place(std::span<const gpu::Vertex> vertices, const View& view, glm::ivec2 frameSize);

    /// Appends to `into` those of the triangles in `from` that may colour a pixel, anticlockwise when they face the
    /// eye. An index of `from` plus `placed` is that of a placed vertex, and plus `first` that of the device's vertex.
    /// Reversed, the triangles come in the opposite order, and each of them the other way round.
    void keep(std::span<const std::uint32_t> from, std::uint32_t placed, std::uint32_t first, bool reversed,
              std::vector<std::uint32_t>& into) const;

private:
    struct Corner {
        Corner() {}  // Left unset when the list grows, as `place` sets each one.
        Corner(Vec2 at, std::uint32_t beyond) : pixel(at), sides(beyond) {}

        Vec2 pixel;           ///< In the frame, from its bottom left; meaningful only in front of the eye.
        std::uint32_t sides;  ///< Of the view that it lies beyond, and whether it lies behind the eye.
    };

    bool shown(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;
    Vec3 towardsEye(Vec3 point) const { return orthographic_ ? -forward_ : eye_ - point; }

    std::span<const gpu::Vertex> vertices_;
    Vec3 eye_{0};
    Vec3 forward_{0};
    bool orthographic_ = false;
    float frontSide_ = 1;  ///< The sign that the facing of a front has, by the normal that the corners' order gives.
    std::vector<Corner> corners_;  ///< Kept from one mesh to the next.
};

}  // namespace platform
