#include "import/checks/rows_by_code.h"

#include <cstdint>

void RowsByCode::Make() const {
    if (made_) {
        return;
    }
    made_ = true;
    // Room for twice as many codes as rows: a free slot is near.
    std::size_t slots = 16;
    while (slots < rows_.size() * 2) {
        slots *= 2;
    }
    chains_.assign(slots, Chain{});
    next_.assign(rows_.size(), kEnd);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Chain& chain = ChainOf(rows_[index]->code);
        if (chain.first == kEnd) {
            chain.first = index;
        } else {
            next_[chain.last] = index;
        }
        chain.last = index;
    }
}

RowsByCode::Chain& RowsByCode::ChainOf(std::string_view code) const {
    std::uint64_t hash = 14695981039346656037U;
    for (const char c : code) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211U;
    }
    const std::size_t mask = chains_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        Chain& chain = chains_[slot];
        if (chain.first == kEnd || rows_[chain.first]->code == code) {
            return chain;
        }
    }
}
