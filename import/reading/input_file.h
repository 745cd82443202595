#pragma once

// One input of an import: a file named on the command line, or standard input
// for "-", opened for reading from its start.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class InputFile {
public:
    // Throws ImportError when the file cannot be opened.
    explicit InputFile(const std::string& argument);
    ~InputFile();
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // How messages name it: as given, or "standard input".
    const std::string& Name() const { return name_; }

    // A line of it as messages name it: "name:line".
    std::string Where(std::size_t line) const { return name_ + ":" + std::to_string(line); }

    // The size of a regular file; nothing for pipes, terminals and the like.
    std::optional<std::uintmax_t> Size() const { return size_; }

    // Up to `capacity` bytes, 0 at the end. Throws ImportError on a read error.
    std::size_t Read(char* buffer, std::size_t capacity);

private:
    std::string name_;
    int descriptor_ = -1;
    bool owned_ = false;
    std::optional<std::uintmax_t> size_;
};

// Opens every input, in order: a file's name, or "-" for standard input.
// Throws ImportError.
std::vector<InputFile> OpenInputs(const std::vector<std::string>& arguments);

// The inputs as messages name them.
std::vector<std::string> InputNames(const std::vector<InputFile>& inputs);
