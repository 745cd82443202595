#include "scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kLargestCompared = std::uintmax_t{64} << 20;

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "vantrel-fuzz-XXXXXX").native();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("vantrel fuzz: cannot make a scratch folder");
        std::abort();
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A folder left read-only by the input must be writable again to be emptied.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

FolderContents ContentsOf(const fs::path& folder) {
    FolderContents contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) {
            contents[name] = "(link)";
        } else if (entry.is_regular_file() && entry.file_size() > kLargestCompared) {
            contents[name] = "(" + std::to_string(entry.file_size()) + " bytes)";
        } else if (entry.is_regular_file()) {
            contents[name] = ReadFile(entry.path());
        } else {
            contents[name] = "(not a regular file)";
        }
    }
    return contents;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
