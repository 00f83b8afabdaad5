// Preloaded into the game, this sends it SIGKILL just before its Nth call that changes a file in its data folder. A
// save is over in a fraction of a millisecond, so a kill from outside would hardly ever fall within one.
//
// KILL_FOLDER names the folder and KILL_AT gives N. Each counted call is written to standard error.

#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void countCall(const std::string& path) {
    static const char* const folder = std::getenv("KILL_FOLDER");
    static int callsLeft = std::atoi(std::getenv("KILL_AT"));
    if (!path.starts_with(folder)) return;
    std::fputs("disk call\n", stderr);
    if (--callsLeft == 0) std::raise(SIGKILL);
}

void countCall(int file) {
    std::error_code ignored;
    countCall(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), ignored).string());
}

template <class Result = int, class File, class... Rest>
Result countAndCall(const char* function, File file, Rest... rest) {
    countCall(file);
    return reinterpret_cast<Result (*)(File, Rest...)>(dlsym(RTLD_NEXT, function))(file, rest...);
}

}  // namespace

extern "C" {

ssize_t write(int file, const void* bytes, size_t count) {
    return countAndCall<ssize_t>("write", file, bytes, count);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    return countAndCall<ssize_t>("pwrite64", file, bytes, count, offset);
}

int ftruncate64(int file, off64_t size) noexcept {
    return countAndCall("ftruncate64", file, size);
}

int fsync(int file) {
    return countAndCall("fsync", file);
}

int fdatasync(int file) {
    return countAndCall("fdatasync", file);
}

int rename(const char* from, const char* to) noexcept {
    return countAndCall("rename", from, to);
}

int unlink(const char* path) noexcept {
    return countAndCall("unlink", path);
}
}
