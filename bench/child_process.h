#pragma once

// Runs another program to its end, for benchmarks that time whole programs:
// its exit status and its peak memory, as the kernel counted them.

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    int status = -1;     // exit status, or -1 when it did not exit normally
    long maxRssKiB = 0;  // maximum resident set size
};

// Standard input, output and error go to /dev/null.
ChildRun RunChild(const std::vector<std::string>& arguments);

}  // namespace bench
