#pragma once

#include "runner/common.h"

/// The world x of the edges of an orthographic camera's view.
namespace runner {

inline float leftOfView(const Camera& camera = Camera::main()) {
    return camera.object().position().x - camera.halfExtents().x;
}

inline float rightOfView(const Camera& camera = Camera::main()) {
    return camera.object().position().x + camera.halfExtents().x;
}

}  // namespace runner
