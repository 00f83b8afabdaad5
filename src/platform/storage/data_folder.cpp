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
#include "platform/game.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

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
    const fs::path path = dataFile(name);
    try {
        replaceFile(path, bytes);
        return true;
    } catch (const std::system_error& error) {
        logWarning("{} cannot be written: {}", path.string(), error.what());
        return false;
    }
}

void replaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path draft = fs::path(path) += ".new";
    fs::create_directories(folder);
    {
        const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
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
