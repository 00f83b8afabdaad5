#pragma once

#include "level/neighbours.h"
#include "platform/platform.h"

/// The rolling hero: its motor, input and actions, its camera and what it meets on its courses.
namespace roller {

using namespace platform;
using namespace level;

/// `value` / `divisor`, or `value` unchanged for a divisor of zero, which a scene may leave unset.
template <class Value>
Value divideSafely(Value value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

/// Where a curve over speed is read: the squared share of the top speed.
inline float speedPoint(float speed, float maxSpeed) {
    const float share = divideSafely(speed, maxSpeed);
    return share * share;
}

}  // namespace roller
