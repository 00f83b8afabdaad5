#pragma once

#include "level/common.h"

/// Reading preferences that may hold anything. A bad value is never lost: it is logged, and copied to a key of its own.
namespace level {

/// Copies the key's value to KEY + "Unreadable", followed by a number when that already holds another.
void setAside(std::string_view key);

/// `fallback` when the key is absent. Anything but a number from `least` to `most` is set aside and replaced by it.
int storedInt(std::string_view key, int least, int most, int fallback);

/// Nothing when the key is absent. A value of another type is set aside and removed.
std::optional<std::string> storedText(std::string_view key);

}  // namespace level
