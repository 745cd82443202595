#include "import/cli/manual_lists.h"

#include "import/checks/finding_kind.h"
#include "import/cli/command_options.h"
#include "import/decisions/decision_verb.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::string_view kListMark = "; @";

// "a, b or c"
std::string Listed(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    }
    return list;
}

std::string Bold(std::string_view text) { return "*" + std::string(text) + "*"; }

// An entry of a list: its term, then its summary and description indented,
// a paragraph a line.
std::string Entry(const std::string& term, std::string_view summary, std::string_view description) {
    std::string entry = term + "\n\t" + std::string(summary) + ".";
    std::string_view rest = description;
    for (bool first = true; !rest.empty(); first = false) {
        const auto end = rest.find("\n\n");
        entry += (first ? " " : "\n\n\t") + std::string(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
    }
    return entry + "\n";
}

// Entries, a blank line between each two.
std::string Entries(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) {
        list += (list.empty() ? "" : "\n") + entry;
    }
    return list;
}

// "*--layout* *compact*|*flat*", "*-q*, *--quiet*", "*--generic* _NAME_".
std::string OptionTerm(const CommandOption& option) {
    std::vector<std::string> names;
    std::string_view rest = option.names;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        names.push_back(Bold(rest.substr(0, comma)));
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    std::string term;
    for (const std::string& name : names) {
        term += (term.empty() ? "" : ", ") + name;
    }
    if (option.value.empty()) {
        return term;
    }
    const bool placeholders = option.value.find('|') == std::string_view::npos;
    std::string value;
    std::string_view words = option.value;
    while (!words.empty()) {
        const auto end = words.find(placeholders ? ' ' : '|');
        const std::string word(words.substr(0, end));
        value += (value.empty() ? "" : placeholders ? " " : "|") +
                 (placeholders ? "_" + word + "_" : Bold(word));
        words.remove_prefix(end == std::string_view::npos ? words.size() : end + 1);
    }
    return term + " " + value;
}

std::string Options() {
    std::vector<std::string> entries;
    for (const CommandOption* option : kCommandOptions) {
        if (!option->IsPositional()) {
            entries.push_back(Entry(OptionTerm(*option), option->summary, option->description));
        }
    }
    return Entries(entries);
}

std::string FindingKindList() {
    std::vector<std::string> entries;
    for (const FindingKind* kind : FindingKinds()) {
        entries.push_back(Entry(Bold(kind->name), kind->summary, kind->description));
    }
    return Entries(entries);
}

// "*spaces*, ... or *other-group*; *accept* also takes *copy* and *conflict*."
std::string IfKinds() {
    std::vector<std::string> oneRow;
    std::vector<std::string> others;
    for (const FindingKind* kind : FindingKinds()) {
        (kind->TestsOneRow() ? oneRow : others).push_back(Bold(kind->name));
    }
    std::vector<std::string> anyKind;
    for (const DecisionVerb* verb : DecisionVerbs()) {
        if (verb->anyKind) {
            anyKind.push_back(Bold(verb->name));
        }
    }
    std::string text = Listed(oneRow);
    if (!others.empty() && !anyKind.empty()) {
        std::string also = Listed(others);
        if (const auto last = also.rfind(" or "); last != std::string::npos) {
            also.replace(last, 4, " and ");
        }
        text += "; " + Listed(anyKind) + " also take" + (anyKind.size() == 1 ? "s " : " ") + also;
    }
    return text + ".\n";
}

std::string VerbList() {
    std::vector<std::string> entries;
    for (const DecisionVerb* verb : DecisionVerbs()) {
        entries.push_back(Entry(Bold(verb->name), verb->summary, verb->description));
    }
    return Entries(entries);
}

const std::map<std::string_view, std::function<std::string()>>& Lists() {
    static const std::map<std::string_view, std::function<std::string()>> lists = {
        {"options", Options},
        {"finding-kinds", FindingKindList},
        {"if-kinds", IfKinds},
        {"verbs", VerbList}};
    return lists;
}

}  // namespace

std::string WithLists(std::string_view page) {
    std::string written;
    std::set<std::string_view> placed;
    std::size_t number = 0;
    while (!page.empty()) {
        const auto end = page.find('\n');
        const std::string_view line = page.substr(0, end);
        page.remove_prefix(end == std::string_view::npos ? page.size() : end + 1);
        ++number;
        if (!line.starts_with(kListMark)) {
            written += std::string(line) + '\n';
            continue;
        }
        const std::string_view name = line.substr(kListMark.size());
        const auto list = Lists().find(name);
        if (list == Lists().end()) {
            throw std::invalid_argument("line " + std::to_string(number) + ": no such list: " +
                                        std::string(name));
        }
        written += list->second();
        placed.insert(list->first);
    }
    for (const auto& [name, make] : Lists()) {
        if (!placed.contains(name)) {
            throw std::invalid_argument("the page has no list " + std::string(name) + " (; @" +
                                        std::string(name) + ")");
        }
    }
    return written;
}
