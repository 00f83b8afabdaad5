#pragma once

#include <functional>
#include <limits>

#include "kelvane/core/spline/common.h"

namespace kelvane {

/// The closest-point searches along a spline's parameter, with their working values, which a spline keeps for one
/// search at a time. Distances are squared. Of equal distances the first sampled wins, so near a spline's start the
/// fast search drifts below 0 (to about -0.2 from a coarse step of 0.1), where the spline still gives its first point.
struct ClosestSearch {
    using Distance = std::function<float(float t)>;

    /// Samples 0, `precision`, 2 `precision`... while at most 1, adding in single precision. A step that no longer
    /// moves the parameter on ends the scan, so a precision of 0 samples 0 alone.
    float ClosestPoint(const Distance& distance, float precision);

    /// Samples from `current` - `lastPrecision` while below `current` + `lastPrecision`, in steps of `precision`.
    /// Gives 0 when the window is empty; a step that no longer moves the parameter on ends the scan.
    float CalculateClosest(const Distance& distance, float current, float lastPrecision, float precision);

    /// A coarse scan in steps of `coarseStep`, then 20 refining steps that halve the window each time.
    float ClosestPointFast(const Distance& distance, float coarseStep);

    float currentDistance = 0;
    float lastDistance = std::numeric_limits<float>::max();
    float closestFloat = 0;
    float f = 0;

private:
    void sample(const Distance& distance);
};

}  // namespace kelvane
