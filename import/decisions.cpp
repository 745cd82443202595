#include "decisions.h"

#include "definition_text.h"
#include "import_error.h"
#include "native_files.h"
#include "row_text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <utility>

namespace {

const std::map<std::string_view, DecisionVerb> kVerbs = {
    {"squeeze-spaces", DecisionVerb::SqueezeSpaces},
    {"leave-out", DecisionVerb::LeaveOut},
    {"prefix", DecisionVerb::Prefix},
    {"prefer-specific", DecisionVerb::PreferSpecific},
    {"give", DecisionVerb::Give},
    {"accept", DecisionVerb::Accept}};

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

Decision Parse(const std::string& fileName, std::size_t number, std::string_view line) {
    const auto fail = [&](const std::string& what) -> ImportError {
        return ImportError(fileName + ":" + std::to_string(number) + ": " + what);
    };
    const Words split = Split(line);
    if (!split.reason || split.reason->empty()) {
        throw fail("a decision ends with -- and its reason");
    }
    if (split.words.size() < 2) {
        throw fail("a decision begins with a verb and a scope (*, FILE or FILE:LINE)");
    }
    Decision decision;
    decision.line = number;
    decision.reason = *split.reason;
    const auto verb = kVerbs.find(split.words[0]);
    if (verb == kVerbs.end()) {
        throw fail("no such verb: " + split.words[0]);
    }
    decision.verb = verb->second;

    const std::string& scope = split.words[1];
    const auto colon = scope.rfind(':');
    if (scope != "*") {
        decision.file = scope;
        if (colon != std::string::npos && colon + 1 < scope.size() &&
            std::all_of(scope.begin() + colon + 1, scope.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            decision.file = scope.substr(0, colon);
            std::size_t row = 0;
            const char* digits = scope.data() + colon + 1;
            if (std::from_chars(digits, scope.data() + scope.size(), row).ec != std::errc()) {
                throw fail("no such line: " + scope.substr(colon + 1));
            }
            decision.row = row;
        }
    }
    for (std::size_t i = 2; i < split.words.size(); ++i) {
        const std::string& word = split.words[i];
        const auto equals = word.find('=');
        const std::string key = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (key == "make") {
            decision.make = value;
        } else if (key == "if") {
            decision.condition = KindNamed(value);
            if (!decision.condition) {
                throw fail("no such finding: " + value);
            }
        } else if (key == "text") {
            decision.text = value;
        } else if (key == "to") {
            decision.to = Names(value);
        } else {
            throw fail("not a word a decision takes: " + word +
                       " (make=, if=, text= or to=)");
        }
    }
    const bool rowCondition = decision.condition && (*decision.condition == FindingKind::Spaces ||
                                                     *decision.condition == FindingKind::LowerCase ||
                                                     *decision.condition == FindingKind::OnlyACode ||
                                                     *decision.condition == FindingKind::CatchAll);
    if (decision.verb == DecisionVerb::Accept && !decision.condition) {
        throw fail("accept names the finding it accepts with if=");
    }
    if (decision.verb != DecisionVerb::Accept && decision.condition && !rowCondition) {
        throw fail("only accept takes if=copy or if=conflict");
    }
    if (decision.verb == DecisionVerb::Prefix && decision.text.empty()) {
        throw fail("prefix takes text=");
    }
    if (decision.verb == DecisionVerb::Give && (!decision.make || decision.to.empty())) {
        throw fail("give takes make= and to=");
    }
    return decision;
}

std::string FileName(const std::string& inputName) {
    return std::filesystem::path(inputName).filename().string();
}

bool InScope(const Decision& decision, std::size_t input, std::size_t line,
             const std::string& make, const std::vector<std::string>& inputNames) {
    return (decision.file.empty() || decision.file == FileName(inputNames[input])) &&
           (!decision.row || *decision.row == line) && (!decision.make || *decision.make == make);
}

class Applying {
public:
    Applying(std::vector<SourceRow>& rows, const std::vector<std::string>& inputNames)
        : rows_(rows), inputNames_(inputNames), out_(rows.size(), false) {}

    void Apply(Decision& decision, DecisionCounts& counts) {
        std::optional<CatchAlls> catchAlls;
        if (decision.condition == FindingKind::CatchAll ||
            decision.verb == DecisionVerb::PreferSpecific) {
            catchAlls.emplace(Kept());
        }
        const auto matches = [&](const SourceRow& row) {
            return InScope(decision, row.input, row.line, row.make, inputNames_) &&
                   (!decision.condition || Has(row, *decision.condition, catchAlls));
        };
        switch (decision.verb) {
        case DecisionVerb::SqueezeSpaces:
            ForEachKept(matches, [&](SourceRow& row, std::size_t) {
                if (SqueezeSpaces(row.text)) {
                    ++decision.uses;
                    ++counts.squeezed;
                }
            });
            break;
        case DecisionVerb::LeaveOut:
            ForEachKept(matches, [&](SourceRow&, std::size_t i) {
                out_[i] = true;
                ++decision.uses;
                ++counts.leftOut;
            });
            break;
        case DecisionVerb::Prefix:
            ForEachKept(matches, [&](SourceRow& row, std::size_t) {
                row.text.insert(0, decision.text);
                ++decision.uses;
                ++counts.mended;
            });
            break;
        case DecisionVerb::PreferSpecific:
            PreferSpecific(decision, matches, *catchAlls, counts);
            break;
        case DecisionVerb::Give:
            Give(decision, matches, counts);
            break;
        case DecisionVerb::Accept:
            break;
        }
    }

    void Finish() {
        std::size_t i = 0;
        std::erase_if(rows_, [&](const SourceRow&) { return out_[i++]; });
    }

private:
    template <typename Matches, typename Action>
    void ForEachKept(const Matches& matches, const Action& action) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!out_[i] && matches(rows_[i])) {
                action(rows_[i], i);
            }
        }
    }

    std::vector<const SourceRow*> Kept() const {
        std::vector<const SourceRow*> kept;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!out_[i]) {
                kept.push_back(&rows_[i]);
            }
        }
        return kept;
    }

    static bool Has(const SourceRow& row, FindingKind kind,
                    const std::optional<CatchAlls>& catchAlls) {
        switch (kind) {
        case FindingKind::Spaces:
            return !BlanksInside(row.text).empty();
        case FindingKind::LowerCase:
            return BeginsLowerCase(row.text);
        case FindingKind::OnlyACode:
            return IsOnlyACode(row.text);
        case FindingKind::CatchAll:
            return catchAlls->Codes(row) > 0;
        default:
            return false;
        }
    }

    template <typename Matches>
    void PreferSpecific(Decision& decision, const Matches& matches, const CatchAlls& catchAlls,
                        DecisionCounts& counts) {
        std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> byCode;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!out_[i]) {
                byCode[{rows_[i].make, rows_[i].code}].push_back(i);
            }
        }
        std::vector<std::size_t> leave;
        ForEachKept(matches, [&](SourceRow& row, std::size_t i) {
            if (catchAlls.Codes(row) == 0) {
                return;
            }
            const auto& same = byCode[{row.make, row.code}];
            if (std::any_of(same.begin(), same.end(), [&](std::size_t k) {
                    const SourceRow& other = rows_[k];
                    return other.input != row.input && other.text != row.text &&
                           catchAlls.Codes(other) == 0;
                })) {
                leave.push_back(i);
            }
        });
        for (const std::size_t i : leave) {
            out_[i] = true;
            ++decision.uses;
            ++counts.leftOut;
        }
    }

    template <typename Matches>
    void Give(Decision& decision, const Matches& matches, DecisionCounts& counts) {
        std::map<std::string, std::set<std::string>> own;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!out_[i]) {
                own[rows_[i].make].insert(rows_[i].code);
            }
        }
        std::vector<SourceRow> rows;
        std::vector<bool> out;
        rows.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (out_[i] || !matches(rows_[i])) {
                rows.push_back(std::move(rows_[i]));
                out.push_back(out_[i]);
                continue;
            }
            ++decision.uses;
            for (const std::string& member : decision.to) {
                if (!own[member].contains(rows_[i].code)) {
                    SourceRow given = rows_[i];
                    given.make = member;
                    rows.push_back(std::move(given));
                    out.push_back(false);
                    ++counts.given;
                }
            }
            ++counts.leftOut;
        }
        rows_ = std::move(rows);
        out_ = std::move(out);
    }

    std::vector<SourceRow>& rows_;
    const std::vector<std::string>& inputNames_;
    std::vector<bool> out_;
};

}  // namespace

Decisions ReadDecisions(const std::filesystem::path& file) {
    Decisions decisions;
    decisions.name = TextOf(file);
    std::ifstream in(file);
    if (!in) {
        throw ImportError(decisions.name + ": cannot open");
    }
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        const std::string_view text = Trimmed(line);
        if (text.empty() || text.front() == '#') {
            continue;
        }
        decisions.list.push_back(Parse(decisions.name, number, text));
    }
    if (in.bad()) {
        throw ImportError(decisions.name + ": cannot read");
    }
    return decisions;
}

DecisionCounts ApplyDecisions(Decisions& decisions, std::vector<SourceRow>& rows,
                              const std::vector<std::string>& inputNames) {
    DecisionCounts counts;
    Applying applying(rows, inputNames);
    for (Decision& decision : decisions.list) {
        applying.Apply(decision, counts);
    }
    applying.Finish();
    return counts;
}

const Decision* AcceptFor(Decisions& decisions, const Finding& finding,
                          const std::vector<std::string>& inputNames) {
    for (Decision& decision : decisions.list) {
        if (decision.verb == DecisionVerb::Accept && decision.condition == finding.kind &&
            InScope(decision, finding.input, finding.line, finding.make, inputNames)) {
            ++decision.uses;
            return &decision;
        }
    }
    return nullptr;
}
