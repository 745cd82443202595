// TemporaryOutput's system calls on Windows: a file made exclusively under a
// random name, _commit, and MoveFileExW. A file cannot be renamed while it is
// open here, so the descriptor is closed first; Ctrl+C and the console's
// closing end the import as SIGINT does on Linux.

#include "import/platform/temporary_output.h"
#include "import/platform/temporary_output_system.h"

#include "common/utf8_path.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Runs on a thread of its own; returning FALSE lets Windows end the process.
// The file goes once SQLite has let go of it; while SQLite holds it open,
// Windows keeps it (see docs/windows.md).
BOOL WINAPI RemoveUnfinished(DWORD) {
    if (gHaveUnfinished != 0) {
        DeleteFileW(gUnfinished);
    }
    return FALSE;
}

// The system's own words for an error of GetLastError, in UTF-8, without the
// line end and full stop that end them.
std::string SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length > 0 ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' ||
                               reason.back() == L' ' || reason.back() == L'.')) {
        reason.pop_back();
    }
    if (reason.empty()) {
        return "error " + std::to_string(error);
    }
    return TextOf(fs::path(reason));
}

}  // namespace

void RemoveTemporaryOutputOnSignals() {
    SetConsoleCtrlHandler(RemoveUnfinished, TRUE);
}

// As mkostemp does: a random name, made only where nothing is.
int MakeUniqueFile(const fs::path& folder, const fs::path& stem, fs::path& made,
                   std::string& reason) {
    std::random_device random;
    std::uniform_int_distribution<unsigned> digits(0, 999999);
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = folder / (stem.native() + std::to_wstring(digits(random)));
        const int descriptor =
            _wopen(made.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                   _S_IREAD | _S_IWRITE);
        if (descriptor >= 0) {
            return descriptor;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    reason = std::strerror(errno);
    return -1;
}

// A new file takes its rights from the folder, as any file made there.
std::optional<SystemFailure> PutOnDisk(int& descriptor) {
    if (_commit(descriptor) != 0) {
        return SystemFailure{"cannot write to the disk", std::strerror(errno)};
    }
    _close(descriptor);
    descriptor = -1;
    return std::nullopt;
}

// MoveFileExW replaces a file only when told to; then it replaces it in one
// step on the same volume.
std::optional<SystemFailure> MoveIntoPlace(const fs::path& from, const fs::path& to,
                                           bool replace) {
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(from.c_str(), to.c_str(), flags)) {
        return std::nullopt;
    }
    const DWORD error = GetLastError();
    return SystemFailure{"cannot put the new file in place", SystemReason(error),
                         error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS};
}

std::uint64_t WrittenSize(int, const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<std::uint64_t>(size);
}

void CloseDescriptor(int descriptor) {
    _close(descriptor);
}

void RemoveFile(const fs::path& file) {
    DeleteFileW(file.c_str());
}
