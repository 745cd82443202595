#pragma once

// What the importer asks of the system that Linux and Windows answer through
// calls of their own (native_files_posix.cpp, native_files_windows.cpp). Text
// is UTF-8 throughout; paths convert to and from it here.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The command line's arguments in UTF-8 (Windows hands a program its
// arguments in the system's code page unless asked for them wide).
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Opens a file for reading, binary; -1 with errno set on failure.
int OpenForReading(const std::string& name);

// Standard input as a descriptor, in binary mode.
int StandardInput();

// Whether standard error is a terminal, where progress may be drawn.
bool ErrorIsTerminal();

inline std::filesystem::path PathOf(std::string_view utf8) {
    return std::u8string(utf8.begin(), utf8.end());
}

inline std::string TextOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}
