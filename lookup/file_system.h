#pragma once

// The questions the lookup asks the file system that Linux and Windows answer
// through calls of their own (file_system_posix.cpp, file_system_windows.cpp):
// what lies at a path, making a new file, reading a file's first bytes, whether
// the user may write, and where the program itself lies. Paths are followed
// through links, as SQLite follows them, except where a file is made.

#include <cstdint>
#include <filesystem>
#include <span>

struct FileStatus {
    enum class Kind {
        Nothing,      // nothing lies there, or a link that leads nowhere
        Unreachable,  // something may, but it cannot be looked at
        Regular,
        Other,        // a folder, FIFO, device
    };
    Kind kind = Kind::Nothing;
    // Identity, size and time of the last change: when any of them changes,
    // the file was written or replaced.
    std::uintmax_t device = 0, identity = 0, size = 0;
    std::int64_t changedSeconds = 0, changedNanoseconds = 0;
};
FileStatus StatusOf(const std::filesystem::path& path);

// Makes an empty file at this very name: never the target of a link, never
// over anything that lies there, never where the user may not write.
bool CreateNewFile(const std::filesystem::path& path);

// Reads up to `bytes.size()` bytes from the start of a regular file without
// ever blocking on something else that has taken its name; 0 when nothing was
// read.
std::size_t ReadFileStart(const std::filesystem::path& path, std::span<unsigned char> bytes);

// Whether anything lies at the path (a dangling link counts as nothing).
bool Exists(const std::filesystem::path& path);

// Whether the user may write the file or folder (in a folder: make files), as
// the system judges it; with `read` too, whether they may read it as well.
bool MayWrite(const std::filesystem::path& path, bool read = false);

// The running program's own file; empty when it cannot be told.
std::filesystem::path ProgramFile();

// SQLite's VFS that takes no locks, which a read-only file could not hold.
extern const char* const kLockFreeVfs;
