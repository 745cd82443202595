#include "import/platform/native_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return {argv, argv + argc};
}

int OpenForReading(const std::string& name) {
    return open(name.c_str(), O_RDONLY | O_CLOEXEC);
}

int StandardInput() {
    return STDIN_FILENO;
}

std::int64_t ReadSome(int descriptor, char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t bytes = read(descriptor, buffer, capacity);
        if (bytes >= 0 || errno != EINTR) {
            return bytes;
        }
    }
}

std::optional<std::uintmax_t> RegularFileSize(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        return static_cast<std::uintmax_t>(status.st_size);
    }
    return std::nullopt;
}

void CloseFile(int descriptor) {
    close(descriptor);
}

bool ErrorIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}

std::string ErrorText(int error) {
    return std::strerror(error);
}
