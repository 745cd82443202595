#include "input_file.h"

#include "import_error.h"
#include "native_files.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

InputFile::InputFile(const std::string& argument) {
    if (argument == "-") {
        name_ = "standard input";
        descriptor_ = StandardInput();
    } else {
        name_ = argument;
        descriptor_ = OpenForReading(argument);
        if (descriptor_ < 0) {
            throw ImportError(name_ + ": cannot open: " + Reason(errno));
        }
        owned_ = true;
    }
    struct stat status {};
    if (fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
        size_ = static_cast<std::uintmax_t>(status.st_size);
    }
}

InputFile::~InputFile() {
    if (owned_) {
        close(descriptor_);
    }
}

InputFile::InputFile(InputFile&& other) noexcept
    : name_(std::move(other.name_)),
      descriptor_(other.descriptor_),
      owned_(other.owned_),
      size_(other.size_) {
    other.owned_ = false;
}

std::size_t InputFile::Read(char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t read = ::read(descriptor_, buffer, capacity);
        if (read >= 0) {
            return static_cast<std::size_t>(read);
        }
        if (errno != EINTR) {
            throw ImportError(name_ + ": cannot read: " + Reason(errno));
        }
    }
}
