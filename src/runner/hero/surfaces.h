#pragma once

#include "runner/common.h"

/// What the runner stands on, and how it is probed.
namespace runner {

inline constexpr std::string_view kGroundTag = "Footer";
inline constexpr std::string_view kBounceWallTag = "ZidZaOdbijanje";  ///< "Wall for bouncing".
inline constexpr std::string_view kVineTag = "Lijana";

inline constexpr float kProbeOffset = 0.8f;  ///< From the hero's middle to its front and back probes.

inline LayerMask groundLayer() {
    return LayerMask::of({"Ground"});
}

inline LayerMask platformLayer() {
    return LayerMask::of({"Platform"});
}

inline LayerMask walkableLayers() {
    return LayerMask::of({"Ground", "Platform"});
}

/// A vertical line between two heights that are measured from `origin`.
inline std::optional<Hit2D> castDown(Vec2 origin, float top, float bottom, LayerMask layers) {
    return linecast(origin + Vec2(0, top), origin + Vec2(0, bottom), layers);
}

}  // namespace runner
