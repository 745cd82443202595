#pragma once

// The catch-all texts of a set of rows: per input and manufacturer, the texts
// given to kCatchAllCodes codes or more ("Automatic Transaxle", "ISO/SAE
// Reserved"). The catch-all finding and the prefer-specific decision share it.

#include "import/common/source_row.h"

#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>

// A text is a catch-all when one manufacturer gives it to this many codes of
// one input, or more.
inline constexpr std::size_t kCatchAllCodes = 5;

class CatchAlls {
public:
    explicit CatchAlls(std::span<const SourceRow* const> rows);
    // How many codes the row's manufacturer gives its text to in its input,
    // when that makes it a catch-all; 0 otherwise.
    std::size_t Codes(const SourceRow& row) const;

private:
    std::map<std::tuple<std::size_t, std::string, std::string>, std::set<std::string>> codes_;
};
