#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Read-only access to the game's content. A path such as "sounds/jump.ogg" is relative to the assets folder and
/// cannot leave it.
namespace platform {

/// The folder beside the executable, or the installed one.
std::filesystem::path defaultAssetFolder();

/// The folders to search, first match first. Tests put their own content in front of the game's.
void setAssetFolders(std::vector<std::filesystem::path> folders);

bool assetExists(std::string_view path);

/// Where the asset is on disk, for libraries that open files themselves. Throws when there is no such asset.
std::filesystem::path assetFile(std::string_view path);

/// The asset's bytes. Throws when there is no such asset.
std::string readAsset(std::string_view path);

/// The paths of all assets that the process has opened.
const std::set<std::string>& assetsOpened();

/// The sorted names of the files directly in `folder`.
std::vector<std::string> listAssets(std::string_view folder);

}  // namespace platform
