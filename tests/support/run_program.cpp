#include "run_program.h"

#include "fixture_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int OpenOrFail(const fs::path& file, int flags) {
    const int descriptor = open(file.c_str(), flags | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        ADD_FAILURE() << "cannot open " << file;
    }
    return descriptor;
}

}  // namespace

RunningProgram::RunningProgram(const std::vector<std::string>& arguments,
                               const RunOptions& options) {
    std::string pattern = (fs::temp_directory_path() / "vantrel-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return;
    }
    folder_ = pattern;
    WriteBytes(folder_ / "in", options.standardInput);
    const int in = OpenOrFail(folder_ / "in", O_RDONLY);
    const int out = OpenOrFail(folder_ / "out", O_WRONLY | O_CREAT | O_TRUNC);
    int error = -1;
    if (!options.errorToTerminal) {
        error = OpenOrFail(folder_ / "error", O_WRONLY | O_CREAT | O_TRUNC);
    } else if (openpty(&terminal_, &error, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "cannot open a pseudo-terminal";
    }

    std::vector<std::string> command;
    if (options.user) {
        command = {"setpriv", "--reuid=" + *options.user, "--regid=nogroup", "--clear-groups"};
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : command) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        // The child: only calls that are safe after fork, then the program.
        if ((!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0) ||
            dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
            dup2(error, STDERR_FILENO) < 0) {
            _exit(126);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (pid_ < 0) {
        ADD_FAILURE() << "cannot fork";
    }
    for (const int descriptor : {in, out, error}) {
        close(descriptor);
    }
}

RunningProgram::~RunningProgram() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        Wait();
    }
    if (terminal_ >= 0) {
        close(terminal_);
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

void RunningProgram::Signal(int signal) {
    ASSERT_GT(pid_, 0);
    kill(pid_, signal);
}

ProgramRun RunningProgram::Wait() {
    ProgramRun run;
    if (pid_ <= 0) {
        return run;
    }
    // The terminal is read while the program runs: its buffer is small.
    if (terminal_ >= 0) {
        char buffer[4096];
        for (;;) {
            const ssize_t read = ::read(terminal_, buffer, sizeof buffer);
            if (read > 0) {
                terminalText_.append(buffer, static_cast<std::size_t>(read));
            } else if (read < 0 && errno == EINTR) {
                continue;
            } else {
                break;  // EIO once the program has closed its side
            }
        }
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.output = ReadBytes(folder_ / "out");
    run.error = terminal_ >= 0 ? terminalText_ : ReadBytes(folder_ / "error");
    return run;
}

ProgramRun RunProgram(const std::vector<std::string>& arguments, const RunOptions& options) {
    return RunningProgram(arguments, options).Wait();
}
