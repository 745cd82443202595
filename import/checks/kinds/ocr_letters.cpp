// ocr-letters: the first part of a text read wrong, as MisreadPart finds it.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/row_text.h"
#include "import/text/text_words.h"

#include <algorithm>

namespace {

constexpr std::string_view kConsonantsNotAfterAnL = "bcdfghjkmnpqrstvwxz";

// The part read wrong, or empty.
std::string_view MisreadPart(std::string_view text) {
    std::string_view misread;
    ForEachLetterRun(text, [&](const LetterRun& run) {
        const std::string_view word = run.letters;
        if (word.size() >= 2 && word[0] == 'l' &&
            (IsUpperCase(word[1]) ||
             kConsonantsNotAfterAnL.find(word[1]) != std::string_view::npos)) {
            misread = word;
        }
        return misread.empty();
    });
    if (!misread.empty()) {
        return misread;
    }
    for (std::size_t i = 0; i + 2 <= text.size(); ++i) {
        if (text[i] != 'H' && text[i] != '0' && text[i] != 'O') {
            continue;  // none of the parts below begins otherwise
        }
        const bool wordStart = i == 0 || !IsAsciiLetterOrDigit(text[i - 1]);
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("H02") && wordStart) {
            return rest.substr(0, 3);
        }
        if (rest.starts_with("02") && wordStart) {
            if (rest.starts_with("02S")) {
                return rest.substr(0, 3);
            }
            const std::string_view after = Trimmed(rest.substr(2));
            if (rest.size() > 2 && rest[2] == ' ' && LowerCased(after.substr(0, 6)) == "sensor") {
                return rest.substr(0, 2);
            }
        }
        if (rest[0] == 'O' && i > 0 && IsAsciiDigit(text[i - 1]) &&
            (rest.size() == 1 || !IsAsciiLetter(rest[1]))) {
            std::size_t first = i;
            while (first > 0 && IsAsciiLetterOrDigit(text[first - 1])) {
                --first;
            }
            return text.substr(first, i + 1 - first);
        }
    }
    const auto brace =
        std::find_if(text.begin(), text.end(), [](char c) { return c == '{' || c == '}'; });
    return brace == text.end() ? std::string_view() : text.substr(brace - text.begin(), 1);
}

RowTest Test(CheckedRows, const CheckSettings&) {
    return [](const SourceRow& row) -> std::optional<RowFinding> {
        const std::string_view part = MisreadPart(row.text);
        if (part.empty()) {
            return std::nullopt;
        }
        return RowFinding("\"" + std::string(part) +
                              "\", a letter read for another (l for I, 0 for O, O for 0, a brace "
                              "for a parenthesis): " +
                              QuotedForMessage(row.text),
                          std::string(part));
    };
}

}  // namespace

extern const FindingKind kOcrLettersFinding{
    .name = "ocr-letters",
    .summary = "A letter that a text recognizer read for another",
    .description =
        "Where a source's list was scanned from paper: a lower-case l for a capital I at a "
        "word's start, before a capital or a consonant that no word puts there (\"lntake\", "
        "\"lAC\"); a zero for the O of the oxygen sensor's O2 (\"H02S\", \"02S\", \"02 "
        "Sensor\"); a capital O for a zero after digits (\"J185O\"); a brace for a "
        "parenthesis. The finding is about the part read wrong (*of=*), which *replace* mends.",
    .rowTest = Test};
