// maker-term: the groups file's terms, worded once, looked for in each row.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/loose_words.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace {

struct Term {
    const MakerTerms* owner;
    std::string_view written;
    std::vector<std::string> words;
};

bool Holds(const std::vector<std::string>& text, const std::vector<std::string>& term) {
    return !term.empty() && std::search(text.begin(), text.end(), term.begin(), term.end()) != text.end();
}

RowTest Test(CheckedRows, const CheckSettings& settings) {
    struct Terms {
        std::vector<Term> all;
        std::unordered_set<std::string> firstWords;
    };
    auto terms = std::make_shared<Terms>();
    for (const MakerTerms& owner : settings.groups.Terms()) {
        for (const std::string& term : owner.terms) {
            terms->all.push_back({&owner, term, PlainWordsOf(term)});
            if (!terms->all.back().words.empty()) {
                terms->firstWords.insert(terms->all.back().words.front());
            }
        }
    }
    return [terms, &settings](const SourceRow& row) -> std::optional<RowFinding> {
        // The text's words are made only where a term's first word is one of
        // them, as most rows hold no term.
        bool first = false;
        ForEachPlainWord(row.text, [&](const std::string& word) {
            first = first || terms->firstWords.contains(word);
        });
        if (!first) {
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
