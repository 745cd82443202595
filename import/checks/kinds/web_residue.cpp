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
    // Where each link's words first stand, case aside: the text read once.
    std::array<std::size_t, kLinkWords.size()> first;
    first.fill(std::string_view::npos);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char lower = static_cast<char>(text[at] | 0x20);
        if (lower != 'h' && lower != 'w' && lower != 'm' && lower != 'c') {
            continue;  // no link's words begin otherwise
        }
        for (std::size_t k = 0; k < kLinkWords.size(); ++k) {
            const std::string_view words = kLinkWords[k];
            if (lower == words[0] && first[k] == std::string_view::npos &&
                SameCaseAside(text.substr(at, words.size()), words)) {
                first[k] = at;
            }
        }
    }
    for (std::size_t k = 0; k < kLinkWords.size(); ++k) {
        if (first[k] != std::string_view::npos) {
            return text.substr(first[k], kLinkWords[k].size());
        }
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '<' && c != '>' && c != '&') {
            continue;
        }
        const auto partOfATag = [](char c) { return IsAsciiLetter(c) || c == '/'; };
        const bool before = i > 0 && partOfATag(text[i - 1]);
        const bool after = i + 1 < text.size() && partOfATag(text[i + 1]);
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
