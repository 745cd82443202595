#include "import/groups/brand_groups.h"

#include "common/utf8_path.h"
#include "import/common/import_error.h"
#include "import/text/line_file.h"
#include "import/text/row_text.h"

#include <algorithm>
#include <functional>

namespace {

constexpr std::string_view kTermsWord = "terms ";

// NAME: ITEM, ITEM, ... -- REASON: a group's line, and after "terms " a
// group's terms.
struct Line {
    std::string name;
    std::vector<std::string> items;
    std::string reason;
};

// What each line says when it is not so.
struct LineMessages {
    std::string_view noReason;
    std::string_view noName;
    std::string_view emptyItem;
};

constexpr LineMessages kGroupMessages = {
    "a group ends with -- and its reason",
    "a group begins with its name and a colon: NAME: MEMBER, MEMBER, ...",
    "a group's members are names, one between each two commas"};
constexpr LineMessages kTermsMessages = {
    "a group's terms end with -- and their reason",
    "a group's terms begin with its name and a colon: terms NAME: TERM, TERM, ...",
    "a group's terms are words, one between each two commas"};

Line Split(std::string_view line, const LineMessages& messages,
           const std::function<ImportError(std::string_view)>& fail) {
    const auto dashes = line.find(" -- ");
    if (dashes == std::string_view::npos || Trimmed(line.substr(dashes + 4)).empty()) {
        throw fail(messages.noReason);
    }
    const std::string_view head = line.substr(0, dashes);
    const auto colon = head.find(':');
    if (colon == std::string_view::npos || Trimmed(head.substr(0, colon)).empty()) {
        throw fail(messages.noName);
    }
    Line split{std::string(Trimmed(head.substr(0, colon))), {},
               std::string(Trimmed(line.substr(dashes + 4)))};
    std::string_view items = head.substr(colon + 1);
    while (!items.empty()) {
        const auto comma = items.find(',');
        const std::string_view item = Trimmed(items.substr(0, comma));
        if (item.empty()) {
            throw fail(messages.emptyItem);
        }
        split.items.emplace_back(item);
        items.remove_prefix(comma == std::string_view::npos ? items.size() : comma + 1);
    }
    return split;
}

}  // namespace

BrandGroups::BrandGroups(std::vector<BrandGroup> groups, std::vector<MakerTerms> terms,
                         std::string file)
    : groups_(std::move(groups)), terms_(std::move(terms)), file_(std::move(file)) {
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

std::string BrandGroups::GroupOrMake(std::string_view make) const {
    const BrandGroup* group = GroupOf(make);
    return group != nullptr ? group->name : std::string(make);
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
    std::vector<MakerTerms> terms;
    ForEachEntry(file, name, [&](std::size_t number, std::string_view text) {
        const auto fail = [&](std::string_view what) {
            return ImportError(name + ":" + std::to_string(number) + ": " + std::string(what));
        };
        if (text.starts_with(kTermsWord)) {
            Line line = Split(text.substr(kTermsWord.size()), kTermsMessages, fail);
            if (line.items.empty()) {
                throw fail("the terms of " + line.name + " name no term");
            }
            MakerTerms parsed{std::move(line.name), std::move(line.items), number,
                              std::move(line.reason)};
            for (const MakerTerms& earlier : terms) {
                if (earlier.owner == parsed.owner) {
                    throw ImportError(name + ":" + std::to_string(number) + ": the terms of " +
                                      parsed.owner + " are named on line " +
                                      std::to_string(earlier.line) + " already");
                }
            }
            terms.push_back(std::move(parsed));
            return;
        }
        Line line = Split(text, kGroupMessages, fail);
        if (line.items.empty()) {
            throw fail("the group " + line.name + " has no members");
        }
        BrandGroup group{std::move(line.name), std::move(line.items), number, std::move(line.reason)};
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
    return BrandGroups(std::move(groups), std::move(terms), name);
}
