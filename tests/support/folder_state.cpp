#include "folder_state.h"

#include "fixture_files.h"

#include <charconv>
#include <functional>

namespace fs = std::filesystem;

namespace {

std::string Hex(std::size_t value) {
    char digits[2 * sizeof value];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value, 16).ptr;
    return std::string(std::begin(digits), end);
}

}  // namespace

FolderState StateOf(const fs::path& folder) {
    FolderState state;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_symlink()) {
            state[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            state[name] = "folder";
        } else if (!entry.is_regular_file()) {
            // Reading a FIFO would wait for a writer.
            state[name] = "special file";
        } else if (name.ends_with("-shm")) {
            state[name] = "shared-memory index";
        } else {
            const std::string bytes = ReadBytes(entry.path());
            state[name] = std::to_string(bytes.size()) + " bytes #" + Hex(std::hash<std::string>{}(bytes));
        }
    }
    return state;
}
