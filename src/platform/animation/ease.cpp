#include "platform/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr std::string_view kNames[] = {"smooth",  "linear",   "step",       "in",         "out",
                                       "in-back", "out-back", "out-bounce", "out-elastic"};

/// Pulls back by a tenth of the way before it sets off.
float windUp(float t) {
    constexpr float kPull = 1.7f;
    return t * t * ((kPull + 1) * t - kPull);
}

/// A ball that falls, and then bounces to a quarter of its height each time.
float bounce(float t) {
    float time = t * 2.75f;  // In units of the first fall: the three bounces take 1, 0.5 and 0.25 of it.
    if (time < 1) return time * time;
    time -= 1;
    float halfSpan = 0.5f;
    for (; time > 2 * halfSpan && halfSpan > 0.125f; halfSpan /= 2) time -= 2 * halfSpan;
    return 1 - halfSpan * halfSpan + (time - halfSpan) * (time - halfSpan);
}

}  // namespace

std::optional<Ease> easeNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<Ease>(found - std::begin(kNames));
}

float applyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth:
            return t * t * (3 - 2 * t);
        case Ease::Linear:
            return t;
        case Ease::Step:
            return 0;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return t * (2 - t);
        case Ease::InBack:
            return windUp(t);
        case Ease::OutBack:
            return 1 - windUp(1 - t);
        case Ease::OutBounce:
            return bounce(t);
        case Ease::OutElastic:
            return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * std::numbers::pi_v<float>);
    }
    return t;
}

}  // namespace platform
