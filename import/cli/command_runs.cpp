#include "import/cli/command_runs.h"

#include "import/cli/progress_line.h"
#include "import/cli/summary_text.h"
#include "import/commands/check_command.h"
#include "import/commands/explain_command.h"
#include "import/commands/import_command.h"
#include "import/common/import_error.h"
#include "import/platform/native_files.h"
#include "import/platform/temporary_output.h"

#include <exception>
#include <iostream>
#include <memory>
#include <new>

namespace {

// What stopped a command, on standard error. An error of the program's own
// (not ImportError) stops it as cleanly: the unfinished file is removed as the
// stack unwinds.
void Report(const std::exception_ptr& stopped) {
    try {
        std::rethrow_exception(stopped);
    } catch (const ImportError& error) {
        std::cerr << "vantrel-import: " << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "vantrel-import: out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "vantrel-import: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "vantrel-import: an error of unknown kind\n";
    }
}

}  // namespace

int RunCheck(const CommandLine& line) {
    try {
        return Check(line.options, std::cout) == 0 ? 0 : kFailed;
    } catch (...) {
        Report(std::current_exception());
    }
    return kFailed;
}

int RunExplain(const CommandLine& line) {
    try {
        Explain(line.options, line.explained[0], line.explained[1], std::cout);
        return 0;
    } catch (...) {
        Report(std::current_exception());
    }
    return kFailed;
}

int RunImport(const CommandLine& line) {
    RemoveTemporaryOutputOnSignals();
    std::unique_ptr<ImportProgress> progress;
    if (!line.quiet && ErrorIsTerminal()) {
        progress = std::make_unique<ProgressLine>(stderr);
    } else {
        progress = std::make_unique<NoProgress>();
    }
    try {
        const ImportSummary summary = Import(line.options, *progress);
        progress.reset();
        if (!line.quiet) {
            std::cout << SummaryText(summary, line.options) << std::flush;
        }
        return 0;
    } catch (...) {
        progress.reset();
        Report(std::current_exception());
    }
    std::cerr << "vantrel-import: nothing written\n";
    return kFailed;
}
