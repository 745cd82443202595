#include "native_files.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

namespace {

std::string Utf8(const wchar_t* text) {
    return TextOf(std::filesystem::path(text));
}

}  // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(Utf8(wide[i]));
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

bool ErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}
