#include "import/groups/brand_groups.h"

#include "common/utf8_path.h"
#include "import/common/import_error.h"
#include "import/text/line_file.h"
#include "import/text/row_text.h"

#include <algorithm>

namespace {

BrandGroup Parse(const std::string& fileName, std::size_t number, std::string_view line) {
    const auto fail = [&](const std::string& what) {
        return ImportError(fileName + ":" + std::to_string(number) + ": " + what);
    };
    const auto dashes = line.find(" -- ");
    if (dashes == std::string_view::npos || Trimmed(line.substr(dashes + 4)).empty()) {
        throw fail("a group ends with -- and its reason");
    }
    const std::string_view group = line.substr(0, dashes);
    const auto colon = group.find(':');
    if (colon == std::string_view::npos || Trimmed(group.substr(0, colon)).empty()) {
        throw fail("a group begins with its name and a colon: NAME: MEMBER, MEMBER, ...");
    }
    BrandGroup parsed{std::string(Trimmed(group.substr(0, colon))), {}, number,
                      std::string(Trimmed(line.substr(dashes + 4)))};
    std::string_view members = group.substr(colon + 1);
    while (!members.empty()) {
        const auto comma = members.find(',');
        const std::string_view member = Trimmed(members.substr(0, comma));
        if (member.empty()) {
            throw fail("a group's members are names, one between each two commas");
        }
        parsed.members.emplace_back(member);
        members.remove_prefix(comma == std::string_view::npos ? members.size() : comma + 1);
    }
    if (parsed.members.empty()) {
        throw fail("the group " + parsed.name + " has no members");
    }
    return parsed;
}

}  // namespace

BrandGroups::BrandGroups(std::vector<BrandGroup> groups) : groups_(std::move(groups)) {
    for (std::size_t index = 0; index < groups_.size(); ++index) {
        for (const std::string& member : groups_[index].members) {
            groupOf_.emplace(member, index);
        }
    }
}

const BrandGroup* BrandGroups::GroupOf(std::string_view make) const {
    const auto found = groupOf_.find(make);
    return found == groupOf_.end() ? nullptr : &groups_[found->second];
}

const BrandGroup* BrandGroups::Named(std::string_view name) const {
    const auto found = std::find_if(groups_.begin(), groups_.end(),
                                    [&](const BrandGroup& group) { return group.name == name; });
    return found == groups_.end() ? nullptr : &*found;
}

bool BrandGroups::SameGroup(std::string_view a, std::string_view b) const {
    if (a == b) {
        return true;
    }
    const BrandGroup* group = GroupOf(a);
    return group != nullptr && group == GroupOf(b);
}

BrandGroups ReadBrandGroups(const std::filesystem::path& file) {
    const std::string name = TextOf(file);
    std::vector<BrandGroup> groups;
    ForEachEntry(file, name, [&](std::size_t number, std::string_view text) {
        BrandGroup group = Parse(name, number, text);
        const BrandGroups known(groups);
        if (const BrandGroup* same = known.Named(group.name)) {
            throw ImportError(name + ":" + std::to_string(number) + ": the group " + group.name +
                              " is named on line " + std::to_string(same->line) + " already");
        }
        for (const std::string& member : group.members) {
            const BrandGroup* other = known.GroupOf(member);
            const auto count = std::count(group.members.begin(), group.members.end(), member);
            if (other != nullptr || count > 1) {
                throw ImportError(name + ":" + std::to_string(number) + ": " + member +
                                  " is in the group " + (other ? other->name : group.name) +
                                  " already");
            }
        }
        groups.push_back(std::move(group));
    });
    return BrandGroups(std::move(groups));
}
