#pragma once

#include <set>
#include <string>
#include <string_view>

namespace platform {

/// Marks that play got somewhere a test wants to know it reached: a hero's state, an action. Nothing is kept unless
/// `keepReached` has been called, so that the game itself pays one test of a flag.
void reached(std::string_view what);

void keepReached();
const std::set<std::string, std::less<>>& allReached();

}  // namespace platform
