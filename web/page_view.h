#pragma once

// The page's CodeView. The page shows the list, the field, the hint and the
// box; their texts live here, and its script only passes the user's events in
// (a pick, the field's new text) and reads the texts out to show them. What
// happens on each event is the lookup rules', as in the window.

#include "lookup/code_database.h"
#include "lookup/lookup_rules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PageView final : public CodeView {
public:
    // As the window is made: the list filled from the database in its order,
    // its first entry selected, "P" in the field, the box empty, no lookup.
    explicit PageView(CodeDatabase database);

    // The list's entries as shown (UTF-8), in the database's order.
    const std::vector<std::string>& ShownManufacturers() const { return shownManufacturers_; }

    // The user picked the entry at this place of the list.
    void Pick(std::size_t index);
    // The field's text changed to this (UTF-8, upper-cased and cut to its
    // length by the field).
    void EditCode(std::string_view text);

    const std::string& Code() const { return code_; }
    // Empty until the hint is shown.
    const std::string& ShownHint() const { return shownHint_; }
    const std::string& Definition() const { return definition_; }
    // How many lookups have run: the box's text is theirs to show only after one.
    std::size_t Lookups() const { return lookups_; }

private:
    std::string ManufacturerText() const override;
    std::string CodeText() const override;
    void ClearCode() override;
    void SetCodeHint(std::string_view hint) override;
    void ShowCodeHint() override;
    void ClearDefinition() override;
    void SetDefinition(std::string_view text) override;
    std::string DefinitionText() const override;

    CodeDatabase database_;
    // Each entry's own bytes, which a lookup asks with, beside the text shown.
    std::vector<std::string> manufacturers_;
    std::vector<std::string> shownManufacturers_;
    std::optional<std::size_t> selected_;
    std::string code_ = "P";
    std::string codeHint_;
    std::string shownHint_;
    std::string definition_;
    std::size_t lookups_ = 0;
};
