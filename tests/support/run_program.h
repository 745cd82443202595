#pragma once

// Runs a program of the build in a child process, as a user would from a
// shell: arguments, working folder, standard input from bytes, standard
// output and error captured. For tests of command-line programs.

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct RunOptions {
    std::filesystem::path workingFolder{};  // the test's own when empty
    std::string standardInput{};
    bool errorToTerminal = false;       // standard error is a pseudo-terminal
    std::optional<std::string> user{};  // run as this user (needs root)
};

struct ProgramRun {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string output;
    std::string error;
};

// A program started in the background; killed and awaited by the destructor
// when it still runs.
class RunningProgram {
public:
    RunningProgram(const std::vector<std::string>& arguments, const RunOptions& options = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    void Signal(int signal);
    // Waits for the end and collects what it printed.
    ProgramRun Wait();

private:
    std::filesystem::path folder_;  // the captured streams
    pid_t pid_ = -1;
    int terminal_ = -1;  // the pseudo-terminal's master side
    std::string terminalText_;
};

ProgramRun RunProgram(const std::vector<std::string>& arguments, const RunOptions& options = {});
