#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The value of arithmetic such as "width / 2 - sin(30)". `lookUp` gives the value of a name. Throws when the text is
/// malformed or the result is not a finite number.
double evaluateExpression(std::string_view text, const std::function<double(std::string_view)>& lookUp);

}  // namespace platform
