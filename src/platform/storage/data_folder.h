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

/// Where a path text of the game leads in the data folder. A backslash in it separates folders as a slash does, and it
/// may start with the data folder's own path. Throws unless it leads to a place inside the data folder, the folder
/// itself aside: a `..`, another absolute start or a link that leads out is refused.
std::filesystem::path dataPath(std::string_view pathText);

/// The bytes of a file in the data folder, found by its path text; nothing if no file is there. Throws when the text
/// leads out of the folder, or when the file is longer than `maxBytes` or cannot be read.
std::optional<std::string> readDataPath(std::string_view pathText, std::size_t maxBytes);

/// Replaces a file in the data folder, found by its path text, as `replaceFile` does. A failure is logged, leaves the
/// old file and gives false. Throws when the text leads out of the folder.
bool writeDataPath(std::string_view pathText, std::string_view bytes);

/// Writes a file, and its folders, so that a kill or a power cut leaves the old bytes or the new. Throws on failure.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
