#include "import/decisions/decision_rows.h"

#include <algorithm>

DecisionRows::DecisionRows(std::vector<SourceRow>& rows, const CheckSettings& settings,
                           const std::vector<std::string>& scopeNames, DecisionTallies& tallies,
                           RowObserver* observer)
    : rows_(rows),
      settings_(settings),
      scopeNames_(scopeNames),
      tallies_(tallies),
      observer_(observer),
      out_(rows.size(), 0),
      read_(rows.size()),
      inOrder_(std::is_sorted(rows.begin(), rows.end(), [](const SourceRow& a, const SourceRow& b) {
          return std::pair(a.input, a.line) < std::pair(b.input, b.line);
      })) {}

std::vector<std::pair<std::size_t, std::size_t>> DecisionRows::Spans(
    const Decision& decision, const Matching& matches) const {
    if (!decision.lines || !inOrder_) {
        return {{0, rows_.size()}};
    }
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    const auto read = rows_.begin() + static_cast<std::ptrdiff_t>(read_);
    for (std::size_t input = 0; input < scopeNames_.size(); ++input) {
        if (!matches.TheScope().TakesInput(input)) {
            continue;
        }
        const auto first = std::lower_bound(
            rows_.begin(), read, std::pair(input, decision.lines->first),
            [](const SourceRow& row, const std::pair<std::size_t, std::size_t>& place) {
                return std::pair(row.input, row.line) < place;
            });
        const auto last = std::upper_bound(
            first, read, std::pair(input, decision.lines->second),
            [](const std::pair<std::size_t, std::size_t>& place, const SourceRow& row) {
                return place < std::pair(row.input, row.line);
            });
        spans.emplace_back(first - rows_.begin(), last - rows_.begin());
    }
    spans.emplace_back(read_, rows_.size());
    return spans;
}

void DecisionRows::LeaveOut(std::size_t index) {
    out_[index] = 1;
    if (observer_ != nullptr) {
        observer_->LeftOut(decision_, rows_[index]);
    }
}

DecisionRows::Matching DecisionRows::Matcher(const Decision& decision) const {
    RowTest condition;
    if (decision.condition != nullptr) {
        condition = decision.condition->rowTest(Kept(), settings_);
    }
    return Matching(decision, scopeNames_, std::move(condition));
}

std::vector<const SourceRow*> DecisionRows::Kept() const {
    std::vector<const SourceRow*> kept;
    kept.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (IsKept(i)) {
            kept.push_back(&rows_[i]);
        }
    }
    return kept;
}

void DecisionRows::Add(std::vector<SourceRow> rows) {
    // One row at a time: the list grows as a vector does, not once a call.
    for (SourceRow& row : rows) {
        rows_.push_back(std::move(row));
        if (observer_ != nullptr) {
            observer_->Made(decision_, rows_.back());
        }
    }
    out_.resize(rows_.size(), 0);
}

std::string DecisionRows::Place(const SourceRow& row) const {
    return settings_.inputNames[row.input] + ":" + std::to_string(row.line) + ", " + row.make +
           "'s row";
}

void DecisionRows::Finish() {
    std::size_t i = 0;
    std::erase_if(rows_, [&](const SourceRow&) { return out_[i++]; });
}
