#include "platform/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A file where the folder should be would keep every save out; it is kept beside, as a damaged store is.
void setAsideFile(const fs::path& folder) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
        aside = fs::path(folder) += fmt::format(".damaged-{}", number);
    }
    fs::rename(folder, aside);
    logWarning("The data folder {} was a file, and is set aside as {}", folder.string(), aside.string());
}

/// The game's own folder, which it must be able to write in. Another user's is left as it is.
void openToOwner(const fs::path& folder) {
    struct stat status {};
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 || errno != EACCES) return;
    if (stat(folder.c_str(), &status) != 0 || status.st_uid != geteuid()) return;
    if (chmod(folder.c_str(), status.st_mode | S_IRWXU) == 0) {
        logWarning("The data folder {} did not let the game save, and now does", folder.string());
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
    try {
        const fs::file_status status = fs::symlink_status(folder);
        if (fs::exists(status) && !fs::is_directory(fs::status(folder))) setAsideFile(folder);
        fs::create_directories(folder);
        openToOwner(folder);
    } catch (const fs::filesystem_error& error) {
        logWarning("The data folder {} cannot be made ready: {}", folder.string(), error.what());
    }

    const fs::path file = folder / kFileName;
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        logWarning("The data folder {} cannot be locked: {}", folder.string(), std::generic_category().message(errno));
        return;
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int failure = errno;
    close(descriptor_);
    descriptor_ = -1;
    if (failure == EWOULDBLOCK) {
        throw FolderInUse(fmt::format("Corvella is already running with the data folder {}.", folder.string()));
    }
    logWarning("The data folder {} cannot be locked: {}", folder.string(), std::generic_category().message(failure));
}

DataFolderLock::~DataFolderLock() {
    // Closing the file ends the lock, as the end of the process would.
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace platform
