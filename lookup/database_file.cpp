#include "database_file.h"

#include <algorithm>
#include <array>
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

// Header fields, as the file format places them.
constexpr std::size_t kHeaderBytes = 100;
constexpr unsigned char kMagic[] = "SQLite format 3";  // with its NUL, the first 16 bytes
constexpr std::size_t kPageSizeOffset = 16;
constexpr std::size_t kReadVersionOffset = 19;
constexpr unsigned char kWalVersion = 2;

FilesState::Entry EntryOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        return {};
    }
    return {true,
            status.st_dev,
            status.st_ino,
            static_cast<std::uintmax_t>(status.st_size),
            status.st_mtim.tv_sec,
            status.st_mtim.tv_nsec};
}

}  // namespace

bool MakeReadyToOpen(const fs::path& file) {
    struct stat status {};
    // stat follows links: a link to a regular file passes, as the file itself.
    if (stat(file.c_str(), &status) == 0) {
        return S_ISREG(status.st_mode);
    }
    if (errno != ENOENT) {
        return false;
    }
    // Nothing there, or a link that leads nowhere: O_EXCL and O_NOFOLLOW make
    // only a new file at this very name, never the target of a link.
    const Descriptor created(
        open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
    return created.get() >= 0;
}

std::optional<DatabaseHeader> ReadHeader(const fs::path& file) {
    // Non-blocking, in case something other than a regular file has taken the
    // name since it was looked at.
    const Descriptor in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (in.get() < 0 || fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // SQLite reads the first page whole and takes what lies past the end of
    // the file as zeros.
    std::array<unsigned char, kHeaderBytes> header{};
    if (pread(in.get(), header.data(), header.size(), 0) <= 0) {
        return std::nullopt;
    }
    // SQLite's own test (btree.c, lockBtree): the magic text, then the read
    // version alone; the write version only decides whether it may write.
    const bool wal = std::equal(std::begin(kMagic), std::end(kMagic), header.begin()) &&
                     header[kReadVersionOffset] == kWalVersion;
    // Stored big-endian; the value 1 stands for 65536.
    const std::uint32_t pageSize = header[kPageSizeOffset] << 8 | header[kPageSizeOffset + 1];
    return DatabaseHeader{wal, pageSize == 1 ? 65536 : pageSize};
}

fs::path ResolvedPath(const fs::path& file) {
    std::error_code nowhere;
    const fs::path resolved = fs::canonical(file, nowhere);
    return nowhere ? file : resolved;
}

fs::path Companion(const fs::path& file, const char* suffix) {
    return fs::path(file) += suffix;
}

bool HoldsBytes(const fs::path& file) {
    return EntryOf(file).size > 0;
}

bool LogPresent(const fs::path& file) {
    // As SQLite's unix VFS answers whether the log exists (os_unix.c, unixAccess).
    struct stat status {};
    return stat(Companion(file, "-wal").c_str(), &status) == 0 &&
           (!S_ISREG(status.st_mode) || status.st_size > 0);
}

FilesState StateOfFiles(const fs::path& given) {
    const fs::path file = ResolvedPath(given);
    struct stat status {};
    return {EntryOf(file), EntryOf(Companion(file, "-wal")),
            stat(Companion(file, "-shm").c_str(), &status) == 0};
}
