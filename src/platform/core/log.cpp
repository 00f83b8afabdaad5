/*
 * Counts errors and passes each line to the listener or to standard error. A listener also gets
 * debug lines, whatever the environment says.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

LogListener activeListener;
int errorCount = 0;

}  // namespace

void writeLog(LogLevel level, std::string_view message) {
    static const bool showDebug = std::getenv("CORVELLA_DEBUG") != nullptr;
    // Indexed by the level's value, so the order must follow `LogLevel`.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};

    // Counted first, so a listener that asks already sees this error included.
    if (level == LogLevel::Error) ++errorCount;
    if (activeListener) {
        activeListener(level, message);
    } else if (level != LogLevel::Debug || showDebug) {
        std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], message).c_str(), stderr);
    }
}

void setLogListener(LogListener listener) {
    activeListener = std::move(listener);
}

int loggedErrorCount() {
    return errorCount;
}

}  // namespace platform
