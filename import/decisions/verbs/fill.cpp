// fill: a sibling's shown row is the last kept row of its code; a brand with
// no rows at all is not made. A block's verdict is made once for a brand and a
// sibling (BlockVerdicts), and each refusal is noted for --explain.

#include "import/checks/catch_alls.h"
#include "import/decisions/decision_verb.h"
#include "import/text/loose_words.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace {

constexpr std::size_t kBlockLength = 4;
constexpr std::size_t kDifferingCodesToRefuse = 2;

using Shown = std::map<std::string, std::size_t>;  // code: the row the window shows
using Texts = std::map<std::string, std::vector<std::size_t>>;  // code: every row of it

// The codes of a block where a brand's own rows and a sibling's differ, when
// they differ so (none alike); empty when the sibling may fill the block.
class BlockVerdicts {
public:
    BlockVerdicts(const std::vector<SourceRow>& rows, const CatchAlls& catchAlls,
                  const CheckSettings& settings)
        : rows_(rows), catchAlls_(catchAlls), settings_(settings) {}

    const std::vector<std::string>& Differing(const std::string& brand, const Texts& own,
                                              const std::string& sibling, const Texts& theirs,
                                              const std::string& block) {
        const auto key = std::tie(brand, sibling, block);
        if (const auto found = verdicts_.find(key); found != verdicts_.end()) {
            return found->second;
        }
        std::vector<std::string> differing;
        bool alike = false;
        for (auto it = own.lower_bound(block); it != own.end() && it->first.starts_with(block);
             ++it) {
            const auto other = theirs.find(it->first);
            if (other == theirs.end()) {
                continue;
            }
            const std::vector<std::size_t> mine = Specific(it->second);
            const std::vector<std::size_t> yours = Specific(other->second);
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
            differing.push_back(it->first);
        }
        if (alike || differing.size() < kDifferingCodesToRefuse) {
            differing.clear();
        }
        return verdicts_.emplace(std::tuple{brand, sibling, block}, std::move(differing))
            .first->second;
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
    const CatchAlls& catchAlls_;
    const CheckSettings& settings_;
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<std::string>,
             std::less<>>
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
    const std::set<std::string> members(group.members.begin(), group.members.end());
    const std::vector<SourceRow>& rows = decided.Rows();

    std::map<std::string, std::set<std::string>> own;  // brand: every code it has a row for
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!decided.IsLeftOut(i) && members.contains(rows[i].make)) {
            own[rows[i].make].insert(rows[i].code);
        }
    }
    // Each sibling's shown row of each code and all its rows, and every such
    // code.
    std::map<std::string, Shown> shown;
    std::map<std::string, Texts> texts;
    std::set<std::string> codes;
    decided.ForEachKept(decision, [&](SourceRow& row, std::size_t i) {
        if (members.contains(row.make) && row.windowCanLookUp) {
            shown[row.make][row.code] = i;
            texts[row.make][row.code].push_back(i);
            codes.insert(row.code);
        }
    });

    // A catch-all is one among its make's rows: the members' are enough.
    std::vector<const SourceRow*> membersRows;
    for (const SourceRow* row : decided.Kept()) {
        if (members.contains(row->make)) {
            membersRows.push_back(row);
        }
    }
    const CatchAlls catchAlls(membersRows);
    BlockVerdicts verdicts(rows, catchAlls, decided.Settings());
    std::vector<SourceRow> made;
    for (const std::string& brand : group.members) {
        if (!own.contains(brand)) {
            continue;
        }
        for (const std::string& code : codes) {
            if (own[brand].contains(code)) {
                continue;
            }
            const std::string block = code.substr(0, kBlockLength);
            const SourceRow* first = nullptr;
            std::vector<const SourceRow*> refused;
            bool siblingsDiffer = false;
            for (const std::string& sibling : group.members) {
                const auto found = shown[sibling].find(code);
                if (sibling == brand || found == shown[sibling].end()) {
                    continue;
                }
                const SourceRow& row = rows[found->second];
                if (first == nullptr) {
                    const std::vector<std::string>& differing =
                        verdicts.Differing(brand, texts[brand], sibling, texts[sibling], block);
                    std::string why;
                    if (!differing.empty()) {
                        why = "in " + block + "_, " + brand + "'s own rows and " + sibling +
                              "'s differ on " + Listed(differing) + " and agree on none";
                    } else if (const auto same = std::find_if(
                                   refused.begin(), refused.end(),
                                   [&](const SourceRow* other) {
                                       return decided.Settings().NearlyTheSameText(row.text,
                                                                                   other->text);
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
