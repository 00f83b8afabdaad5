/*
 * Projects a box to find the screen area and depth range that it can cover.
 */
#include "platform/render/view.h"

namespace platform {

Footprint View::footprint(const Bounds& box, const Mat4& toWorld) const {
    const Mat4 toClip = viewProjection * toWorld;
    if (orthographic) {
        const Bounds clip = box.transformed(toClip);
        return {{clip.min, clip.max}, clip.min.z, clip.max.z};
    }
    Footprint result;
    int cornersBehind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the maximum on x, y and z: 5 takes it on x and z.
        const glm::bvec3 atMax(corner & 1, corner & 2, corner & 4);
        const glm::vec4 clip = toClip * glm::vec4(glm::mix(box.min, box.max, atMax), 1);
        // Dividing by such a w would mirror the point. With all eight corners here, the result
        // keeps its initial depths and is not in view.
        if (clip.w <= 0) {
            ++cornersBehind;
            continue;
        }
        result.area.include(Vec2(clip) / clip.w);
        result.nearest = std::min(result.nearest, clip.z / clip.w);
        result.farthest = std::max(result.farthest, clip.z / clip.w);
    }
    // A box that reaches behind the camera can appear anywhere.
    return cornersBehind == 0 || cornersBehind == 8 ? result : Footprint{kWholeScreen, -1, 1};
}

}  // namespace platform
