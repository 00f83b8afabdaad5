#pragma once

#include <ostream>
#include <string_view>

namespace driver {

/// Plays a script (docs/driver.md) on the running game. At the first command that fails, or during which the game logs
/// an error, it throws an error that gives `name` and the line.
void runScript(std::string_view script, std::string_view name, std::ostream& output);

}  // namespace driver
