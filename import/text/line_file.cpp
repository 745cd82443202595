#include "import/text/line_file.h"

#include "import/common/import_error.h"
#include "import/text/row_text.h"

#include <fstream>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void ForEachEntry(const std::filesystem::path& file, const std::string& shownName,
                  const std::function<void(std::size_t number, std::string_view text)>& entry) {
    std::ifstream in(file);
    if (!in) {
        throw ImportError(shownName + ": cannot open");
    }
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        std::string_view text = Trimmed(line);
        if (number == 1 && text.starts_with(kByteOrderMark)) {
            text = Trimmed(text.substr(kByteOrderMark.size()));
        }
        if (!text.empty() && text.front() != '#') {
            entry(number, text);
        }
    }
    if (in.bad()) {
        throw ImportError(shownName + ": cannot read");
    }
}
