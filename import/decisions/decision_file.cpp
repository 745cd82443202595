#include "import/decisions/decision_file.h"

#include "common/utf8_path.h"
#include "import/common/import_error.h"
#include "import/decisions/decision_verb.h"
#include "import/text/line_file.h"
#include "import/text/row_text.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <utility>

namespace {

// The words of a line up to "--", and what follows it. A double quote starts
// or ends a part of a word that may hold spaces.
struct Words {
    std::vector<std::string> words;
    std::optional<std::string> reason;
};

Words Split(std::string_view line) {
    Words split;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) {
                if (word == "--") {
                    split.reason = std::string(Trimmed(line.substr(i)));
                    return split;
                }
                split.words.push_back(std::exchange(word, {}));
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord && word != "--") {
        split.words.push_back(word);
    } else if (inWord) {
        split.reason = "";
    }
    return split;
}

std::vector<std::string> Names(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const auto comma = list.find(',');
        names.emplace_back(Trimmed(list.substr(0, comma)));
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return names;
}

// "a, b or c"
std::string Listed(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    }
    return list;
}

// "only accept takes if=copy or if=conflict": the verbs whose if= may name
// any kind, and the kinds only they may name.
std::string OnlySomeVerbsTakeTheKind() {
    std::vector<std::string> verbs;
    for (const DecisionVerb* verb : DecisionVerbs()) {
        if (verb->anyKind) {
            verbs.emplace_back(verb->name);
        }
    }
    std::vector<std::string> kinds;
    for (const FindingKind* kind : FindingKinds()) {
        if (!kind->TestsOneRow()) {
            kinds.push_back("if=" + std::string(kind->name));
        }
    }
    return "only " + Listed(verbs) + " takes " + Listed(kinds);
}

// LINE or FIRST-LAST after a scope's colon: none when it is neither (the
// colon is then part of a file's name); a range that is no range when a
// number is too large or the range runs backwards.
std::optional<std::optional<std::pair<std::size_t, std::size_t>>> LinesOf(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto dash = text.find('-');
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == std::string_view::npos ? first : text.substr(dash + 1);
    if (first.empty() || last.empty() || !std::all_of(first.begin(), first.end(), isDigit) ||
        !std::all_of(last.begin(), last.end(), isDigit)) {
        return std::nullopt;
    }
    std::pair<std::size_t, std::size_t> lines;
    if (std::from_chars(first.data(), first.data() + first.size(), lines.first).ec != std::errc() ||
        std::from_chars(last.data(), last.data() + last.size(), lines.second).ec != std::errc() ||
        lines.first > lines.second) {
        return std::optional<std::pair<std::size_t, std::size_t>>();
    }
    return lines;
}

bool Has(const Decision& decision, DecisionWord word) {
    switch (word) {
    case DecisionWord::Make:
        return decision.make.has_value();
    case DecisionWord::Condition:
        return decision.condition != nullptr;
    case DecisionWord::Of:
        return decision.of.has_value();
    case DecisionWord::Text:
        return !decision.text.empty();
    case DecisionWord::With:
        return decision.with.has_value();
    case DecisionWord::To:
        return !decision.to.empty();
    case DecisionWord::Group:
        return decision.group.has_value();
    }
    return false;
}

// Sets the word's value; false when the key is no word a decision takes.
bool SetWord(Decision& decision, std::string_view key, const std::string& value,
             const std::function<ImportError(const std::string&)>& fail) {
    if (key == KeyOf(DecisionWord::Make)) {
        decision.make = value;
    } else if (key == KeyOf(DecisionWord::Condition)) {
        decision.condition = FindingKindNamed(value);
        if (decision.condition == nullptr) {
            throw fail("no such finding: " + value);
        }
    } else if (key == KeyOf(DecisionWord::Of)) {
        decision.of = value;
    } else if (key == KeyOf(DecisionWord::Text)) {
        decision.text = value;
    } else if (key == KeyOf(DecisionWord::With)) {
        decision.with = value;
    } else if (key == KeyOf(DecisionWord::To)) {
        decision.to = Names(value);
    } else if (key == KeyOf(DecisionWord::Group)) {
        decision.group = value;
    } else {
        return false;
    }
    return true;
}

Decision Parse(const std::string& fileName, std::size_t number, std::string_view line) {
    const std::function<ImportError(const std::string&)> fail = [&](const std::string& what) {
        return ImportError(fileName + ":" + std::to_string(number) + ": " + what);
    };
    const Words split = Split(line);
    if (!split.reason || split.reason->empty()) {
        throw fail("a decision ends with -- and its reason");
    }
    if (split.words.size() < 2) {
        throw fail("a decision begins with a verb and a scope (*, FILE, FILE:LINE or FILE:FIRST-LAST)");
    }
    Decision decision;
    decision.line = number;
    decision.reason = *split.reason;
    decision.written = line;
    decision.verb = DecisionVerbNamed(split.words[0]);
    if (decision.verb == nullptr) {
        throw fail("no such verb: " + split.words[0]);
    }

    const std::string& scope = split.words[1];
    if (scope != "*") {
        decision.file = scope;
        if (const auto colon = scope.rfind(':'); colon != std::string::npos) {
            if (const auto lines = LinesOf(std::string_view(scope).substr(colon + 1))) {
                decision.file = scope.substr(0, colon);
                if (!*lines) {
                    throw fail("no such line: " + scope.substr(colon + 1));
                }
                decision.lines = **lines;
            }
        }
    }
    for (std::size_t i = 2; i < split.words.size(); ++i) {
        const std::string& word = split.words[i];
        const auto equals = word.find('=');
        const std::string key = word.substr(0, equals) + "=";
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (!SetWord(decision, key, value, fail)) {
            std::vector<std::string> keys;
            for (const DecisionWord known : kDecisionWords) {
                keys.emplace_back(KeyOf(known));
            }
            throw fail("not a word a decision takes: " + word + " (" + Listed(keys) + ")");
        }
    }

    if (decision.of && decision.condition == nullptr) {
        throw fail("of= says what a finding of if= is about: it goes with if=");
    }
    const DecisionVerb& verb = *decision.verb;
    if (!verb.anyKind && decision.condition != nullptr && !decision.condition->TestsOneRow()) {
        throw fail(OnlySomeVerbsTakeTheKind());
    }
    if (!std::all_of(verb.needs.begin(), verb.needs.end(),
                     [&](DecisionWord word) { return Has(decision, word); })) {
        if (!verb.whenNeedsMissing.empty()) {
            throw fail(std::string(verb.whenNeedsMissing));
        }
        std::string needs;
        for (const DecisionWord word : verb.needs) {
            needs += (needs.empty() ? "" : " and ") + std::string(KeyOf(word));
        }
        throw fail(std::string(verb.name) + " takes " + needs);
    }
    return decision;
}

}  // namespace

Decisions ReadDecisions(const std::filesystem::path& file, const BrandGroups* groups) {
    Decisions decisions;
    decisions.name = TextOf(file);
    ForEachEntry(file, decisions.name, [&](std::size_t number, std::string_view text) {
        decisions.list.push_back(Parse(decisions.name, number, text));
    });
    // A decision's group= names a group of the groups file, or for some verbs
    // a make that is in none.
    for (const Decision& decision : decisions.list) {
        if (!decision.group) {
            continue;
        }
        const bool named = groups != nullptr && groups->Named(*decision.group) != nullptr;
        const bool lone = decision.verb->groupMayBeALoneMake &&
                          (groups == nullptr || groups->GroupOf(*decision.group) == nullptr);
        if (!named && !lone) {
            throw ImportError(decisions.name + ":" + std::to_string(decision.line) +
                              ": no such group: " + *decision.group +
                              (groups ? "" : " (name the groups file with --groups)"));
        }
    }
    return decisions;
}
