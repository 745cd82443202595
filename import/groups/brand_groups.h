#pragma once

// Brand groups (--groups FILE): the makes of one maker, which share codes and
// their texts. One group a line, its members in sibling order, the parent
// brand first; a make in no group stands alone, a group of its own:
//
//   NAME: MEMBER, MEMBER, ... -- REASON
//
// The same file names the terms that only one group's systems use (or one
// make's that stands alone), a line for each group:
//
//   terms NAME: TERM, TERM, ... -- REASON
//
// Blank lines and lines that begin with # are ignored. The other-group and
// maker-term findings (checks/kinds/) and the fill decision
// (decisions/verbs/fill.cpp) read them.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct BrandGroup {
    std::string name;
    std::vector<std::string> members;  // in sibling order
    std::size_t line = 0;              // in the groups file
    std::string reason;
};

// The terms of one group's systems: "SKIM" is Chrysler's, "KOER" Ford's.
struct MakerTerms {
    std::string owner;               // a group, or a make that stands alone
    std::vector<std::string> terms;  // as the file writes them
    std::size_t line = 0;            // in the groups file
    std::string reason;
};

class BrandGroups {
public:
    BrandGroups() = default;
    // A make named by several groups belongs to the first. `file` is the
    // groups file as messages name it.
    explicit BrandGroups(std::vector<BrandGroup> groups, std::vector<MakerTerms> terms = {},
                         std::string file = {});

    // The make's group; none when it stands alone.
    const BrandGroup* GroupOf(std::string_view make) const;
    const BrandGroup* Named(std::string_view name) const;
    // Whether two makes are of one group: the same make, or members of one.
    bool SameGroup(std::string_view a, std::string_view b) const;
    const std::vector<BrandGroup>& All() const { return groups_; }
    // The make's group's name, or the make where it stands alone.
    std::string GroupOrMake(std::string_view make) const;
    const std::vector<MakerTerms>& Terms() const { return terms_; }
    const std::string& FileName() const { return file_; }

private:
    std::vector<BrandGroup> groups_;
    std::vector<MakerTerms> terms_;
    std::string file_;
    std::map<std::string, std::size_t, std::less<>> groupOf_;  // member: its group's index
};

// Throws ImportError, naming the file and line, on a line it cannot read, a
// make that two groups name, or a group's terms named twice.
BrandGroups ReadBrandGroups(const std::filesystem::path& file);
