#pragma once

// The rows the decisions work on, one decision after the other: which are left
// out so far, and what the decisions counted. A decision sees the rows the
// ones before it kept, and its condition (if=) tests a row among those. Rows a
// fill made are passed by: they are copies of rows decided already. What a
// decision does to a row goes to the observer, when there is one.

#include "import/checks/finding_kind.h"
#include "import/common/row_observer.h"
#include "import/common/source_row.h"
#include "import/decisions/decision.h"
#include "import/decisions/decision_scope.h"
#include "import/decisions/decision_tallies.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class DecisionRows {
public:
    // `scopeNames` as decision_scope.h makes them.
    DecisionRows(std::vector<SourceRow>& rows, const CheckSettings& settings,
                 const std::vector<std::string>& scopeNames, DecisionTallies& tallies,
                 RowObserver* observer = nullptr);

    // The decision that acts next, by its place in the decisions file's list,
    // as the observer hears of it.
    void Deciding(std::size_t decision) { decision_ = decision; }

    const CheckSettings& Settings() const { return settings_; }

    // Whether a row is in a decision's scope and meets its condition, judged
    // among the rows kept when it was made.
    class Matching {
    public:
        Matching(const Decision& decision, const std::vector<std::string>& scopeNames,
                 RowTest condition)
            : scope_(decision, scopeNames), condition_(std::move(condition)), of_(decision.of) {}
        bool operator()(const SourceRow& row) const { return InScope(row) && Meets(row); }
        bool InScope(const SourceRow& row) const { return scope_.Takes(row); }
        const Scope& TheScope() const { return scope_; }
        // Meets the condition, in scope or not.
        bool Meets(const SourceRow& row) const {
            if (!condition_) {
                return true;
            }
            const std::optional<RowFinding> found = condition_(row);
            return found && (!of_ || found->IsAbout(*of_));
        }

    private:
        Scope scope_;
        RowTest condition_;
        const std::optional<std::string>& of_;
    };
    Matching Matcher(const Decision& decision) const;

    // Calls `action(row, index)` for every kept row in the decision's scope
    // that meets its condition. A text the action changes is a row mended.
    template <typename Action>
    void ForEachKept(const Decision& decision, const Action& action) {
        ForEachKept(decision, [](const SourceRow&) { return true; }, action);
    }

    // The same for the rows `first` takes: a test cheaper than the
    // condition, asked before it (replace: the rows that hold its text).
    template <typename First, typename Action>
    void ForEachKept(const Decision& decision, const First& first, const Action& action) {
        const Matching matches = Matcher(decision);
        const auto visit = [&](std::size_t i) {
            if (!IsKept(i) || !matches.InScope(rows_[i]) || !first(rows_[i]) ||
                !matches.Meets(rows_[i])) {
                return;
            }
            if (observer_ == nullptr) {
                action(rows_[i], i);
                return;
            }
            const std::string before = rows_[i].text;
            action(rows_[i], i);
            if (rows_[i].text != before) {
                observer_->Mended(decision_, rows_[i]);
            }
        };
        for (const auto& [begin, end] : Spans(decision, matches)) {
            for (std::size_t i = begin; i < end; ++i) {
                visit(i);
            }
        }
    }

    // The rows kept so far, but those a fill made.
    std::vector<const SourceRow*> Kept() const;
    bool IsLeftOut(std::size_t index) const { return out_[index] != 0; }
    // Kept so far, and not made by a fill: a row decisions act on.
    bool IsKept(std::size_t index) const { return out_[index] == 0 && !rows_[index].filled; }
    void LeaveOut(std::size_t index);

    const std::vector<SourceRow>& Rows() const { return rows_; }
    // Adds rows after the others.
    void Add(std::vector<SourceRow> rows);

    void Tally(std::string_view name, std::uint64_t count = 1) { tallies_.Add(name, count); }

    // What the decision says of a manufacturer and code beyond the rows it
    // changes (a fill refused), for the observer.
    void Note(std::string_view make, std::string_view code, std::string_view what) {
        if (observer_ != nullptr) {
            observer_->Noted(decision_, make, code, what);
        }
    }
    // "FILE:LINE, MAKE's row", as messages name a row.
    std::string Place(const SourceRow& row) const;

    // Once every decision has applied: the rows left out leave the list.
    void Finish();

private:
    // The spans of rows, in order, that hold every row the scope may take:
    // where the rows read are in the order of their inputs and lines, only
    // those of its lines, and the rows added after them.
    std::vector<std::pair<std::size_t, std::size_t>> Spans(const Decision& decision,
                                                           const Matching& matches) const;

    std::vector<SourceRow>& rows_;
    const CheckSettings& settings_;
    const std::vector<std::string>& scopeNames_;
    DecisionTallies& tallies_;
    RowObserver* observer_;
    std::size_t decision_ = 0;
    std::vector<char> out_;  // not 0: left out
    std::size_t read_;       // the rows there were at first, read from the inputs
    bool inOrder_;           // those are in the order of their inputs and lines
};
