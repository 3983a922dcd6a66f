// A program started by a test in a process of its own: its environment and folder, its standard output and
// error read back, its exit status, and a time limit after which it is killed.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace zorbalo::testing {

class ChildProcess {
public:
    struct Options {
        // Variables to set (a value) or remove (none) in a copy of this process's environment.
        std::vector<std::pair<std::string, std::optional<std::string>>> environment;
        std::optional<std::filesystem::path> folder;
    };
    struct Result {
        int exitCode = -1; // -1 when it ended by a signal or was killed at the time limit
        bool timedOut = false;
        std::string out;
        std::string err;
    };

    // Starts argv[0] (a path, not looked up in PATH); `Started` says whether it could be.
    ChildProcess(const std::vector<std::string>& argv, const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills a child still running.
    ~ChildProcess();

    bool Started() const { return pid_ > 0; }
    // The next line of its standard output (without the line break), or none if it ends or the time passes.
    std::optional<std::string> ReadLine(std::chrono::milliseconds limit);
    // Waits for it to end, killing it at the limit, and answers everything it wrote.
    Result Finish(std::chrono::milliseconds limit);

    // The program of that name in a folder of PATH, or none.
    static std::optional<std::filesystem::path> FindProgram(const std::string& name);

    // Starts, finishes and answers in one step.
    static Result Run(const std::vector<std::string>& argv, const Options& options = {},
                      std::chrono::milliseconds limit = std::chrono::seconds(60));

private:
    // Reads what is there from both pipes for up to `limit`; false once both are closed.
    bool Pump(std::chrono::milliseconds limit);
    void Kill();

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
};

} // namespace zorbalo::testing
