#include "import/checks/rows_by_code.h"

void RowsByCode::Make() const {
    if (made_) {
        return;
    }
    made_ = true;
    chains_.reserve(rows_.size());
    next_.assign(rows_.size(), kEnd);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Chain& chain = chains_[rows_[index]->code];
        if (chain.first == kEnd) {
            chain.first = index;
        } else {
            next_[chain.last] = index;
        }
        chain.last = index;
    }
}
