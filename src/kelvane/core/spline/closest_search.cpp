/*
 * Finds the parameter of the smallest distance by sampling alone, so the distance function needs
 * no derivative. Each scan resets the working values first and leaves its own behind. The fast
 * search chains one coarse scan and a run of ever finer ones, each centred on the result of the
 * scan before.
 */
#include "kelvane/core/spline/closest_search.h"

namespace kelvane {
namespace {

// Twenty halvings bring a window of 0.1 down to about 1e-7, close to the spacing of floats just
// below 1.
constexpr int kRefiningSteps = 20;

}  // namespace

void ClosestSearch::sample(const Distance& distance) {
    currentDistance = distance(f);
    if (currentDistance < lastDistance) {
        lastDistance = currentDistance;
        closestFloat = f;
    }
}

float ClosestSearch::ClosestPoint(const Distance& distance, float precision) {
    lastDistance = std::numeric_limits<float>::max();
    closestFloat = 0;
    f = 0;
    // A step that no longer moves the parameter would sample the same place for ever.
    for (float next = 0; f <= 1; f = next) {
        sample(distance);
        next = f + precision;
        if (!(next > f)) break;
    }
    return closestFloat;
}

float ClosestSearch::CalculateClosest(const Distance& distance, float current, float lastPrecision, float precision) {
    lastDistance = std::numeric_limits<float>::max();
    closestFloat = 0;
    for (f = current - lastPrecision; f < current + lastPrecision;) {
        sample(distance);
        const float next = f + precision;
        if (!(next > f)) break;
        f = next;
    }
    return closestFloat;
}

float ClosestSearch::ClosestPointFast(const Distance& distance, float coarseStep) {
    float t = ClosestPoint(distance, coarseStep);
    float window = coarseStep;
    for (int step = 0; step < kRefiningSteps; ++step) {
        // A window of 0.1 around 0.3 samples about 0.2, 0.25, 0.3 and 0.35; the next one reaches
        // 0.05 either side of the best of these.
        t = CalculateClosest(distance, t, window, window / 2);
        window /= 2;
    }
    return t;
}

}  // namespace kelvane
