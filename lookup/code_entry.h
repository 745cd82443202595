#pragma once

// The rule of a code the window can look up: what the code field holds is
// judged by its first letter and its length in characters. The window's rules
// (lookup_rules.h) ask it on every change of the field, and vantrel-import
// asks it of every row's code, so that the rows it counts as ones the window
// cannot look up are the ones the window never asks for.

#include <string_view>

enum class CodeEntryState { Rejected, Incomplete, Complete };

// Rejected: not empty and not beginning with "P" or "U". Complete: otherwise,
// exactly five characters (UTF-8 code points). Incomplete: anything else.
CodeEntryState JudgeCodeEntry(std::string_view code);
