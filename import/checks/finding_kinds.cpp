#include "import/checks/finding_kind.h"

#include <algorithm>
#include <array>

#define FINDING_KIND(kind) extern const FindingKind kind;
#include "import/checks/finding_kinds.def"
#undef FINDING_KIND

namespace {

constexpr std::array kKinds = {
#define FINDING_KIND(kind) &kind,
#include "import/checks/finding_kinds.def"
#undef FINDING_KIND
};

}  // namespace

std::span<const FindingKind* const> FindingKinds() { return kKinds; }

const FindingKind* FindingKindNamed(std::string_view name) {
    const auto found = std::find_if(kKinds.begin(), kKinds.end(),
                                    [&](const FindingKind* kind) { return kind->name == name; });
    return found == kKinds.end() ? nullptr : *found;
}

std::string RowSubject(const SourceRow& row) { return row.make + " " + row.code + ": "; }
