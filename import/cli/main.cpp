// vantrel-import: builds a bus.db for Vantrel from CSV or TSV files, checks
// them (--check), or tells how one answer comes about (--explain). The command
// line is read in command_line.cpp, the commands run in command_runs.cpp, and
// the work is in commands/.

#include "import/cli/command_line.h"
#include "import/cli/command_runs.h"

int main(int argc, char** argv) {
    const CommandLine line = ReadCommandLine(argc, argv);
    if (line.exitStatus) {
        return *line.exitStatus;
    }
    switch (line.command) {
    case Command::Check:
        return RunCheck(line);
    case Command::Explain:
        return RunExplain(line);
    case Command::Import:
        break;
    }
    return RunImport(line);
}
