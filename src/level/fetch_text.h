#pragma once

#include "level/common.h"

namespace level {

/// Hears how a fetch ended: with the text, or with an error that is not empty.
using FetchListener = std::function<void(const std::string& text, const std::string& error)>;

/// Reads an asset at once, or, when `path` holds "://", waits for it to come from the web.
Routine fetchText(std::string path, FetchListener listener);

}  // namespace level
