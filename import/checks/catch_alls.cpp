#include "import/checks/catch_alls.h"

#include <algorithm>
#include <vector>

CatchAlls::CatchAlls(std::span<const SourceRow* const> rows) {
    // Each text's codes, then how many differ. Only the catch-alls keep
    // their own copy of the text: the rows may change after.
    std::unordered_map<Place, std::vector<std::string_view>, Hash, Same> codes;
    codes.reserve(rows.size());
    for (const SourceRow* row : rows) {
        codes[Place{row->input, row->make, row->text}].push_back(row->code);
    }
    for (auto& [place, texts] : codes) {
        if (texts.size() < kCatchAllCodes) {
            continue;
        }
        std::sort(texts.begin(), texts.end());
        const auto distinct =
            static_cast<std::size_t>(std::unique(texts.begin(), texts.end()) - texts.begin());
        if (distinct >= kCatchAllCodes) {
            codes_.emplace(Key{place.input, std::string(place.make), std::string(place.text)},
                           distinct);
        }
    }
}

std::size_t CatchAlls::Codes(const SourceRow& row) const {
    const auto found = codes_.find(Place{row.input, row.make, row.text});
    return found == codes_.end() ? 0 : found->second;
}
