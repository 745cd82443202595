// other-group: texts compare by their ASCII letters and digits alone, so that
// spacing, punctuation and a mangled quote do not hide a copy. The rows of a
// code are keyed when a row of it is first asked about (Givers).

#include "import/checks/finding_kind.h"
#include "import/text/definition_text.h"
#include "import/text/number_text.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace {

// The code and the text's letters and digits, lower-cased: a row's key among
// the givers, in `key`.
void KeyOf(const SourceRow& row, std::string& key) {
    key.assign(row.code);
    key += '\0';
    for (const char c : row.text) {
        if (c >= 'A' && c <= 'Z') {
            key += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            key += c;
        }
    }
}

// "the GM group" or, for a make that stands alone, the make.
std::string GroupName(const BrandGroups& groups, const std::string& make) {
    const BrandGroup* group = groups.GroupOf(make);
    return group != nullptr ? "the " + group->name + " group" : make;
}

// Which rows give each text for each code. A row's key (KeyOf) is made when
// a row of its code is first asked about, so that a decision about one make's
// rows reads only the texts of their codes.
class Givers {
public:
    Givers(CheckedRows rows, const CheckSettings& settings) : settings_(settings) {
        for (const SourceRow* row : rows) {
            byCode_[row->code].push_back({row, {}});
        }
    }

    // The first row of another group that gives the row's text, when no
    // other make of the row's group does; none otherwise.
    const SourceRow* OtherGroupsRow(const SourceRow& row) const {
        const auto& generic = settings_.generic;
        if (settings_.groups.All().empty() || (generic && row.make == *generic)) {
            return nullptr;
        }
        const auto found = byCode_.find(row.code);
        if (found == byCode_.end()) {
            return nullptr;
        }
        std::string key;
        KeyOf(row, key);
        if (key.size() == row.code.size() + 1) {
            return nullptr;  // no letter or digit to compare
        }
        const SourceRow* other = nullptr;
        for (Giver& giver : found->second) {
            if (giver.key.empty()) {
                KeyOf(*giver.row, giver.key);
            }
            if (giver.key != key) {
                continue;
            }
            if (generic && giver.row->make == *generic) {
                return nullptr;
            }
            if (!settings_.groups.SameGroup(giver.row->make, row.make)) {
                other = other != nullptr ? other : giver.row;
            } else if (giver.row->make != row.make) {
                return nullptr;
            }
        }
        return other;
    }

    std::string What(const SourceRow& row, const SourceRow& other) const {
        std::string what = "the text of " + GroupName(settings_.groups, other.make) + " (";
        if (settings_.groups.GroupOf(other.make) != nullptr) {
            what += other.make + " at ";
        }
        what += settings_.inputNames[other.input] + ":" + std::to_string(other.line) + ")";
        if (settings_.groups.GroupOf(row.make) != nullptr) {
            what += ", which no other make of " + GroupName(settings_.groups, row.make) + " gives";
        }
        return what + ": " + QuotedForMessage(row.text);
    }

private:
    struct Giver {
        const SourceRow* row;
        std::string key;  // KeyOf(*row), once made
    };

    const CheckSettings& settings_;
    mutable std::unordered_map<std::string, std::vector<Giver>> byCode_;
};

RowTest Test(CheckedRows rows, const CheckSettings& settings) {
    auto givers = std::make_shared<const Givers>(rows, settings);
    return [givers](const SourceRow& row) -> std::optional<std::string> {
        const SourceRow* other = givers->OtherGroupsRow(row);
        if (other == nullptr) {
            return std::nullopt;
        }
        return givers->What(row, *other);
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
        if (const SourceRow* other = givers.OtherGroupsRow(*row)) {
            ++list.copied[GroupName(settings.groups, other->make)];
            rowFindings.push_back({row->input, row->line, &self, row->make,
                                   RowSubject(*row) + givers.What(*row, *other)});
        }
    }
    for (const auto& [key, list] : lists) {
        for (const auto& [group, copied] : list.copied) {
            if (copied * 2 > list.rows) {
                const std::string& make = key.second;
                std::string what = make + "'s list copies " + group + "'s: " + Grouped(copied) +
                                   " of its " + Grouped(list.rows) + " rows have its texts";
                if (settings.groups.GroupOf(make) != nullptr) {
                    what += ", which no other make of " + GroupName(settings.groups, make) +
                            " gives";
                }
                findings.push_back({key.first, list.first->line, &self, make, what});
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
        "input, and no other make of its own group does: likely another maker's list filed "
        "under this make. Texts compare by their letters and digits, case aside; a text that "
        "the manufacturer of *--generic* gives for the code is everyone's. A make's list in "
        "one input whose rows mostly have one other group's texts gets one more line, on its "
        "first row.",
    .rowTest = Test,
    .find = Find};
