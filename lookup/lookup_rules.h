#pragma once

// What happens when the user changes the code field or picks a manufacturer:
// judge the typed code (code_entry.h), turn away a wrong first letter, decide
// when to look a code up, and fill the definition box. The rules keep no state; they reach the
// window only through CodeView.

#include "lookup/code_entry.h"

#include <string>
#include <string_view>

class CodeDatabase;

inline constexpr std::string_view kNoDefinition = "No Definition Available";
inline constexpr std::string_view kCodeHint = "P#### or U####";

// The reads and writes of the window that the rules use. Texts are byte
// strings (UTF-8 for what the user typed; the manufacturer exactly as the
// database holds it).
class CodeView {
public:
    virtual ~CodeView() = default;

    virtual std::string ManufacturerText() const = 0;  // empty when nothing is selected
    virtual std::string CodeText() const = 0;
    // Emptying the field is a change of its text: an implementation may, and
    // the window does, run CodeChange again from inside this call.
    virtual void ClearCode() = 0;
    virtual void SetCodeHint(std::string_view hint) = 0;
    virtual void ShowCodeHint() = 0;
    virtual void ClearDefinition() = 0;
    virtual void SetDefinition(std::string_view text) = 0;
    virtual std::string DefinitionText() const = 0;
};

// The code field's text changed (by the user or by the program).
void CodeChange(CodeView& view, const CodeDatabase& database);
// The user picked a manufacturer.
void ManufacturerChange(CodeView& view, const CodeDatabase& database);
// Looks up the selected manufacturer's definition of the code in the field.
void LookUp(CodeView& view, const CodeDatabase& database);
