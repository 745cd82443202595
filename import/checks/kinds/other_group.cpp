// other-group: texts compare loosely (import/text/loose_words.h), the rows
// of a code are worded when a row of it is first asked about (Givers), and a
// row that a copy-of decision named is no giver.

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/loose_words.h"
#include "import/text/number_text.h"

#include <map>
#include <memory>
#include <unordered_map>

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
    Givers(CheckedRows rows, const CheckSettings& settings) : settings_(settings) {
        for (const SourceRow* row : rows) {
            if (row->copyOf.empty()) {
                byCode_[row->code].push_back({row, {}, false});
            }
        }
    }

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
        const auto found = byCode_.find(row.code);
        if (found == byCode_.end()) {
            return {};
        }
        const LooseWords words = LooseWordsOf(row.text);
        if (words.empty()) {
            return {};  // nothing to compare
        }
        OtherGroups other;
        for (Giver& giver : found->second) {
            if (!giver.made) {
                giver.words = LooseWordsOf(giver.row->text);
                giver.made = true;
            }
            if (giver.words.empty() || !NearlyTheSame(giver.words, words)) {
                continue;
            }
            if (generic && giver.row->make == *generic) {
                return {};
            }
            if (!settings_.groups.SameGroup(giver.row->make, row.make)) {
                other.first = other.first != nullptr ? other.first : giver.row;
                std::string group = settings_.groups.GroupOrMake(giver.row->make);
                if (std::find(other.groups.begin(), other.groups.end(), group) == other.groups.end()) {
                    other.groups.push_back(std::move(group));
                }
            } else if (giver.row->make != row.make) {
                return {};
            }
        }
        return other;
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
    struct Giver {
        const SourceRow* row;
        LooseWords words;  // of its text, once made
        bool made;
    };

    const CheckSettings& settings_;
    mutable std::unordered_map<std::string, std::vector<Giver>> byCode_;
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
