/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "platform/storage/temporary_folder.h"

#include <cstdlib>

#include "platform/core/error.h"

namespace platform {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "corvella-XXXXXX";
    if (!mkdtemp(name.data())) fail("cannot make the folder {}", name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
