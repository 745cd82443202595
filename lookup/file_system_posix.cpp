#include "lookup/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The permissions SQLite gives the files it creates, less the umask.
constexpr mode_t kNewFileMode = 0644;

}  // namespace

const char* const kLockFreeVfs = "unix-none";

FileStatus StatusOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return {errno == ENOENT ? FileStatus::Kind::Nothing : FileStatus::Kind::Unreachable};
    }
    return {S_ISREG(status.st_mode) ? FileStatus::Kind::Regular : FileStatus::Kind::Other,
            status.st_dev,
            status.st_ino,
            static_cast<std::uintmax_t>(status.st_size),
            status.st_mtim.tv_sec,
            status.st_mtim.tv_nsec};
}

bool CreateNewFile(const fs::path& path) {
    // O_EXCL and O_NOFOLLOW make only a new file at this very name.
    const Descriptor created(
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
    return created.get() >= 0;
}

std::size_t ReadFileStart(const fs::path& path, std::span<unsigned char> bytes) {
    const Descriptor in(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (in.get() < 0 || fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return 0;
    }
    const ssize_t read = pread(in.get(), bytes.data(), bytes.size(), 0);
    return read > 0 ? static_cast<std::size_t>(read) : 0;
}

bool Exists(const fs::path& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool MayWrite(const fs::path& path, bool read) {
    return access(path.c_str(), read ? R_OK | W_OK : W_OK) == 0;
}

fs::path ProgramFile() {
    // The kernel's link to the running executable, already free of symbolic links.
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable;
}
