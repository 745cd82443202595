#include "import/decisions/decision_rows.h"

DecisionRows::DecisionRows(std::vector<SourceRow>& rows, const CheckSettings& settings,
                           const std::vector<std::string>& scopeNames, DecisionTallies& tallies,
                           RowObserver* observer)
    : rows_(rows),
      settings_(settings),
      scopeNames_(scopeNames),
      tallies_(tallies),
      observer_(observer),
      out_(rows.size(), false) {}

void DecisionRows::LeaveOut(std::size_t index) {
    out_[index] = true;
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
    out_.resize(rows_.size(), false);
}

std::string DecisionRows::Place(const SourceRow& row) const {
    return settings_.inputNames[row.input] + ":" + std::to_string(row.line) + ", " + row.make +
           "'s row";
}

void DecisionRows::Finish() {
    std::size_t i = 0;
    std::erase_if(rows_, [&](const SourceRow&) { return out_[i++]; });
}
