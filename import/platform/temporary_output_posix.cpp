// TemporaryOutput's system calls on Linux: mkostemp, fchmod and fsync, and a
// rename that never replaces unless told to, then a sync of the folder.

#include "import/platform/temporary_output.h"
#include "import/platform/temporary_output_system.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

extern "C" void RemoveUnfinishedAndDie(int signal) {
    if (gHaveUnfinished != 0) {
        unlink(gUnfinished);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

SystemFailure Failure(std::string what, int error = errno) {
    return {std::move(what), std::strerror(error), error == EEXIST};
}

// The mode that open() would give a new file: 0666 less the umask.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        // Some file systems cannot sync a folder (EINVAL); the rename is done
        // either way, and there is nothing left to undo.
        fsync(descriptor);
        close(descriptor);
    }
}

// Renames without ever replacing a file that is there; false with errno set
// otherwise. File systems without that kind of rename get a check first.
bool RenameUnlessTaken(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL) {
        return false;
    }
    struct stat status {};
    if (lstat(to.c_str(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

void RemoveTemporaryOutputOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the shell told us to ignore (a background job, nohup)
        // stays ignored.
        if (std::signal(signal, RemoveUnfinishedAndDie) == SIG_IGN) {
            std::signal(signal, SIG_IGN);
        }
    }
}

int MakeUniqueFile(const fs::path& folder, const fs::path& stem, fs::path& made,
                   std::string& reason) {
    std::string pattern = (folder / stem).native() + "XXXXXX";
    const int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    made = pattern;
    return descriptor;
}

std::optional<SystemFailure> PutOnDisk(int& descriptor) {
    if (fchmod(descriptor, NewFileMode()) != 0) {
        return Failure("cannot set the file's mode");
    }
    if (fsync(descriptor) != 0) {
        return Failure("cannot write to the disk");
    }
    return std::nullopt;
}

std::optional<SystemFailure> MoveIntoPlace(const fs::path& from, const fs::path& to,
                                           bool replace) {
    const bool moved = replace ? std::rename(from.c_str(), to.c_str()) == 0
                               : RenameUnlessTaken(from, to);
    if (!moved) {
        return Failure("cannot put the new file in place");
    }
    SyncFolder(to.has_parent_path() ? to.parent_path() : fs::path("."));
    return std::nullopt;
}

std::uint64_t WrittenSize(int descriptor, const fs::path&) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

void CloseDescriptor(int descriptor) {
    close(descriptor);
}

void RemoveFile(const fs::path& file) {
    unlink(file.c_str());
}
