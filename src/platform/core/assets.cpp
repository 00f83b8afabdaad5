/*
 * Resolves relative asset paths against an ordered, process-wide list of folders, then reads or
 * lists what is there. Lookups by path go through `locate`; `assetFile` turns a miss into an error
 * and records the path, and `readAsset` builds on that.
 */
#include "platform/core/assets.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/core/error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& assetFolders() {
    static std::vector<fs::path> folders{defaultAssetFolder()};
    return folders;
}

std::set<std::string> openedPaths;

// Judges the text of the path alone, so "a/../b" is refused too, although it would end up inside.
bool staysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

std::optional<fs::path> locate(std::string_view path) {
    if (!staysInside(path)) return std::nullopt;
    for (const fs::path& folder : assetFolders()) {
        std::error_code ignored;
        // With an error code instead of an exception, a missing folder just passes the search on
        // to the next one.
        if (fs::path file = folder / path; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

}  // namespace

fs::path defaultAssetFolder() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return fs::is_directory(folder / "assets", ignored) ? folder / "assets" : folder.parent_path() / "share/corvella";
}

void setAssetFolders(std::vector<fs::path> folders) {
    assetFolders() = std::move(folders);
}

bool assetExists(std::string_view path) {
    return locate(path).has_value();
}

fs::path assetFile(std::string_view path) {
    std::optional<fs::path> file = locate(path);
    if (!file) fail("there is no asset \"{}\"", path);
    // Recorded as asked for, not as found on disk; `assetExists` leaves no record.
    openedPaths.emplace(path);
    return std::move(*file);
}

const std::set<std::string>& assetsOpened() {
    return openedPaths;
}

std::string readAsset(std::string_view path) {
    // Opening at the end makes `tellg` give the size. After a failed open it gives -1, which
    // becomes 0, and the check of the stream below reports the failure.
    std::ifstream stream(assetFile(path), std::ios::binary | std::ios::ate);
    std::string bytes(std::max<std::streamoff>(stream.tellg(), 0), '\0');
    stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) fail("cannot read the asset \"{}\"", path);
    return bytes;
}

std::vector<std::string> listAssets(std::string_view folder) {
    if (!staysInside(folder)) return {};
    // The set both sorts the names and merges a name that several folders hold.
    std::set<std::string> names;
    for (const fs::path& root : assetFolders()) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file(ignored)) names.insert(entry.path().filename().string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace platform
