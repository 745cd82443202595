#include "import/checks/catch_alls.h"

CatchAlls::CatchAlls(std::span<const SourceRow* const> rows) {
    for (const SourceRow* row : rows) {
        codes_[{row->input, row->make, row->text}].insert(row->code);
    }
    std::erase_if(codes_, [](const auto& entry) { return entry.second.size() < kCatchAllCodes; });
}

std::size_t CatchAlls::Codes(const SourceRow& row) const {
    const auto found = codes_.find({row.input, row.make, row.text});
    return found == codes_.end() ? 0 : found->second.size();
}
