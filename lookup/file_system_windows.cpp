#include "lookup/file_system.h"

#include <windows.h>

#include <string>

namespace fs = std::filesystem;

namespace {

// Closes a handle on every way out.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// Other programs may go on reading, writing, renaming and deleting the file
// while it is open here, as they may on Linux.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens what lies at the path, following links; a folder too (backup semantics).
Handle OpenExisting(const fs::path& path, DWORD access) {
    return Handle(CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

bool IsRegular(HANDLE file, const BY_HANDLE_FILE_INFORMATION& information) {
    return GetFileType(file) == FILE_TYPE_DISK &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

constexpr std::uint64_t Join(DWORD high, DWORD low) {
    return static_cast<std::uint64_t>(high) << 32 | low;
}

}  // namespace

const char* const kLockFreeVfs = "win32-none";

FileStatus StatusOf(const fs::path& path) {
    const Handle file = OpenExisting(path, FILE_READ_ATTRIBUTES);
    if (!file.valid()) {
        const DWORD error = GetLastError();
        const bool nothing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {nothing ? FileStatus::Kind::Nothing : FileStatus::Kind::Unreachable};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.get(), &information)) {
        return {FileStatus::Kind::Unreachable};
    }
    // The time of the last write counts in 100-nanosecond steps.
    const std::uint64_t written =
        Join(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime);
    return {IsRegular(file.get(), information) ? FileStatus::Kind::Regular
                                               : FileStatus::Kind::Other,
            information.dwVolumeSerialNumber,
            Join(information.nFileIndexHigh, information.nFileIndexLow),
            Join(information.nFileSizeHigh, information.nFileSizeLow),
            static_cast<std::int64_t>(written / 10'000'000),
            static_cast<std::int64_t>(written % 10'000'000 * 100)};
}

bool CreateNewFile(const fs::path& path) {
    // CREATE_NEW fails where anything lies, a link too, which is not followed.
    const Handle created(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                     nullptr));
    return created.valid();
}

std::size_t ReadFileStart(const fs::path& path, std::span<unsigned char> bytes) {
    const Handle in = OpenExisting(path, GENERIC_READ);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!in.valid() || !GetFileInformationByHandle(in.get(), &information) ||
        !IsRegular(in.get(), information)) {
        return 0;
    }
    DWORD read = 0;
    if (!ReadFile(in.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
        return 0;
    }
    return read;
}

bool Exists(const fs::path& path) {
    return StatusOf(path).kind != FileStatus::Kind::Nothing;
}

bool MayWrite(const fs::path& path, bool read) {
    // Opening for writing asks what Windows itself asks before a write: the
    // access control list, read-only media. On a folder, the right to write is
    // the right to add files to it.
    // Windows refuses to write a file with the read-only attribute, an
    // administrator too; a folder's read-only attribute guards nothing.
    const Handle opened = OpenExisting(path, GENERIC_WRITE | (read ? GENERIC_READ : 0));
    BY_HANDLE_FILE_INFORMATION information{};
    return opened.valid() && GetFileInformationByHandle(opened.get(), &information) &&
           ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
            (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0);
}

fs::path ProgramFile() {
    // Long paths may exceed MAX_PATH; the buffer grows until the name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            return fs::path(name);
        }
        name.resize(name.size() * 2);
    }
}
