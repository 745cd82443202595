// copy: per input, each manufacturer compared with every earlier one, the
// first that more than half of its codes match naming it. The generic
// manufacturer is left out, since its rows serve every manufacturer anyway.

#include "import/checks/finding_kind.h"
#include "import/text/number_text.h"

#include <algorithm>
#include <map>

namespace {

struct Make {
    const SourceRow* first = nullptr;
    std::map<std::string, std::string> texts;  // code: its last text
};

void Find(const FindingKind& self, CheckedRows rows, const CheckSettings& settings,
          std::vector<Finding>& findings) {
    for (std::size_t input = 0; input < settings.inputNames.size(); ++input) {
        std::vector<std::string> order;
        std::map<std::string, Make> makes;
        for (const SourceRow* row : rows) {
            if (row->input != input || (settings.generic && row->make == *settings.generic)) {
                continue;
            }
            Make& make = makes[row->make];
            if (make.first == nullptr) {
                make.first = row;
                order.push_back(row->make);
            }
            make.texts[row->code] = row->text;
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
                        {input, copying.first->line, &self, order[i],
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

}  // namespace

extern const FindingKind kCopyFinding{
    .name = "copy",
    .summary = "A manufacturer whose rows copy another's",
    .description = "Within one input, most of its codes with the texts an earlier manufacturer "
                   "of that input gives them: one line, on its first row, naming both. The "
                   "manufacturer of *--generic* does not count as copied.",
    .find = Find};
