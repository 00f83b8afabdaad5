#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Ease { Smooth, Linear, Step, In, Out, InBack, OutBack, OutBounce, OutElastic };

/// "smooth", "out-back" and so on.
std::optional<Ease> easeNamed(std::string_view name);

/// Shapes a fraction from 0 to 1. Some curves pass beyond their ends on the way.
float applyEase(Ease ease, float t);

}  // namespace platform
