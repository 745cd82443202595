#pragma once

// The small text rules of a row: trimming, upper-casing codes, and telling
// valid UTF-8 from other bytes. Which codes the window can look up is the
// window's own rule (lookup/code_entry.h).

#include <string>
#include <string_view>

// Without spaces, tabs and line breaks at either end.
std::string_view Trimmed(std::string_view text);

// ASCII letters to upper case; other bytes stay as they are.
void UpperCaseAscii(std::string& text);

// Well-formed UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Header names compare without regard to ASCII case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
