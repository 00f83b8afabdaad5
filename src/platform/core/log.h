#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace platform {

enum class LogLevel {
    Debug,    ///< Diagnostics; shown only while the environment variable CORVELLA_DEBUG is set.
    Warning,  ///< Something outside the game went wrong (bad stored data, a full disk) and play goes on.
    Error,    ///< A fault in the game's own code or content. It fails tests and the driver.
};

using LogListener = std::function<void(LogLevel, std::string_view)>;

/// Writes one line to standard error, or hands it to the listener.
void writeLog(LogLevel level, std::string_view message);

/// Sends every line to `listener` instead of standard error; an empty one undoes that.
void setLogListener(LogListener listener);

/// How many errors the process has logged.
int loggedErrorCount();

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform
