#pragma once

#include <vector>

namespace platform {

/// A value over time given by keys, as scenes tune speeds and rates: between two keys it follows the cubic that meets
/// both with their slopes, and before the first key and after the last it holds their values.
class KeyedCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;   ///< Value per unit of time, arriving at the key.
        float outSlope = 0;  ///< Leaving it.
    };

    KeyedCurve() = default;
    /// The keys are put in order of time.
    explicit KeyedCurve(std::vector<Key> keys);

    /// 0 without keys.
    float evaluate(float time) const;

    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace platform
