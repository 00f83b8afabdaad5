/*
 * Scales the output of a 64-bit generator to ints and floats, and keeps one stream per game as a
 * service behind the free functions, so each draw shifts the results of the later ones.
 */
#include "platform/device/random.h"

#include <cmath>
#include <random>

#include "platform/game.h"

namespace platform {
namespace {

struct GameRandom : Service {
    Random stream{game().options().seed.value_or(std::random_device()())};
};

Random& gameStream() {
    return service<GameRandom>().stream;
}

}  // namespace

// SplitMix64. The standard library's distributions are left alone because they differ between implementations.
std::uint32_t Random::nextBits() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::nextInt(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    // The high half of the product maps the bits onto the span: for bounds 3 and 7, bits of
    // 0x80000000 give offset 2 and so 5. The offset stays below the span, and reversed bounds
    // count downwards.
    const auto offset = static_cast<std::int64_t>(nextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

float Random::nextFloat(float from, float to) {
    constexpr float kLargest24Bits = 0xffffff;
    // A float holds 24 bits exactly, and dividing by the largest such value lets the factor reach
    // 1.
    return std::lerp(from, to, static_cast<float>(nextBits() >> 8) / kLargest24Bits);
}

int randomInt(int from, int to) {
    return gameStream().nextInt(from, to);
}

float randomFloat(float from, float to) {
    return gameStream().nextFloat(from, to);
}

void seedRandom(std::uint64_t seed) {
    gameStream() = Random(seed);
}

}  // namespace platform
