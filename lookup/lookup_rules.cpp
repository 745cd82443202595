#include "lookup/lookup_rules.h"

#include "lookup/code_database.h"

#include <algorithm>

namespace {

constexpr std::size_t kCompleteLength = 5;

// Characters, not bytes: a UTF-8 continuation byte starts no character.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

}  // namespace

CodeEntryState JudgeCodeEntry(std::string_view code) {
    if (!code.empty() && code.front() != 'P' && code.front() != 'U') {
        return CodeEntryState::Rejected;
    }
    return CharacterCount(code) == kCompleteLength ? CodeEntryState::Complete
                                                   : CodeEntryState::Incomplete;
}

void CodeChange(CodeView& view, const CodeDatabase& database) {
    switch (JudgeCodeEntry(view.CodeText())) {
    case CodeEntryState::Rejected:
        view.ClearCode();
        view.SetCodeHint(kCodeHint);
        view.ShowCodeHint();
        break;
    case CodeEntryState::Incomplete:
        break;
    case CodeEntryState::Complete:
        LookUp(view, database);
        break;
    }
}

void ManufacturerChange(CodeView& view, const CodeDatabase& database) {
    LookUp(view, database);
}

void LookUp(CodeView& view, const CodeDatabase& database) {
    const std::string manufacturer = view.ManufacturerText();
    const std::string code = view.CodeText();
    view.ClearDefinition();
    view.SetDefinition(database.Definition(manufacturer, code));
    if (view.DefinitionText().empty()) {
        view.SetDefinition(kNoDefinition);
    }
}
