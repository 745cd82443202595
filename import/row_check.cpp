#include "row_check.h"

#include "definition_text.h"
#include "summary_text.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

constexpr std::array<std::string_view, 6> kKindNames = {
    "spaces", "lower-case", "only-a-code", "catch-all", "copy", "conflict"};

std::string Subject(const SourceRow& row) { return row.make + " " + row.code + ": "; }

void FindInTexts(const SourceRow& row, std::vector<Finding>& findings) {
    if (const std::string_view blanks = BlanksInside(row.text); !blanks.empty()) {
        findings.push_back({row.input, row.line, FindingKind::Spaces, row.make,
                            Subject(row) + std::string(blanks) + " in the definition"});
    }
    if (BeginsLowerCase(row.text)) {
        findings.push_back({row.input, row.line, FindingKind::LowerCase, row.make,
                            Subject(row) + "the definition begins with a lower-case letter: " +
                                QuotedForMessage(row.text)});
    }
    if (IsOnlyACode(row.text)) {
        findings.push_back({row.input, row.line, FindingKind::OnlyACode, row.make,
                            Subject(row) + "the definition is only a code: " +
                                QuotedForMessage(row.text)});
    }
}

// Within each input, a manufacturer whose codes mostly have the texts that an
// earlier manufacturer of that input gives them; one finding, on its first row,
// naming the first such manufacturer.
void FindCopies(const std::vector<SourceRow>& rows, const std::vector<std::string>& inputNames,
                const std::optional<std::string>& generic, std::vector<Finding>& findings) {
    struct Make {
        const SourceRow* first = nullptr;
        std::map<std::string, std::string> texts;  // code: its last text
    };
    for (std::size_t input = 0; input < inputNames.size(); ++input) {
        std::vector<std::string> order;
        std::map<std::string, Make> makes;
        for (const SourceRow& row : rows) {
            if (row.input != input || (generic && row.make == *generic)) {
                continue;
            }
            Make& make = makes[row.make];
            if (make.first == nullptr) {
                make.first = &row;
                order.push_back(row.make);
            }
            make.texts[row.code] = row.text;
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Make& copying = makes[order[i]];
            for (std::size_t j = 0; j < i; ++j) {
                const Make& copied = makes[order[j]];
                const auto same = std::count_if(
                    copying.texts.begin(), copying.texts.end(), [&](const auto& entry) {
                        const auto found = copied.texts.find(entry.first);
                        return found != copied.texts.end() && found->second == entry.second;
                    });
                if (static_cast<std::size_t>(same) * 2 > copying.texts.size()) {
                    findings.push_back(
                        {input, copying.first->line, FindingKind::Copy, order[i],
                         order[i] + " copies " + order[j] + " (line " +
                             std::to_string(copied.first->line) + "): " + Grouped(same) +
                             " of its " + Grouped(copying.texts.size()) + " codes have " +
                             order[j] + "'s texts"});
                    break;
                }
            }
        }
    }
}

// Each row whose text differs from an earlier row's of the same manufacturer
// and code, naming the first such row.
void FindConflicts(const std::vector<SourceRow>& rows, const std::vector<std::string>& inputNames,
                   std::vector<Finding>& findings) {
    std::map<std::pair<std::string_view, std::string_view>, std::vector<const SourceRow*>> earlier;
    for (const SourceRow& row : rows) {
        std::vector<const SourceRow*>& before = earlier[{row.make, row.code}];
        const auto other = std::find_if(before.begin(), before.end(),
                                        [&](const SourceRow* e) { return e->text != row.text; });
        if (other != before.end()) {
            findings.push_back({row.input, row.line, FindingKind::Conflict, row.make,
                                Subject(row) + QuotedForMessage(row.text) + " here, " +
                                    QuotedForMessage((*other)->text) + " at " +
                                    inputNames[(*other)->input] + ":" +
                                    std::to_string((*other)->line)});
        }
        before.push_back(&row);
    }
}

}  // namespace

std::string_view KindName(FindingKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<FindingKind> KindNamed(std::string_view name) {
    const auto found = std::find(kKindNames.begin(), kKindNames.end(), name);
    if (found == kKindNames.end()) {
        return std::nullopt;
    }
    return static_cast<FindingKind>(found - kKindNames.begin());
}

CatchAlls::CatchAlls(const std::vector<const SourceRow*>& rows) {
    for (const SourceRow* row : rows) {
        codes_[{row->input, row->make, row->text}].insert(row->code);
    }
    std::erase_if(codes_, [](const auto& entry) { return entry.second.size() < kCatchAllCodes; });
}

std::size_t CatchAlls::Codes(const SourceRow& row) const {
    const auto found = codes_.find({row.input, row.make, row.text});
    return found == codes_.end() ? 0 : found->second.size();
}

std::vector<Finding> FindSuspiciousRows(const std::vector<SourceRow>& rows,
                                        const std::vector<std::string>& inputNames,
                                        const std::optional<std::string>& generic) {
    std::vector<Finding> findings;
    std::vector<const SourceRow*> all;
    all.reserve(rows.size());
    for (const SourceRow& row : rows) {
        all.push_back(&row);
    }
    const CatchAlls catchAlls(all);
    for (const SourceRow& row : rows) {
        FindInTexts(row, findings);
        if (const std::size_t codes = catchAlls.Codes(row); codes > 0) {
            findings.push_back({row.input, row.line, FindingKind::CatchAll, row.make,
                                Subject(row) + row.make + " gives " + QuotedForMessage(row.text) +
                                    " to " + Grouped(codes) + " codes"});
        }
    }
    FindCopies(rows, inputNames, generic, findings);
    FindConflicts(rows, inputNames, findings);
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.input, a.line) < std::tie(b.input, b.line);
    });
    return findings;
}
