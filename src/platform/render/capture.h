#pragma once

#include <filesystem>

#include "platform/storage/page_codec.h"

namespace platform {

/// Draws the game as it stands, without advancing it, and returns the picture.
Pixels captureFrame();

/// Writes `captureFrame` as a PNG file. Throws when the file cannot be written.
void saveScreenshot(const std::filesystem::path& file);

}  // namespace platform
