#pragma once

// Each command run as the program runs it: what it prints, how its errors are
// told, and the status it ends with (vantrel-import(1), EXIT STATUS).

#include "import/cli/command_line.h"

inline constexpr int kFailed = 1;  // nothing changed on disk; with --check, something found

int RunImport(const CommandLine& line);
int RunCheck(const CommandLine& line);
int RunExplain(const CommandLine& line);
