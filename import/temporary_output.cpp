#include "temporary_output.h"

#include "import_error.h"
#include "native_files.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The unfinished file's name, where a signal handler can reach it without
// allocating: a plain array, set while the file exists.
char gUnfinished[PATH_MAX];
volatile std::sig_atomic_t gHaveUnfinished = 0;

void Remember(const fs::path& file) {
    gHaveUnfinished = 0;
    const std::string& name = file.native();
    if (name.size() < sizeof gUnfinished) {
        std::memcpy(gUnfinished, name.c_str(), name.size() + 1);
        gHaveUnfinished = 1;
    }
}

void Forget() { gHaveUnfinished = 0; }

extern "C" void RemoveUnfinishedAndDie(int signal) {
    if (gHaveUnfinished != 0) {
        unlink(gUnfinished);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string Reason(int error) { return std::strerror(error); }

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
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
    std::string pattern = (folder / ("." + output_.filename().string() + ".import-XXXXXX")).native();
    descriptor_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        throw ImportError(TextOf(output_) + ": cannot create a file in " + TextOf(folder) + ": " +
                          Reason(errno));
    }
    temporary_ = pattern;
    Remember(temporary_);
}

TemporaryOutput::~TemporaryOutput() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
    if (!committed_) {
        unlink(temporary_.c_str());
        Forget();
    }
}

std::uint64_t TemporaryOutput::Size() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

void TemporaryOutput::Commit() {
    const auto fail = [this](const std::string& what, int error) {
        throw ImportError(TextOf(output_) + ": " + what + ": " + Reason(error));
    };
    if (fchmod(descriptor_, NewFileMode()) != 0) {
        fail("cannot set the file's mode", errno);
    }
    if (fsync(descriptor_) != 0) {
        fail("cannot write to the disk", errno);
    }
    if (replace_) {
        if (std::rename(temporary_.c_str(), output_.c_str()) != 0) {
            fail("cannot put the new file in place", errno);
        }
    } else if (!RenameUnlessTaken(temporary_, output_)) {
        // Another program made OUTPUT meanwhile: still not ours to replace.
        if (errno == EEXIST) {
            throw ImportError(TextOf(output_) + ": exists; add --force to replace it");
        }
        fail("cannot put the new file in place", errno);
    }
    committed_ = true;
    Forget();
    SyncFolder(FolderOf(output_));
}
