#include "lookup/lookup_rules.h"

#include "lookup/code_database.h"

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
