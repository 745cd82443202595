#include "import/platform/native_files.h"

#include "common/utf8_path.h"

#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(TextOf(std::filesystem::path(wide[i])));
    }
    LocalFree(wide);
    // Printed names and messages are UTF-8 too.
    SetConsoleOutputCP(CP_UTF8);
    return arguments;
}

int OpenForReading(const std::string& name) {
    return _wopen(PathOf(name).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int StandardInput() {
    // Text mode would turn CR LF into LF and stop at the first Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    return _fileno(stdin);
}

std::int64_t ReadSome(int descriptor, char* buffer, std::size_t capacity) {
    // _read takes an unsigned int.
    const auto bytes = static_cast<unsigned>(capacity < INT_MAX ? capacity : INT_MAX);
    for (;;) {
        const int read = _read(descriptor, buffer, bytes);
        if (read >= 0 || errno != EINTR) {
            return read;
        }
    }
}

std::optional<std::uintmax_t> RegularFileSize(int descriptor) {
    struct _stat64 status {};
    if (_fstat64(descriptor, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG) {
        return static_cast<std::uintmax_t>(status.st_size);
    }
    return std::nullopt;
}

void CloseFile(int descriptor) {
    _close(descriptor);
}

bool ErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}

std::string ErrorText(int error) {
    return std::strerror(error);
}
