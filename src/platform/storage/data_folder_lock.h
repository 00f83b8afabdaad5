#pragma once

#include <filesystem>
#include <stdexcept>

namespace platform {

/// Another copy of the game holds the data folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps every other copy of the game off a data folder while it lives, so that no two runs overwrite each other's
/// saves. Take it before the game starts, and keep it for the whole run.
///
/// It first makes the folder ready to save in: a file in its place is set aside, and a folder that its owner may not
/// write in is opened to them. Where the folder cannot be locked at all, as on a disk that only reads, the game plays
/// on and its saves say what fails.
class DataFolderLock {
public:
    /// Throws FolderInUse, naming the folder, while another copy of the game holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// The file in the folder that the lock is held on.
    static constexpr const char* kFileName = "running.lock";

private:
    int descriptor_ = -1;
};

}  // namespace platform
