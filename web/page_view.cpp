#include "web/page_view.h"

#include "lookup/shown_text.h"

PageView::PageView(CodeDatabase database)
    : database_(std::move(database)), manufacturers_(database_.Manufacturers()) {
    shownManufacturers_.reserve(manufacturers_.size());
    for (const std::string& manufacturer : manufacturers_) {
        shownManufacturers_.push_back(ShownText(manufacturer));
    }
    if (!manufacturers_.empty()) {
        selected_ = 0;
    }
}

void PageView::Pick(std::size_t index) {
    if (index >= manufacturers_.size()) {
        return;
    }
    selected_ = index;
    ManufacturerChange(*this, database_);
}

void PageView::EditCode(std::string_view text) {
    code_ = text;
    CodeChange(*this, database_);
}

std::string PageView::ManufacturerText() const {
    return selected_.has_value() ? manufacturers_[*selected_] : std::string();
}

std::string PageView::CodeText() const {
    return code_;
}

// As in the window, emptying the field is a change of its text.
void PageView::ClearCode() {
    code_.clear();
    CodeChange(*this, database_);
}

void PageView::SetCodeHint(std::string_view hint) {
    codeHint_ = ShownText(hint);
}

void PageView::ShowCodeHint() {
    shownHint_ = codeHint_;
}

// A lookup empties the box first, and only a lookup does.
void PageView::ClearDefinition() {
    ++lookups_;
    definition_.clear();
}

void PageView::SetDefinition(std::string_view text) {
    definition_ = ShownText(text);
}

std::string PageView::DefinitionText() const {
    return definition_;
}
