#pragma once

#include <cstdint>

namespace platform {

/// A stream of random numbers that is the same for a seed on every device. What only decorates, such as particles,
/// keeps a stream of its own, so that drawing a frame or not never changes how the game plays.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// From `from` up to but excluding `to`; equal bounds give that value.
    int nextInt(int from, int to);
    /// From `from` to `to`, both included.
    float nextFloat(float from, float to);

private:
    std::uint32_t nextBits();

    std::uint64_t state_;
};

/// Draws from the running game's stream, which starts from its options' seed, with the bounds of `Random`.
int randomInt(int from, int to);
float randomFloat(float from, float to);
void seedRandom(std::uint64_t seed);

}  // namespace platform
