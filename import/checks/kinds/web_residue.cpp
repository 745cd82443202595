// web-residue: the first residue Residue finds, which the finding is about.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/text_words.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 5> kLinkWords = {"http:", "https:", "www.", "more info",
                                                        "click here"};

// The residue, or empty.
std::string_view Residue(std::string_view text) {
    const std::string lowered = LowerCased(text);
    for (const std::string_view words : kLinkWords) {
        if (const auto at = lowered.find(words); at != std::string::npos) {
            return text.substr(at, words.size());
        }
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '<' && c != '>' && c != '&') {
            continue;
        }
        const bool before = i > 0 && (IsAsciiLetter(text[i - 1]) || text[i - 1] == '/');
        const bool after = i + 1 < text.size() && (IsAsciiLetter(text[i + 1]) || text[i + 1] == '/');
        if ((c == '<' && after) || (c == '>' && before)) {
            // From the tag's "<" or "/" within the word, for an end like "/td>".
            const std::size_t word = text.find_last_of(' ', i) + 1;
            const std::size_t tag = text.find_last_of("</", i);
            const std::size_t first =
                c == '<' ? i : tag != std::string_view::npos && tag >= word ? tag : word;
            const std::size_t close = text.find('>', i);
            const std::size_t space = std::min(text.find(' ', i), text.size());
            const std::size_t end = c == '>' ? i + 1 : close < space ? close + 1 : space;
            return text.substr(first, end - first);
        }
        if (c == '&') {
            std::size_t end = i + 1;
            while (end < text.size() && IsAsciiLetter(text[end])) {
                ++end;
            }
            if (end > i + 1 && end < text.size() && text[end] == ';') {
                return text.substr(i, end + 1 - i);
            }
        }
    }
    return {};
}

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<RowFinding> {
        const std::string_view residue = Residue(row.text);
        if (residue.empty()) {
            return std::nullopt;
        }
        return RowFinding("a web page's residue, \"" + std::string(residue) +
                              "\": " + QuotedForMessage(row.text),
                          std::string(residue));
    };
}

}  // namespace

extern const FindingKind kWebResidueFinding{
    .name = "web-residue",
    .summary = "A web page's residue in a definition",
    .description = "Where a source was gathered from web pages: markup (\"/td>\", \"<br\"), an "
                   "entity (\"&nbsp;\"), an address (\"http:\", \"www.\") or a link's words "
                   "(\"More Info\", \"Click here\").",
    .rowTest = Test};
