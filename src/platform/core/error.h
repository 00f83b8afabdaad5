#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace platform {

/// A fault in content or in a behaviour. Thrown inside a callback, it abandons that one callback and is logged.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws an `Error` with the formatted message.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform
