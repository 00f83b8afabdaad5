#include "platform/math/keyed_curve.h"

#include <algorithm>

namespace platform {

KeyedCurve::KeyedCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

float KeyedCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const Key& left = *(next - 1);
    const Key& right = *next;
    const float span = right.time - left.time;
    const float s = (time - left.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The cubic Hermite basis, with the slopes scaled from per unit of time to per segment.
    return (2 * s3 - 3 * s2 + 1) * left.value + (s3 - 2 * s2 + s) * span * left.outSlope +
           (-2 * s3 + 3 * s2) * right.value + (s3 - s2) * span * right.inSlope;
}

}  // namespace platform
