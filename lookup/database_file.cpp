#include "lookup/database_file.h"

#include "lookup/file_system.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Header fields, as the file format places them.
constexpr std::size_t kHeaderBytes = 100;
constexpr unsigned char kMagic[] = "SQLite format 3";  // with its NUL, the first 16 bytes
constexpr std::size_t kPageSizeOffset = 16;
constexpr std::size_t kReadVersionOffset = 19;
constexpr unsigned char kWalVersion = 2;

FilesState::Entry EntryOf(const fs::path& file) {
    const FileStatus status = StatusOf(file);
    if (status.kind == FileStatus::Kind::Nothing || status.kind == FileStatus::Kind::Unreachable) {
        return {};
    }
    return {true, status.device, status.identity, status.size, status.changedSeconds,
            status.changedNanoseconds};
}

}  // namespace

bool MakeReadyToOpen(const fs::path& file) {
    // Links are followed: a link to a regular file passes, as the file itself.
    const FileStatus status = StatusOf(file);
    if (status.kind != FileStatus::Kind::Nothing) {
        return status.kind == FileStatus::Kind::Regular;
    }
    // Nothing there, or a link that leads nowhere: only a new file at this
    // very name, never the target of a link.
    return CreateNewFile(file);
}

std::optional<DatabaseHeader> ReadHeader(const fs::path& file) {
    // SQLite reads the first page whole and takes what lies past the end of
    // the file as zeros.
    std::array<unsigned char, kHeaderBytes> header{};
    if (ReadFileStart(file, header) == 0) {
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
    const FileStatus log = StatusOf(Companion(file, "-wal"));
    return log.kind == FileStatus::Kind::Other ||
           (log.kind == FileStatus::Kind::Regular && log.size > 0);
}

FilesState StateOfFiles(const fs::path& given) {
    const fs::path file = ResolvedPath(given);
    return {EntryOf(file), EntryOf(Companion(file, "-wal")),
            EntryOf(Companion(file, "-shm")).exists};
}
