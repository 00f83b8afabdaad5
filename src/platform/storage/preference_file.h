#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// A fault of the file itself, which trying again does not mend, as opposed to a full disk or a failing device.
struct LastingFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file's contents are at fault, as opposed to the disk, the rights or another process.
struct DamagedFile : LastingFault {
    using LastingFault::LastingFault;
};

/// The file, or its folder, does not let the game write.
struct UnwritableFile : LastingFault {
    using LastingFault::LastingFault;
};

/// Preferences in an SQLite database. Every operation throws std::runtime_error when it fails.
class PreferenceFile {
public:
    /// Reads and checks every value, changing nothing in the file. Throws DamagedFile if any is in doubt.
    static PreferenceValues read(const std::filesystem::path& path);
    /// Puts a new database in the place of whatever is there, whole or not at all.
    static void create(const std::filesystem::path& path, const PreferenceValues& values);
    /// Moves a database and its journal to a name not yet taken, and returns that name.
    static std::filesystem::path setAside(const std::filesystem::path& path);

    /// Opens an existing database for writing.
    explicit PreferenceFile(const std::filesystem::path& path);

    /// Stores these keys' values in one synced transaction, deleting the keys that have none. Once the log of
    /// transactions outgrows a few pages, they are folded back into the database, so that the files stay small.
    void write(const std::set<std::string>& keys, const PreferenceValues& values);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace platform
