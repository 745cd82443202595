// TemporaryOutput on Windows: the same file, made and put in place with
// Windows' own calls. A file cannot be renamed while it is open here, so the
// descriptor is closed first; Ctrl+C and the console's closing end the import
// as SIGINT does on Linux.

#include "temporary_output.h"

#include "import_error.h"
#include "native_files.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The unfinished file's name, where the console's handler can reach it.
wchar_t gUnfinished[32768];
volatile LONG gHaveUnfinished = 0;

void Remember(const fs::path& file) {
    gHaveUnfinished = 0;
    const std::wstring& name = file.native();
    if (name.size() < std::size(gUnfinished)) {
        std::memcpy(gUnfinished, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
        gHaveUnfinished = 1;
    }
}

void Forget() { gHaveUnfinished = 0; }

// Runs on a thread of its own; returning FALSE lets Windows end the process.
// The file goes once SQLite has let go of it; while SQLite holds it open,
// Windows keeps it (see docs/windows.md).
BOOL WINAPI RemoveUnfinished(DWORD) {
    if (gHaveUnfinished != 0) {
        DeleteFileW(gUnfinished);
    }
    return FALSE;
}

std::string Reason(int error) { return std::strerror(error); }

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// A new file of a random name in the folder, made exclusively, as mkostemp does.
int MakeTemporary(fs::path& name, const fs::path& folder, const std::wstring& stem) {
    std::random_device random;
    std::uniform_int_distribution<unsigned> digits(0, 999999);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder / (stem + std::to_wstring(digits(random)));
        const int fd = _wopen(name.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                              _S_IREAD | _S_IWRITE);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// MoveFileExW replaces a file only when told to; then it replaces it in one
// step on the same volume.
int MoveInPlace(const fs::path& from, const fs::path& to, bool replace) {
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(from.c_str(), to.c_str(), flags)) {
        return 0;
    }
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? EEXIST : EACCES;
}

}  // namespace

void RemoveTemporaryOutputOnSignals() {
    SetConsoleCtrlHandler(RemoveUnfinished, TRUE);
}

TemporaryOutput::TemporaryOutput(const fs::path& output, bool replace)
    : output_(output), replace_(replace) {
    std::error_code error;
    const auto status = fs::symlink_status(output_, error);
    if (fs::is_directory(status)) {
        throw ImportError(TextOf(output_) + ": is a folder; name the file to write");
    }
    if (fs::exists(status) && !replace_) {
        throw ImportError(TextOf(output_) + ": exists; add --force to replace it");
    }
    const fs::path folder = FolderOf(output_);
    descriptor_ = MakeTemporary(temporary_, folder,
                                L"." + output_.filename().native() + L".import-");
    if (descriptor_ < 0) {
        throw ImportError(TextOf(output_) + ": cannot create a file in " + TextOf(folder) + ": " +
                          Reason(errno));
    }
    Remember(temporary_);
}

TemporaryOutput::~TemporaryOutput() {
    if (descriptor_ >= 0) {
        _close(descriptor_);
    }
    if (!committed_) {
        DeleteFileW(temporary_.c_str());
        Forget();
    }
}

std::uint64_t TemporaryOutput::Size() const {
    std::error_code error;
    const auto size = fs::file_size(committed_ ? output_ : temporary_, error);
    return error ? 0 : static_cast<std::uint64_t>(size);
}

void TemporaryOutput::Commit() {
    const auto fail = [this](const std::string& what, int error) {
        throw ImportError(TextOf(output_) + ": " + what + ": " + Reason(error));
    };
    if (_commit(descriptor_) != 0) {
        fail("cannot write to the disk", errno);
    }
    _close(descriptor_);
    descriptor_ = -1;
    // A new file takes its rights from the folder, as any file made there.
    const int moved = MoveInPlace(temporary_, output_, replace_);
    if (moved == EEXIST && !replace_) {
        // Another program made OUTPUT meanwhile: still not ours to replace.
        throw ImportError(TextOf(output_) + ": exists; add --force to replace it");
    }
    if (moved != 0) {
        fail("cannot put the new file in place", moved);
    }
    committed_ = true;
    Forget();
}
