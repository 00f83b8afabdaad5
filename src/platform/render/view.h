#pragma once

#include <array>

#include "platform/math/math.h"
#include "platform/render/box2.h"
#include "platform/scene/layers.h"

namespace platform {

/// Where something appears to a camera, in clip space: x, y and depth all run from -1 to 1 within the view.
struct Footprint {
    Box2 area;
    float nearest = std::numeric_limits<float>::max();
    float farthest = std::numeric_limits<float>::lowest();

    bool inView() const { return area.overlaps(kWholeScreen) && nearest <= 1 && farthest >= -1; }
    void include(const Footprint& other) {
        area.include(other.area);
        nearest = std::min(nearest, other.nearest);
        farthest = std::max(farthest, other.farthest);
    }
};

/// What a camera sees in one frame.
struct View {
    Mat4 viewProjection{1};
    Vec3 position{0};
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    bool orthographic = true;
    float focalLength = 1;  ///< Pixels that a unit covers: everywhere if orthographic, otherwise at a distance of 1.
    LayerMask layers;
    /// For each layer, how far from the camera its renderers are drawn; 0 for as far as the camera sees.
    std::array<float, Layer::kCount> cullDistances{};

    float distanceTo(Vec3 point) const { return glm::dot(point - position, forward); }
    float pixelsPerUnit(Vec3 at) const {
        return orthographic ? focalLength : focalLength / std::max(distanceTo(at), 0.01f);
    }

    /// Of a box in the space that `toWorld` leads out of. It may be too large, but never too small.
    Footprint footprint(const Bounds& box, const Mat4& toWorld) const;
};

}  // namespace platform
