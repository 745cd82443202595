// fill: a sibling's shown row is the last kept row of its code; a brand with
// no rows at all is not made. The members and codes are numbered once
// (MemberRows), a block's verdict is made once for a brand and a sibling
// (BlockVerdicts), and each refusal is noted for --explain.

#include "import/checks/catch_alls.h"
#include "import/decisions/decision_verb.h"
#include "import/text/loose_words.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace {

constexpr std::size_t kBlockLength = 4;
constexpr std::size_t kDifferingCodesToRefuse = 2;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The rows a fill reads, by member of the group and code: the codes of the
// scope's rows in order, each a number.
struct MemberRows {
    std::vector<std::string_view> codes;  // sorted
    std::vector<std::size_t> blockEnd;    // where each code's block ends among them
    // By member, then code: the row the window shows, and every row of it.
    std::vector<std::vector<std::size_t>> shown;
    std::vector<std::vector<std::vector<std::size_t>>> texts;
};

// The codes of a block where a brand's own rows and a sibling's differ, when
// they differ so (none alike); empty when the sibling may fill the block.
class BlockVerdicts {
public:
    BlockVerdicts(const std::vector<SourceRow>& rows, const MemberRows& members,
                  const CatchAlls& catchAlls, const CheckSettings& settings)
        : rows_(rows), members_(members), catchAlls_(catchAlls), settings_(settings) {}

    // The block that begins at code number `block`.
    const std::vector<std::string>& Differing(std::size_t brand, std::size_t sibling,
                                              std::size_t block) {
        const auto key = std::tuple(brand, sibling, block);
        if (const auto found = verdicts_.find(key); found != verdicts_.end()) {
            return found->second;
        }
        std::vector<std::string> differing;
        bool alike = false;
        for (std::size_t code = block; code < members_.blockEnd[block]; ++code) {
            const std::vector<std::size_t>& own = members_.texts[brand][code];
            const std::vector<std::size_t>& theirs = members_.texts[sibling][code];
            if (own.empty() || theirs.empty()) {
                continue;
            }
            const std::vector<std::size_t> mine = Specific(own);
            const std::vector<std::size_t> yours = Specific(theirs);
            if (mine.empty() || yours.empty()) {
                continue;
            }
            if (std::any_of(mine.begin(), mine.end(), [&](std::size_t a) {
                    return std::any_of(yours.begin(), yours.end(), [&](std::size_t b) {
                        return settings_.NearlyTheSameText(rows_[a].text, rows_[b].text);
                    });
                })) {
                alike = true;
                break;
            }
            differing.emplace_back(members_.codes[code]);
        }
        if (alike || differing.size() < kDifferingCodesToRefuse) {
            differing.clear();
        }
        return verdicts_.emplace(key, std::move(differing)).first->second;
    }

private:
    // The rows that are no catch-all.
    std::vector<std::size_t> Specific(const std::vector<std::size_t>& rows) const {
        std::vector<std::size_t> specific;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(specific),
                     [&](std::size_t i) { return catchAlls_.Codes(rows_[i]) == 0; });
        return specific;
    }

    const std::vector<SourceRow>& rows_;
    const MemberRows& members_;
    const CatchAlls& catchAlls_;
    const CheckSettings& settings_;
    std::map<std::tuple<std::size_t, std::size_t, std::size_t>, std::vector<std::string>>
        verdicts_;
};

std::string Listed(const std::vector<std::string>& codes) {
    std::string list;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == codes.size() ? " and " : ", ") + codes[i];
    }
    return list;
}

void Apply(Decision& decision, DecisionRows& decided) {
    const BrandGroup& group = *decided.Settings().groups.Named(*decision.group);
    const std::vector<SourceRow>& rows = decided.Rows();
    // Each member by number: its first place in the group's list.
    std::unordered_map<std::string_view, std::size_t> memberOf;
    std::vector<std::size_t> member;  // of each place in the list
    for (const std::string& name : group.members) {
        member.push_back(memberOf.emplace(name, memberOf.size()).first->second);
    }
    const std::size_t count = memberOf.size();
    const auto memberOfRow = [&](const SourceRow& row) {
        const auto found = memberOf.find(row.make);
        return found == memberOf.end() ? kNone : found->second;
    };

    // The scope's rows of the members that the window can look up, and
    // their codes.
    std::vector<std::pair<std::size_t, std::size_t>> scoped;  // member, row
    std::unordered_map<std::string_view, std::size_t> codeOf;
    decided.ForEachKept(decision, [&](SourceRow& row, std::size_t i) {
        const std::size_t m = memberOfRow(row);
        if (m != kNone && row.windowCanLookUp) {
            scoped.emplace_back(m, i);
            codeOf.emplace(row.code, 0);
        }
    });
    MemberRows members;
    for (const auto& [code, number] : codeOf) {
        members.codes.push_back(code);
    }
    std::sort(members.codes.begin(), members.codes.end());
    for (std::size_t c = 0; c < members.codes.size(); ++c) {
        codeOf[members.codes[c]] = c;
    }
    members.blockEnd.resize(members.codes.size());
    for (std::size_t c = members.codes.size(); c-- > 0;) {
        const std::string_view block = members.codes[c].substr(0, kBlockLength);
        const bool sameAsNext =
            c + 1 < members.codes.size() && members.codes[c + 1].starts_with(block);
        members.blockEnd[c] = sameAsNext ? members.blockEnd[c + 1] : c + 1;
    }
    members.shown.assign(count, std::vector<std::size_t>(members.codes.size(), kNone));
    members.texts.assign(count, std::vector<std::vector<std::size_t>>(members.codes.size()));
    for (const auto& [m, i] : scoped) {
        const std::size_t c = codeOf[rows[i].code];
        members.shown[m][c] = i;
        members.texts[m][c].push_back(i);
    }
    // Where a brand has a row of its own: any row kept, of any code.
    std::vector<char> hasRows(count, 0);
    std::vector<std::vector<char>> own(count, std::vector<char>(members.codes.size(), 0));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t m = decided.IsLeftOut(i) ? kNone : memberOfRow(rows[i]);
        if (m == kNone) {
            continue;
        }
        hasRows[m] = 1;
        if (const auto code = codeOf.find(rows[i].code); code != codeOf.end()) {
            own[m][code->second] = 1;
        }
    }

    // A catch-all is one among its make's rows: the members' are enough.
    std::vector<const SourceRow*> membersRows;
    for (const SourceRow* row : decided.Kept()) {
        if (memberOfRow(*row) != kNone) {
            membersRows.push_back(row);
        }
    }
    const CatchAlls catchAlls(membersRows);
    BlockVerdicts verdicts(rows, members, catchAlls, decided.Settings());
    std::vector<SourceRow> made;
    for (std::size_t place = 0; place < group.members.size(); ++place) {
        const std::string& brand = group.members[place];
        const std::size_t b = member[place];
        if (hasRows[b] == 0) {
            continue;
        }
        std::size_t block = 0;  // where the code's block begins
        for (std::size_t c = 0; c < members.codes.size(); ++c) {
            block = c > 0 && members.blockEnd[c - 1] == members.blockEnd[c] ? block : c;
            if (own[b][c] != 0) {
                continue;
            }
            const std::string code(members.codes[c]);
            const SourceRow* first = nullptr;
            std::vector<const SourceRow*> refused;
            bool siblingsDiffer = false;
            for (std::size_t other = 0; other < group.members.size(); ++other) {
                const std::size_t s = member[other];
                if (group.members[other] == brand || members.shown[s][c] == kNone) {
                    continue;
                }
                const SourceRow& row = rows[members.shown[s][c]];
                if (first == nullptr) {
                    const std::vector<std::string>& differing = verdicts.Differing(b, s, block);
                    std::string why;
                    if (!differing.empty()) {
                        why = "in " + code.substr(0, kBlockLength) + "_, " + brand +
                              "'s own rows and " + group.members[other] + "'s differ on " +
                              Listed(differing) + " and agree on none";
                    } else if (const auto same = std::find_if(
                                   refused.begin(), refused.end(),
                                   [&](const SourceRow* refusedRow) {
                                       return decided.Settings().NearlyTheSameText(
                                           row.text, refusedRow->text);
                                   });
                               same != refused.end()) {
                        why = "its text is nearly the one refused, " + decided.Place(**same) + "'s";
                    }
                    if (!why.empty()) {
                        refused.push_back(&row);
                        decided.Tally("fills refused: own rows differ");
                        decided.Note(brand, code, "refuses " + decided.Place(row) + ": " + why);
                        continue;
                    }
                }
                siblingsDiffer = siblingsDiffer || (first != nullptr && row.text != first->text);
                first = first != nullptr ? first : &row;
            }
            if (first == nullptr) {
                continue;
            }
            SourceRow filled = *first;
            filled.make = brand;
            filled.from = first->make;
            filled.filled = true;
            made.push_back(std::move(filled));
            ++decision.uses;
            decided.Tally("rows filled from a sibling");
            decided.Tally("fills the sibling order decided", siblingsDiffer ? 1 : 0);
        }
    }
    decided.Add(std::move(made));
}

}  // namespace

extern const DecisionVerb kFillVerb{
    .name = "fill",
    .summary = "With *--groups*, the brands of the group *group=* answer each other's codes",
    .description =
        "Each brand of the group that has rows gets, for each code the window can look up "
        "that it has no row of its own for, the text its first sibling in the group's order "
        "has for the code (the one the window shows for that sibling), where any sibling has "
        "one. So a brand answers its group's text before the generic one. The rows of the "
        "scope may fill; the rows made are passed by *--check* and by the decisions after.\n"
        "\n"
        "A sibling does not fill a code whose block (its first four characters, P103 of "
        "P1030) the brand's own rows and the sibling's answer differently: two codes of the "
        "block or more where none of the brand's texts is nearly the same as any of the "
        "sibling's (see *TEXTS COMPARED LOOSELY*), and none where one is; a catch-all is not "
        "compared. The sibling's list is another list there. The next sibling in the order "
        "fills instead, unless its text is nearly the one refused; else the generic text "
        "answers, or none. *--explain* tells each refusal and why. The summary counts the rows "
        "filled, those where siblings give different texts and the order decided, and the "
        "fills refused.",
    .needs = {DecisionWord::Group},
    .tallies = {"rows filled from a sibling", "fills the sibling order decided",
                "fills refused: own rows differ"},
    .apply = Apply};
