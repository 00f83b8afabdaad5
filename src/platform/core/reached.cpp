/*
 * Collects distinct marks in a process-wide set once keeping is switched on; nothing here switches
 * it off or empties the set.
 */
#include "platform/core/reached.h"

namespace platform {
namespace {

bool keeping = false;

std::set<std::string, std::less<>>& kept() {
    static std::set<std::string, std::less<>> all;
    return all;
}

}  // namespace

void reached(std::string_view what) {
    if (keeping && !kept().contains(what)) kept().emplace(what);
}

void keepReached() {
    keeping = true;
}

const std::set<std::string, std::less<>>& allReached() {
    return kept();
}

}  // namespace platform
