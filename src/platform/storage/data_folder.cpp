#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/game.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Replaces the file, or logs why it could not.
bool tryToReplace(const fs::path& path, std::string_view bytes) {
    try {
        replaceFile(path, bytes);
        return true;
    } catch (const std::system_error& error) {
        logWarning("{} cannot be written: {}", path.string(), error.what());
        return false;
    }
}

/// An open file or folder whose failures throw.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(check(open(path.c_str(), flags | O_CLOEXEC, 0600))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number_); }

    void writeAll(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(check(write(number_, bytes.data(), bytes.size())));
    }

    void sync() const { check(fsync(number_)); }

private:
    template <class Result>
    static Result check(Result result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
        return result;
    }

    int number_;
};

fs::path dataFile(std::string_view name) {
    if (name.empty() || name.starts_with('.') || name.find('/') != std::string_view::npos) {
        fail("\"{}\" is not the name of a file in the data folder", name);
    }
    return dataFolder() / name;
}

/// Whether the path, with its links followed as far as they exist, lies inside the folder.
bool liesInside(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    const fs::path realFolder = fs::weakly_canonical(folder, error);
    if (error) return false;
    const fs::path relative = real.lexically_relative(realFolder);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

/// The path text, with slashes, less the data folder's own path at its start, whether the folder was given relative
/// or absolute: a relative folder would otherwise be joined to itself. The folder's path alone leaves nothing.
std::string withoutDataFolder(const std::string& text) {
    for (const fs::path& folder : {dataFolder(), fs::absolute(dataFolder())}) {
        std::string start = folder.lexically_normal().string();
        while (start.size() > 1 && start.ends_with('/')) start.pop_back();
        if (start == "/" || !text.starts_with(start)) continue;
        const std::size_t rest = text.find_first_not_of('/', start.size());
        if (rest == std::string::npos) return {};
        if (rest > start.size()) return text.substr(rest);
    }
    return text;
}

}  // namespace

fs::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "corvella";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/corvella";
}

const fs::path& dataFolder() {
    const fs::path& folder = game().options().dataFolder;
    if (folder.empty()) fail("the game was started without a data folder");
    return folder;
}

std::optional<std::string> readDataFile(std::string_view name) {
    const fs::path path = dataFile(name);
    std::error_code ignored;
    std::ifstream stream(path, std::ios::binary);
    if (!stream || !fs::is_regular_file(path, ignored)) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

bool writeDataFile(std::string_view name, std::string_view bytes) {
    return tryToReplace(dataFile(name), bytes);
}

fs::path dataPath(std::string_view pathText) {
    const std::string text = withoutDataFolder(replaceAll(pathText, "\\", "/"));
    const fs::path path(text);
    for (const fs::path& part : path) {
        if (part == "..") fail("\"{}\" leads out of the data folder", pathText);
    }
    // The system would end the path at a zero byte, wherever it is.
    if (contains(text, std::string_view("\0", 1))) fail("\"{}\" holds a zero byte", pathText);
    const fs::path place = path.is_absolute() ? path : dataFolder() / path;
    if (text.empty() || text.ends_with('/') || !liesInside(place, dataFolder())) {
        fail("\"{}\" names no file in the data folder", pathText);
    }
    return place;
}

std::optional<std::string> readDataPath(std::string_view pathText, std::size_t maxBytes) {
    const fs::path path = dataPath(pathText);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) fail("{} cannot be read: {}", path.string(), error.message());
    if (size > maxBytes) fail("{} is longer than {} bytes", path.string(), maxBytes);
    std::ifstream stream(path, std::ios::binary);
    if (!stream) fail("{} cannot be opened", path.string());
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (stream.bad() || static_cast<std::uintmax_t>(stream.gcount()) != size) fail("{} cannot be read", path.string());
    bytes.resize(size);
    return bytes;
}

bool writeDataPath(std::string_view pathText, std::string_view bytes) {
    return tryToReplace(dataPath(pathText), bytes);
}

void replaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path draft = fs::path(path) += ".new";
    fs::create_directories(folder);
    {
        // A link in the draft's place would have the bytes written wherever it leads.
        const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        try {
            file.writeAll(bytes);
            file.sync();
        } catch (const std::system_error&) {
            // A draft cut short by a full disk would only take the room that the next try needs.
            std::error_code ignored;
            fs::remove(draft, ignored);
            throw;
        }
    }
    fs::rename(draft, path);
    Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace platform
