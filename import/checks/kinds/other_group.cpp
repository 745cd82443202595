// other-group: texts compare loosely (import/text/loose_words.h), the rows
// of a code are worded when a row of it is first asked about (Givers), and a
// row that a copy-of decision named is no giver.

#include "import/checks/finding_kind.h"
#include "import/checks/rows_by_code.h"
#include "import/text/definition_text.h"
#include "import/text/loose_words.h"
#include "import/text/number_text.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <memory>

namespace {

// "the GM group" or, for a make that stands alone, the make.
std::string GroupName(const BrandGroups& groups, const std::string& make) {
    const BrandGroup* group = groups.GroupOf(make);
    return group != nullptr ? "the " + group->name + " group" : make;
}

// Which rows give each text for each code. A row's loose words are made when
// a row of its code is first asked about, so that a decision about one make's
// rows reads only the texts of their codes.
class Givers {
public:
    Givers(CheckedRows rows, const CheckSettings& settings)
        : settings_(settings), byCode_(GiversOf(rows)), words_(byCode_.Rows().size(), nullptr) {}

    // The rows of other groups that give the row's text, the first of them
    // and the groups of all, when no other make of the row's group does.
    struct OtherGroups {
        const SourceRow* first = nullptr;
        std::vector<std::string> groups;  // in the order their rows come
    };

    // The other groups' rows; none (first null) when there are none.
    OtherGroups OtherGroupsRows(const SourceRow& row) const {
        const auto& generic = settings_.generic;
        if (settings_.groups.All().empty() || (generic && row.make == *generic)) {
            return {};
        }
        LooseWords made;
        const LooseWords& words = settings_.LooseWordsOfText(row.text, made);
        if (words.empty()) {
            return {};  // nothing to compare
        }
        OtherGroups other;
        bool own = false;  // the generic make or another make of its group gives it
        byCode_.ForEach(row.code, [&](std::size_t index) {
            const SourceRow& giver = *byCode_.Rows()[index];
            const LooseWords& theirs = GiversWords(index);
            if (theirs.empty() || !NearlyTheSame(theirs, words)) {
                return true;
            }
            if (generic && giver.make == *generic) {
                own = true;
            } else if (!settings_.groups.SameGroup(giver.make, row.make)) {
                other.first = other.first != nullptr ? other.first : &giver;
                std::string group = settings_.groups.GroupOrMake(giver.make);
                auto& groups = other.groups;
                if (std::find(groups.begin(), groups.end(), group) == groups.end()) {
                    groups.push_back(std::move(group));
                }
            } else if (giver.make != row.make) {
                own = true;
            }
            return !own;
        });
        return own ? OtherGroups{} : other;
    }

    std::string What(const SourceRow& row, const SourceRow& other) const {
        std::string what = "the text of " + GroupName(settings_.groups, other.make) + " (";
        if (settings_.groups.GroupOf(other.make) != nullptr) {
            what += other.make + " at ";
        }
        what += settings_.inputNames[other.input] + ":" + std::to_string(other.line);
        if (LooseWordsOf(other.text) != LooseWordsOf(row.text)) {
            what += ", nearly: " + QuotedForMessage(other.text);
        }
        what += ")";
        if (settings_.groups.GroupOf(row.make) != nullptr) {
            what += ", which no other make of " + GroupName(settings_.groups, row.make) + " gives";
        }
        return what + ": " + QuotedForMessage(row.text);
    }

private:
    // The rows that may give a text: none a copy-of decision named.
    static std::vector<const SourceRow*> GiversOf(CheckedRows rows) {
        std::vector<const SourceRow*> givers;
        givers.reserve(rows.size());
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(givers),
                     [](const SourceRow* row) { return row->copyOf.empty(); });
        return givers;
    }

    // The loose words of the giver at `index`, made when first asked.
    const LooseWords& GiversWords(std::size_t index) const {
        if (words_[index] == nullptr) {
            const std::string& text = byCode_.Rows()[index]->text;
            if (settings_.looseWords != nullptr) {
                words_[index] = &settings_.looseWords->Of(text);
            } else {
                words_[index] = &owned_.emplace_back(LooseWordsOf(text));
            }
        }
        return *words_[index];
    }

    const CheckSettings& settings_;
    RowsByCode byCode_;  // the givers
    mutable std::vector<const LooseWords*> words_;
    mutable std::deque<LooseWords> owned_;  // where no cache keeps them
};

RowTest Test(CheckedRows rows, const CheckSettings& settings) {
    auto givers = std::make_shared<const Givers>(rows, settings);
    return [givers](const SourceRow& row) -> std::optional<RowFinding> {
        Givers::OtherGroups other = givers->OtherGroupsRows(row);
        if (other.first == nullptr) {
            return std::nullopt;
        }
        return RowFinding(givers->What(row, *other.first), std::move(other.groups));
    };
}

// Each row, and before them the lists that mostly copy one other group.
void Find(const FindingKind& self, CheckedRows rows, const CheckSettings& settings,
          std::vector<Finding>& findings) {
    const Givers givers(rows, settings);
    struct List {
        const SourceRow* first = nullptr;
        std::size_t rows = 0;
        std::map<std::string, std::size_t> copied;  // other group: rows with its texts
    };
    std::map<std::pair<std::size_t, std::string>, List> lists;
    std::vector<Finding> rowFindings;
    for (const SourceRow* row : rows) {
        List& list = lists[{row->input, row->make}];
        list.first = list.first != nullptr ? list.first : row;
        ++list.rows;
        Givers::OtherGroups other = givers.OtherGroupsRows(*row);
        if (other.first != nullptr) {
            ++list.copied[other.groups.front()];
            rowFindings.push_back({row->input, row->line, &self, row->make,
                                   RowSubject(*row) + givers.What(*row, *other.first),
                                   std::move(other.groups)});
        }
    }
    for (const auto& [key, list] : lists) {
        for (const auto& [group, copied] : list.copied) {
            if (copied * 2 > list.rows) {
                const std::string& make = key.second;
                const std::string shown =
                    settings.groups.Named(group) != nullptr ? "the " + group + " group" : group;
                std::string what = make + "'s list copies " + shown + "'s: " + Grouped(copied) +
                                   " of its " + Grouped(list.rows) + " rows have its texts";
                if (settings.groups.GroupOf(make) != nullptr) {
                    what += ", which no other make of " + GroupName(settings.groups, make) +
                            " gives";
                }
                findings.push_back({key.first, list.first->line, &self, make, what, {group}});
            }
        }
    }
    findings.insert(findings.end(), rowFindings.begin(), rowFindings.end());
}

}  // namespace

extern const FindingKind kOtherGroupFinding{
    .name = "other-group",
    .summary = "With *--groups*, a row that has another group's text",
    .description =
        "A row whose text a make of another brand group gives for the same code, in any "
        "input, nearly the same, and no other make of its own group does: likely another "
        "maker's list filed under this make. Texts compare loosely (see *TEXTS COMPARED "
        "LOOSELY*); a text that the manufacturer of *--generic* gives for the code is "
        "everyone's. A row of a list that a *copy-of* decision names gives no text: it "
        "vouches neither for its own group nor for another. The finding is about each other "
        "group that gives the text (*of=*). A make's list in one input whose rows mostly have "
        "one other group's texts gets one more line, on its first row.",
    .rowTest = Test,
    .find = Find};
