#pragma once

// The rows at hand by code, for the kinds that compare a row with the other
// rows of its code: made when a row first asks, as in most kinds few rows
// ever do. Each code's rows are a chain through the list, so that a code
// costs one entry of the map however many rows it has.

#include "import/common/source_row.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class RowsByCode {
public:
    // Keeps its own list of the rows: `rows` may be a list that is gone
    // before a row asks.
    explicit RowsByCode(std::span<const SourceRow* const> rows) : rows_(rows.begin(), rows.end()) {}
    explicit RowsByCode(std::vector<const SourceRow*>&& rows) : rows_(std::move(rows)) {}

    const std::vector<const SourceRow*>& Rows() const { return rows_; }

    // Calls `take(index)` for the index in Rows() of each row of the code,
    // in order, while it returns true.
    template <typename Take>
    void ForEach(std::string_view code, const Take& take) const {
        Make();
        const auto chain = chains_.find(code);
        if (chain == chains_.end()) {
            return;
        }
        for (std::size_t index = chain->second.first; index != kEnd; index = next_[index]) {
            if (!take(index)) {
                return;
            }
        }
    }

    // The first row of the code that `test` takes, or null.
    template <typename Test>
    const SourceRow* First(std::string_view code, const Test& test) const {
        const SourceRow* first = nullptr;
        ForEach(code, [&](std::size_t index) {
            first = test(*rows_[index]) ? rows_[index] : nullptr;
            return first == nullptr;
        });
        return first;
    }

private:
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
    struct Chain {
        std::size_t first = kEnd;
        std::size_t last = kEnd;
    };

    void Make() const;

    std::vector<const SourceRow*> rows_;
    mutable bool made_ = false;
    mutable std::vector<std::size_t> next_;  // the next row of the code, or kEnd
    // Keys view the rows' own codes.
    mutable std::unordered_map<std::string_view, Chain> chains_;
};
