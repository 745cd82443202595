#include "native_files.h"

#include <fcntl.h>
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

bool ErrorIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}
