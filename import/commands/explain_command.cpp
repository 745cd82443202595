#include "import/commands/explain_command.h"

#include "import/commands/import_steps.h"
#include "import/commands/prepared_run.h"
#include "import/common/row_observer.h"
#include "import/decisions/apply_decisions.h"
#include "import/decisions/decision_scope.h"
#include "import/text/row_text.h"
#include "import/writing/code_table.h"
#include "lookup/code_entry.h"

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

// A row of the pair; the same row keeps its place (input and line) and where
// it came from through every step.
struct PairRow {
    std::size_t input;
    std::size_t line;
    std::string from;
    bool filled;
    std::string text;

    explicit PairRow(const SourceRow& row)
        : input(row.input), line(row.line), from(row.from), filled(row.filled), text(row.text) {}
    auto Key() const { return std::tie(input, line, from, filled); }
};

// What a decision did to the pair's rows, in the order it did it.
struct DecisionChanges {
    std::size_t decision;
    std::vector<std::string> changes;
};

// Follows the import's steps (row_observer.h) for one manufacturer and code,
// keeping what touched the pair, and then tells it.
class Explaining : public RowObserver {
public:
    Explaining(PreparedRun& run, std::string make, std::string code)
        : run_(run), make_(std::move(make)), code_(std::move(code)) {}

    void Read(const SourceRow& row) override {
        if (OfThePair(row)) {
            read_.emplace_back(row);
            kept_.emplace_back(row);
        }
    }

    void LeftOut(std::size_t decision, const SourceRow& row) override {
        if (!OfThePair(row)) {
            return;
        }
        const PairRow gone(row);
        std::erase_if(kept_, [&](const PairRow& kept) { return kept.Key() == gone.Key(); });
        Change(decision, "leaves out " + Place(gone));
    }

    void Mended(std::size_t decision, const SourceRow& row) override {
        if (!OfThePair(row)) {
            return;
        }
        const PairRow mended(row);
        for (PairRow& kept : kept_) {
            if (kept.Key() == mended.Key()) {
                kept.text = mended.text;
            }
        }
        Change(decision, "makes " + Place(mended) + " " + Quoted(mended.text));
    }

    void Made(std::size_t decision, const SourceRow& row) override {
        if (!OfThePair(row)) {
            return;
        }
        const PairRow& made = kept_.emplace_back(row);
        madeBy_[made.Key()] = decision;
        Change(decision,
               (made.filled ? "fills from " : "gives ") + Place(made) + ": " + Quoted(made.text));
    }

    void Noted(std::size_t decision, std::string_view make, std::string_view code,
               std::string_view what) override {
        if (make == make_ && code == code_) {
            Change(decision, std::string(what));
        }
    }

    // The findings on the pair's rows, as --check makes them, and what
    // answers each.
    void Decided(const std::vector<SourceRow>& rows) override {
        const std::vector<std::string> scopeNames = ScopeNames(run_.inputNames);
        for (const Finding& finding : FindingsAmong(rows, run_)) {
            const bool onThePair =
                finding.make == make_ &&
                std::any_of(kept_.begin(), kept_.end(), [&](const PairRow& row) {
                    return !row.filled && row.input == finding.input && row.line == finding.line;
                });
            if (!onThePair) {
                continue;
            }
            std::string told = "  " + run_.inputNames[finding.input] + ":" +
                               std::to_string(finding.line) + ": " + finding.what + "\n";
            const Decision* accepted =
                run_.decisions ? AcceptFor(*run_.decisions, finding, scopeNames) : nullptr;
            if (accepted != nullptr) {
                told += "    accepted by " + DecisionPlace(*accepted) + ": " + accepted->written;
            } else {
                told += "    answered by no decision";
            }
            findings_.push_back(told);
        }
    }

    void Written(const SourceRow& row) override {
        listed_ = listed_ || row.make == make_;
        if (OfThePair(row)) {
            written_.emplace_back(row);
        } else if (run_.generic && row.make == *run_.generic && row.code == code_) {
            generic_.emplace_back(row);
        }
    }

    void GenericCopied(std::string_view make, std::string_view code,
                       std::string_view text) override {
        if (make == make_ && code == code_) {
            copied_ = std::string(text);
        }
    }

    void Tell(std::ostream& out) const {
        out << make_ << ' ' << code_ << "\nRows:\n";
        for (const PairRow& row : read_) {
            out << "  " << Place(row) << ": " << Quoted(row.text) << '\n';
        }
        if (read_.empty()) {
            out << "  none\n";
        }
        if (!decided_.empty()) {
            out << "Decisions:\n";
        }
        for (const DecisionChanges& decided : decided_) {
            const Decision& decision = run_.decisions->list[decided.decision];
            out << "  " << DecisionPlace(decision) << ": " << decision.written << '\n';
            for (const std::string& change : decided.changes) {
                out << "    " << change << '\n';
            }
        }
        if (!findings_.empty()) {
            out << "Findings:\n";
        }
        for (const std::string& finding : findings_) {
            out << finding << '\n';
        }
        out << "Answer:\n" << Answer();
    }

private:
    bool OfThePair(const SourceRow& row) const { return row.make == make_ && row.code == code_; }

    void Change(std::size_t decision, std::string change) {
        if (decided_.empty() || decided_.back().decision != decision) {
            decided_.push_back({decision, {}});
        }
        decided_.back().changes.push_back(std::move(change));
    }

    std::string Place(const PairRow& row) const {
        std::string place = run_.inputNames[row.input] + ":" + std::to_string(row.line);
        if (!row.from.empty()) {
            place += ", " + row.from + "'s row";
        }
        return place;
    }

    std::string DecisionPlace(const Decision& decision) const {
        return run_.decisions->name + ":" + std::to_string(decision.line);
    }

    // What the window shows for the pair, and where it comes from: the last
    // of its rows written, or the generic manufacturer's text copied to it.
    std::string Answer() const {
        if (JudgeCodeEntry(code_) != CodeEntryState::Complete) {
            return "  none: the window cannot look up " + code_ +
                   " (not \"P\" or \"U\" and four more characters)\n";
        }
        if (!written_.empty()) {
            const PairRow& shown = written_.back();
            std::string answer = "  " + Quoted(shown.text) + "\n    from " + Place(shown);
            if (const auto made = madeBy_.find(shown.Key()); made != madeBy_.end()) {
                answer += std::string(", ") + (shown.filled ? "filled" : "given") + " by " +
                          DecisionPlace(run_.decisions->list[made->second]);
            }
            if (written_.size() > 1) {
                answer += "; the last of the pair's " + std::to_string(written_.size()) + " rows";
            }
            return answer + '\n';
        }
        if (!listed_) {
            return "  none: " + make_ + " is not in the window's list (no row has it)\n";
        }
        if (copied_) {
            // The generic row whose text was copied: the last of them, as the
            // window shows the last.
            const auto row = std::find_if(generic_.rbegin(), generic_.rend(),
                                          [&](const PairRow& row) { return row.text == *copied_; });
            std::string answer = "  " + Quoted(*copied_) + "\n    from ";
            if (row != generic_.rend()) {
                answer += run_.inputNames[row->input] + ":" + std::to_string(row->line) + ", ";
            }
            return answer + "the generic manufacturer's (--generic " + *run_.generic + "): " +
                   make_ + " has no row of its own for " + code_ + '\n';
        }
        return "  none: the window shows \"No Definition Available\"\n";
    }

    PreparedRun& run_;
    std::string make_;
    std::string code_;
    std::vector<PairRow> read_;
    std::vector<PairRow> kept_;  // as the decisions so far leave them
    std::vector<DecisionChanges> decided_;
    std::map<std::tuple<std::size_t, std::size_t, std::string, bool>, std::size_t> madeBy_;
    std::vector<std::string> findings_;
    std::vector<PairRow> written_;
    bool listed_ = false;
    std::vector<PairRow> generic_;  // the generic manufacturer's rows of the code, written
    std::optional<std::string> copied_;
};

}  // namespace

void Explain(const ImportOptions& options, std::string_view make, std::string_view code,
             std::ostream& out) {
    PreparedRun run = PrepareRun(options);
    // The pair as the reader makes every row's: trimmed, the code upper-cased.
    std::string pairCode(Trimmed(code));
    UpperCaseAscii(pairCode);
    Explaining explaining(run, std::string(Trimmed(make)), pairCode);

    const std::unique_ptr<CodeTable> table = CodeTableInMemory(options.layout);
    ImportSummary summary;
    NoProgress progress;
    ImportRows(*table, options, run, progress, summary, &explaining);
    explaining.Tell(out);
}
