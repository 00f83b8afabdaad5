#pragma once

#include "runner/common.h"

namespace runner {

/// One fixed step of a run to the right. It uses no more of the force than reaches the cap, or the speed would flutter
/// about it from step to step.
inline void driveForward(Body2D& body, float force, float maxSpeed) {
    if (std::abs(body.velocity.x) > maxSpeed) body.velocity.x = maxSpeed;
    body.addForce({std::min(force, (maxSpeed - body.velocity.x) * body.mass / kFixedStep), 0});
}

}  // namespace runner
