#include "import/platform/temporary_output.h"

#include "common/utf8_path.h"
#include "import/common/import_error.h"
#include "import/platform/temporary_output_system.h"

#include <cstring>

namespace fs = std::filesystem;

fs::path::value_type gUnfinished[kLongestUnfinishedName];
volatile std::sig_atomic_t gHaveUnfinished = 0;

namespace {

void RememberUnfinished(const fs::path& file) {
    gHaveUnfinished = 0;
    const fs::path::string_type& name = file.native();
    if (name.size() < kLongestUnfinishedName) {
        std::memcpy(gUnfinished, name.c_str(), (name.size() + 1) * sizeof(fs::path::value_type));
        gHaveUnfinished = 1;
    }
}

void ForgetUnfinished() { gHaveUnfinished = 0; }

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

ImportError Exists(const fs::path& output) {
    return ImportError(TextOf(output) + ": exists; add --force to replace it");
}

}  // namespace

TemporaryOutput::TemporaryOutput(const fs::path& output, bool replace)
    : output_(output), replace_(replace) {
    std::error_code error;
    const auto status = fs::symlink_status(output_, error);
    if (fs::is_directory(status)) {
        throw ImportError(TextOf(output_) + ": is a folder; name the file to write");
    }
    if (fs::exists(status) && !replace_) {
        throw Exists(output_);
    }
    const fs::path folder = FolderOf(output_);
    std::string reason;
    descriptor_ = MakeUniqueFile(folder, PathOf("." + TextOf(output_.filename()) + ".import-"),
                                 temporary_, reason);
    if (descriptor_ < 0) {
        throw ImportError(TextOf(output_) + ": cannot create a file in " + TextOf(folder) + ": " +
                          reason);
    }
    RememberUnfinished(temporary_);
}

TemporaryOutput::~TemporaryOutput() {
    if (descriptor_ >= 0) {
        CloseDescriptor(descriptor_);
    }
    if (!committed_) {
        RemoveFile(temporary_);
        ForgetUnfinished();
    }
}

std::uint64_t TemporaryOutput::Size() const {
    return WrittenSize(descriptor_, committed_ ? output_ : temporary_);
}

void TemporaryOutput::Commit() {
    const auto fail = [this](const SystemFailure& failure) {
        return ImportError(TextOf(output_) + ": " + failure.what + ": " + failure.reason);
    };
    if (const auto failure = PutOnDisk(descriptor_)) {
        throw fail(*failure);
    }
    if (const auto failure = MoveIntoPlace(temporary_, output_, replace_)) {
        // Another program made OUTPUT meanwhile: still not ours to replace.
        throw failure->exists && !replace_ ? Exists(output_) : fail(*failure);
    }
    committed_ = true;
    ForgetUnfinished();
}
