#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where this user's saved data belongs: $XDG_DATA_HOME/corvella.
std::filesystem::path defaultDataFolder();

/// Where the running game keeps its saved data.
const std::filesystem::path& dataFolder();

/// The bytes of a file in the data folder, or nothing if it cannot be read. Throws unless the name is a plain one.
std::optional<std::string> readDataFile(std::string_view name);

/// Replaces a file in the data folder. A failure is logged, leaves the old file and gives false.
/// Throws unless the name is a plain one.
bool writeDataFile(std::string_view name, std::string_view bytes);

/// Writes a file, and its folders, so that a kill or a power cut leaves the old bytes or the new. Throws on failure.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
