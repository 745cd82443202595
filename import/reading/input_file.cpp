#include "import/reading/input_file.h"

#include "import/common/import_error.h"
#include "import/platform/native_files.h"

#include <cerrno>

InputFile::InputFile(const std::string& argument) {
    if (argument == "-") {
        name_ = "standard input";
        descriptor_ = StandardInput();
    } else {
        name_ = argument;
        descriptor_ = OpenForReading(argument);
        if (descriptor_ < 0) {
            throw ImportError(name_ + ": cannot open: " + ErrorText(errno));
        }
        owned_ = true;
    }
    size_ = RegularFileSize(descriptor_);
}

InputFile::~InputFile() {
    if (owned_) {
        CloseFile(descriptor_);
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
    const std::int64_t read = ReadSome(descriptor_, buffer, capacity);
    if (read < 0) {
        throw ImportError(name_ + ": cannot read: " + ErrorText(errno));
    }
    return static_cast<std::size_t>(read);
}

std::vector<InputFile> OpenInputs(const std::vector<std::string>& arguments) {
    std::vector<InputFile> inputs;
    inputs.reserve(arguments.size());
    for (const std::string& argument : arguments) {
        inputs.emplace_back(argument);
    }
    return inputs;
}

std::vector<std::string> InputNames(const std::vector<InputFile>& inputs) {
    std::vector<std::string> names;
    for (const InputFile& input : inputs) {
        names.push_back(input.Name());
    }
    return names;
}
