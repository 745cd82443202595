#include "import/commands/explain_command.h"

#include "import/commands/prepared_run.h"
#include "import/decisions/apply_decisions.h"
#include "import/decisions/decision_scope.h"
#include "import/reading/row_reader.h"
#include "import/text/row_text.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// The whole text, in quotes, line breaks and tabs shown as \n, \r and \t.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : std::string(1, c);
    }
    return quoted + "\"";
}

// A row of the pair as a decision leaves it; the same row before and after
// keeps its place (input and line) and where it came from.
struct PairRow {
    std::size_t input;
    std::size_t line;
    std::string from;
    bool filled;
    std::string text;

    auto Key() const { return std::tie(input, line, from, filled); }
};

class Explaining {
public:
    Explaining(PreparedRun& run, std::string make, std::string code, std::ostream& out)
        : run_(run), make_(std::move(make)), code_(std::move(code)), out_(out) {}

    std::vector<PairRow> Of(const std::vector<SourceRow>& rows,
                            const std::function<bool(std::size_t)>& kept) const {
        std::vector<PairRow> pair;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const SourceRow& row = rows[i];
            if (kept(i) && row.make == make_ && row.code == code_) {
                pair.push_back({row.input, row.line, row.from, row.filled, row.text});
            }
        }
        return pair;
    }

    std::string Place(const PairRow& row) const {
        std::string place = run_.inputNames[row.input] + ":" + std::to_string(row.line);
        if (!row.from.empty()) {
            place += ", " + row.from + "'s row";
        }
        return place;
    }

    void Rows(const std::vector<PairRow>& rows) {
        out_ << make_ << ' ' << code_ << "\nRows:\n";
        for (const PairRow& row : rows) {
            out_ << "  " << Place(row) << ": " << Quoted(row.text) << '\n';
        }
        if (rows.empty()) {
            out_ << "  none\n";
        }
        before_ = rows;
    }

    // After each decision: what it did to the pair's rows, if anything, and
    // what it noted of the pair (a fill refused).
    void After(const Decision& decision, const std::vector<PairRow>& now,
               const std::vector<DecisionNote>& notes) {
        std::vector<std::string> changes;
        for (; notesSeen_ < notes.size(); ++notesSeen_) {
            const DecisionNote& note = notes[notesSeen_];
            if (note.make == make_ && note.code == code_) {
                changes.push_back(note.what);
            }
        }
        for (const PairRow& old : before_) {
            const auto same = std::find_if(now.begin(), now.end(),
                                           [&](const PairRow& row) { return row.Key() == old.Key(); });
            if (same == now.end()) {
                changes.push_back("leaves out " + Place(old));
            } else if (same->text != old.text) {
                changes.push_back("makes " + Place(old) + " " + Quoted(same->text));
            }
        }
        for (const PairRow& row : now) {
            if (std::none_of(before_.begin(), before_.end(),
                             [&](const PairRow& old) { return old.Key() == row.Key(); })) {
                changes.push_back((row.filled ? "fills from " : "gives ") + Place(row) + ": " +
                                  Quoted(row.text));
                madeBy_[row.Key()] = &decision;
            }
        }
        if (!changes.empty()) {
            if (!decided_) {
                out_ << "Decisions:\n";
                decided_ = true;
            }
            out_ << "  " << DecisionPlace(decision) << ": " << decision.written << '\n';
            for (const std::string& change : changes) {
                out_ << "    " << change << '\n';
            }
        }
        before_ = now;
    }

    // The findings on the pair's rows, as --check makes them, and what
    // answers each.
    void Findings(const std::vector<SourceRow>& rows) {
        const std::vector<std::string> scopeNames = ScopeNames(run_.inputNames);
        bool any = false;
        for (const Finding& finding : FindingsAmong(rows, run_)) {
            const bool onThePair =
                finding.make == make_ &&
                std::any_of(before_.begin(), before_.end(), [&](const PairRow& row) {
                    return !row.filled && row.input == finding.input && row.line == finding.line;
                });
            if (!onThePair) {
                continue;
            }
            if (!any) {
                out_ << "Findings:\n";
                any = true;
            }
            out_ << "  " << run_.inputNames[finding.input] << ':' << finding.line << ": "
                 << finding.what << '\n';
            const Decision* accepted =
                run_.decisions ? AcceptFor(*run_.decisions, finding, scopeNames) : nullptr;
            if (accepted != nullptr) {
                out_ << "    accepted by " << DecisionPlace(*accepted) << ": " << accepted->written
                     << '\n';
            } else {
                out_ << "    answered by no decision\n";
            }
        }
    }

    void Answer(const std::vector<SourceRow>& rows) {
        out_ << "Answer:\n";
        if (!WindowCanLookUp(code_)) {
            out_ << "  none: the window cannot look up " << code_
                 << " (not \"P\" or \"U\" and four more characters)\n";
            return;
        }
        if (!before_.empty()) {
            const PairRow& shown = before_.back();
            out_ << "  " << Quoted(shown.text) << "\n    from " << Place(shown);
            if (const auto made = madeBy_.find(shown.Key()); made != madeBy_.end()) {
                out_ << ", " << (shown.filled ? "filled" : "given") << " by "
                     << DecisionPlace(*made->second);
            }
            if (before_.size() > 1) {
                out_ << "; the last of the pair's " << before_.size() << " rows";
            }
            out_ << '\n';
            return;
        }
        const bool listed = std::any_of(rows.begin(), rows.end(),
                                        [&](const SourceRow& row) { return row.make == make_; });
        if (!listed) {
            out_ << "  none: " << make_ << " is not in the window's list (no row has it)\n";
            return;
        }
        const SourceRow* generic = nullptr;
        if (run_.generic && make_ != *run_.generic) {
            for (const SourceRow& row : rows) {
                if (row.make == *run_.generic && row.code == code_) {
                    generic = &row;
                }
            }
        }
        if (generic != nullptr) {
            out_ << "  " << Quoted(generic->text) << "\n    from "
                 << run_.inputNames[generic->input] << ':' << generic->line << ", the generic "
                 << "manufacturer's (--generic " << *run_.generic << "): " << make_
                 << " has no row of its own for " << code_ << '\n';
            return;
        }
        out_ << "  none: the window shows \"No Definition Available\"\n";
    }

private:
    std::string DecisionPlace(const Decision& decision) const {
        return run_.decisions->name + ":" + std::to_string(decision.line);
    }

    PreparedRun& run_;
    std::string make_;
    std::string code_;
    std::ostream& out_;
    std::vector<PairRow> before_;
    std::size_t notesSeen_ = 0;
    bool decided_ = false;
    std::map<std::tuple<std::size_t, std::size_t, std::string, bool>, const Decision*> madeBy_;
};

}  // namespace

void Explain(const ImportOptions& options, std::string_view make, std::string_view code,
             std::ostream& out) {
    PreparedRun run = PrepareRun(options);
    // The pair as the reader makes every row's: trimmed, the code upper-cased.
    std::string pairCode(Trimmed(code));
    UpperCaseAscii(pairCode);
    Explaining explaining(run, std::string(Trimmed(make)), pairCode, out);

    ReadCounts counts;
    NoProgress progress;
    std::vector<SourceRow> rows = ReadAllRows(options, run.inputs, progress, counts);
    explaining.Rows(explaining.Of(rows, [](std::size_t) { return true; }));
    if (run.decisions) {
        ApplyDecisions(*run.decisions, rows, run.Settings(),
                       [&](const Decision& decision, const DecisionRows& decided) {
                           explaining.After(decision,
                                            explaining.Of(decided.Rows(),
                                                          [&](std::size_t i) {
                                                              return !decided.IsLeftOut(i);
                                                          }),
                                            decided.Notes());
                       });
    }
    explaining.Findings(rows);
    explaining.Answer(rows);
}
