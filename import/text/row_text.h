#pragma once

// The small text rules of a row: trimming and upper-casing codes. Which codes
// the window can look up is the window's own rule (lookup/code_entry.h), and
// which texts are UTF-8 the views' (common/utf8_text.h).

#include <string>
#include <string_view>

// Without spaces, tabs and line breaks at either end.
std::string_view Trimmed(std::string_view text);

// ASCII letters to upper case; other bytes stay as they are.
void UpperCaseAscii(std::string& text);

// Header names compare without regard to ASCII case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
