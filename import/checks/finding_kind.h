#pragma once

// The kinds of finding, as a registry: a kind is one file of kinds/ and one
// line of finding_kinds.def. Each gives its name (as decisions and messages
// say it), what vantrel-import(1) and --help say of it, and
//   - how it tests one row among the rows at hand, when it is a kind of one
//     row: a decision's if= may name it on any verb; and/or
//   - how it finds its rows among all of them, for a kind of lists or pairs of
//     rows, which only a decision that answers findings (accept) may name, or
//     a kind of one row that also says something of whole lists.

#include "import/checks/finding.h"
#include "import/common/source_row.h"
#include "import/groups/brand_groups.h"
#include "import/text/loose_words.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class WordCounts;

// What kinds share of one set of rows, made when a kind first asks: the
// search of all findings among the same rows makes it once.
struct SharedOfRows {
    std::shared_ptr<const WordCounts> wordCounts;
};

// What the kinds know besides the rows.
struct CheckSettings {
    const std::vector<std::string>& inputNames;  // for messages
    // The manufacturer of --generic: its rows serve every other one anyway.
    const std::optional<std::string>& generic;
    const BrandGroups& groups;  // of --groups; none without it
    // The texts' loose words, kept from one decision to the next; none: made
    // anew each time.
    LooseWordsCache* looseWords = nullptr;
    // Of the rows at hand, for every kind; none: each kind makes its own.
    SharedOfRows* shared = nullptr;

    const LooseWords& LooseWordsOfText(const std::string& text, LooseWords& made) const {
        if (looseWords != nullptr) {
            return looseWords->Of(text);
        }
        made = LooseWordsOf(text);
        return made;
    }
    bool NearlyTheSameText(std::string_view a, std::string_view b) const {
        return looseWords != nullptr ? looseWords->NearlyTheSameText(a, b)
                                     : ::NearlyTheSameText(a, b);
    }
};

// The rows a kind looks at, in the order read.
using CheckedRows = std::span<const SourceRow* const>;

// What a test of one row finds: what the finding says after "MAKE CODE: ",
// and what it is about (finding.h).
struct RowFinding {
    RowFinding(std::string what, std::vector<std::string> about = {})  // NOLINT: a bare text is one
        : what(std::move(what)), about(std::move(about)) {}
    RowFinding(std::string what, std::string about)
        : what(std::move(what)), about{std::move(about)} {}
    std::string what;
    std::vector<std::string> about;

    bool IsAbout(std::string_view name) const {
        return std::find(about.begin(), about.end(), name) != about.end();
    }
};

// The test of one row: what it finds, or none when the row has no such
// finding. Made once for the rows at hand (a catch-all is one among the rows
// of its input and manufacturer).
using RowTest = std::function<std::optional<RowFinding>(const SourceRow&)>;

struct FindingKind {
    std::string_view name;
    // In scdoc markup (*bold*, _underlined_): one line for --help and the
    // manual's list, and the rest of what the manual says, with an example
    // where one helps; none when the line says it all.
    std::string_view summary;
    std::string_view description = {};
    // A kind of one row: its test, made for `rows`.
    RowTest (*rowTest)(CheckedRows rows, const CheckSettings& settings) = nullptr;
    // How it finds its rows among all of them, adding findings of kind `self`:
    // a kind of lists or pairs; or a kind of one row that also says something
    // of whole lists. Without it, --check reports each row the test finds.
    void (*find)(const FindingKind& self, CheckedRows rows, const CheckSettings& settings,
                 std::vector<Finding>& findings) = nullptr;

    bool TestsOneRow() const { return rowTest != nullptr; }
};

// Every kind, in the order a row's findings are reported.
std::span<const FindingKind* const> FindingKinds();

// The kind of that name; none when there is no such kind.
const FindingKind* FindingKindNamed(std::string_view name);

// "MAKE CODE: ", how findings of one row begin.
std::string RowSubject(const SourceRow& row);
