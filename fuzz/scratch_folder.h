#pragma once

// The folder each fuzz input is played out in, and what it holds, compared
// before and after the code under test has run.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// A new folder under the temporary folder, removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Name → bytes of each regular file; anything else is named by its kind, and
// a file larger than any input, which only the code under test can have made
// (a hot journal rolled back gives bus.db the size it names, sparse), by its
// size.
using FolderContents = std::map<std::string, std::string>;
FolderContents ContentsOf(const std::filesystem::path& folder);

void WriteFile(const std::filesystem::path& file, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& file);
