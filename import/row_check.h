#pragma once

// The finders of `vantrel-import --check`: rows whose definition is likely
// not what the window should show for their manufacturer and code. Each
// finding names the row (input and the line it begins on) and says what is
// suspicious; the rows stay as they are.

#include "row_reader.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

enum class FindingKind {
    Spaces,     // a line break, tab or run of spaces inside the text
    LowerCase,  // the text begins with a lower-case letter
    OnlyACode,  // the text is a code and nothing else
    CatchAll,   // a text one manufacturer gives to many codes in one input
    Copy,       // a manufacturer whose rows repeat another's
    Conflict,   // rows of one manufacturer and code with different texts
};

// How decisions name the kinds: spaces, lower-case, only-a-code, catch-all,
// copy, conflict.
std::string_view KindName(FindingKind kind);
std::optional<FindingKind> KindNamed(std::string_view name);

// A text is a catch-all when one manufacturer gives it to this many codes of
// one input, or more.
inline constexpr std::size_t kCatchAllCodes = 5;

struct Finding {
    std::size_t input = 0;
    std::size_t line = 0;
    FindingKind kind = FindingKind::Spaces;
    std::string make;
    std::string what;
};

// The catch-all texts of a set of rows: per input and manufacturer, the texts
// given to kCatchAllCodes codes or more.
class CatchAlls {
public:
    explicit CatchAlls(const std::vector<const SourceRow*>& rows);
    // How many codes the row's manufacturer gives its text to in its input,
    // when that makes it a catch-all; 0 otherwise.
    std::size_t Codes(const SourceRow& row) const;

private:
    std::map<std::tuple<std::size_t, std::string, std::string>, std::set<std::string>> codes_;
};

// Every finding, in the order of inputs and lines. `inputNames` name the
// inputs for messages; the generic manufacturer (--generic) is not counted as
// one that others copy, since its rows serve every manufacturer anyway.
std::vector<Finding> FindSuspiciousRows(const std::vector<SourceRow>& rows,
                                        const std::vector<std::string>& inputNames,
                                        const std::optional<std::string>& generic);
