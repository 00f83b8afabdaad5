#pragma once

#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// The height along a course below which a hero has fallen out of it: a little more than a second of falling from the
/// road. It follows the course's lowest ground, taken at the stage's start in strips across x, the way the course
/// runs, so that a pit high on a climb kills as soon as one low on a descent. A stage with no ground has none.
class FallLine {
public:
    FallLine() = default;
    /// From the solid, active colliders on those layers.
    explicit FallLine(LayerMask ground);

    /// Below the lowest ground within reach of x along the course, or of the nearest ground beyond a wider gap.
    float at(float x) const;
    bool empty() const { return lowest_.empty(); }

private:
    float firstX_ = 0;
    std::vector<float> lowest_;  ///< Lowest bottom of ground in each strip; +infinity where there is none.
};

}  // namespace kelvane
