// maker-term: the groups file's terms, worded once, looked for in each row.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/loose_words.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

struct Term {
    const MakerTerms* owner;
    std::string_view written;
    std::vector<std::string> words;
};

bool Holds(const std::vector<std::string>& text, const std::vector<std::string>& term) {
    return !term.empty() &&
           std::search(text.begin(), text.end(), term.begin(), term.end()) != text.end();
}

// A word's number for a quick look-up, made as its letters are read. Two
// words may share one: a number found only lets the words themselves be
// compared.
class WordNumber {
public:
    void Add(char c) { number_ = (number_ ^ static_cast<unsigned char>(c)) * 1099511628211U; }
    std::uint64_t Number() const { return number_; }
    static std::uint64_t Of(std::string_view word) {
        WordNumber number;
        for (const char c : word) {
            number.Add(c);
        }
        return number.Number();
    }

private:
    std::uint64_t number_ = 14695981039346656037U;
};

// Whether one of the text's plain words (loose_words.h) has a number of
// `numbers`: the words read without making them.
bool HasAWordOf(std::string_view text, const std::vector<std::uint64_t>& numbers) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    WordNumber word;
    int kind = 0;  // of the word being read: 0 none, 1 letters, 2 digits
    const auto end = [&] {
        const bool found =
            kind != 0 && std::binary_search(numbers.begin(), numbers.end(), word.Number());
        word = WordNumber();
        kind = 0;
        return found;
    };
    for (const char c : text) {
        const int now = letter(c) ? 1 : digit(c) ? 2 : 0;
        if (now != kind && end()) {
            return true;
        }
        if (now != 0) {
            word.Add(now == 1 ? static_cast<char>(c | 0x20) : c);
            kind = now;
        }
    }
    return end();
}

RowTest Test(CheckedRows, const CheckSettings& settings) {
    struct Terms {
        std::vector<Term> all;
        std::vector<std::uint64_t> firstWords;  // their numbers, sorted
    };
    auto terms = std::make_shared<Terms>();
    for (const MakerTerms& owner : settings.groups.Terms()) {
        for (const std::string& term : owner.terms) {
            terms->all.push_back({&owner, term, PlainWordsOf(term)});
            if (!terms->all.back().words.empty()) {
                terms->firstWords.push_back(WordNumber::Of(terms->all.back().words.front()));
            }
        }
    }
    std::sort(terms->firstWords.begin(), terms->firstWords.end());
    return [terms, &settings](const SourceRow& row) -> std::optional<RowFinding> {
        // The text's words are made only where a term's first word may be
        // one of them, as most rows hold no term.
        if (!HasAWordOf(row.text, terms->firstWords)) {
            return std::nullopt;
        }
        const std::string own = settings.groups.GroupOrMake(row.make);
        const std::vector<std::string> words = PlainWordsOf(row.text);
        for (const Term& term : terms->all) {
            if (term.owner->owner != own && Holds(words, term.words)) {
                return RowFinding(term.owner->owner + "'s term \"" + std::string(term.written) +
                                      "\" (" + settings.groups.FileName() + ":" +
                                      std::to_string(term.owner->line) +
                                      "): " + QuotedForMessage(row.text),
                                  term.owner->owner);
            }
        }
        return std::nullopt;
    };
}

}  // namespace

extern const FindingKind kMakerTermFinding{
    .name = "maker-term",
    .summary = "With *--groups*, a row that uses another group's term",
    .description =
        "A term that the groups file names as one group's systems' own (*terms* lines, see "
        "*GROUPS*: Mazda's \"metering oil pump\", Chrysler's \"SKIM\") in the text of a make "
        "of another group: likely that maker's text filed under this make. A term matches "
        "where its words (runs of letters and of digits, case aside) stand one after the other "
        "in the text, so \"self test\" finds \"Self-Test\". The generic manufacturer's rows "
        "are checked too: they answer every make. The finding is about the term's group "
        "(*of=*); where a make shares another group's computers, an *accept* with *of=* says "
        "so.",
    .rowTest = Test};
