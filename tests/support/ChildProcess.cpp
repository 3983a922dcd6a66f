// Starting a test's child program with fork and exec, and reading its two output pipes with poll so that
// neither fills up while the other is read.
#include "support/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zorbalo::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero because poll takes a negative timeout as "wait without limit". The cast cuts off
// fractions, so 0.4 ms left also gives 0.
std::chrono::milliseconds Left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? left : std::chrono::milliseconds(0);
}

// This process's environment with the changes applied, as "NAME=value" texts.
std::vector<std::string> Environment(const ChildProcess::Options& options) {
    std::vector<std::string> result;
    for (char** e = environ; *e; ++e) result.emplace_back(*e);
    for (const auto& [name, value] : options.environment) {
        // The "=" is part of the prefix, so changing PATH leaves an entry such as PATHS=x alone.
        // The old entry goes first, so a set variable appears once and one without a value is
        // gone.
        std::erase_if(result, [&](const std::string& entry) { return entry.starts_with(name + "="); });
        if (value) result.push_back(name + "=" + *value);
    }
    return result;
}

// The result points into the strings of `texts`, which must stay alive and unchanged until execve.
// The closing null marks the end of the array for execve.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& t : texts) result.push_back(t.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options) {
    // Each early return leaves pid_ at or below zero, which is what `Started` tests.
    if (argv.empty() || ::access(argv[0].c_str(), X_OK) != 0) return;
    // Everything the child needs is made before the fork: after it, only async-signal-safe calls.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = Environment(options);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    const std::string folder = options.folder ? options.folder->string() : std::string();
    int out[2], err[2];
    // Close-on-exec drops the original descriptors in the new program, while the dup2 copies on 1
    // and 2 lose the flag and stay open.
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        // The fork has already succeeded here, so a bad folder or a failed exec shows only as exit
        // code 126 or 127, with `Started` true.
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execve(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The parent's write ends are closed by now. If it kept them, read would never report the end
    // of the output.
    if (pid_ < 0) {
        ::close(out[0]);
        ::close(err[0]);
        return;
    }
    outFd_ = out[0];
    errFd_ = err[0];
}

ChildProcess::~ChildProcess() {
    // The child is ended before the read ends close, so what it writes on SIGTERM does not hit a
    // broken pipe.
    Kill();
    if (outFd_ >= 0) ::close(outFd_);
    if (errFd_ >= 0) ::close(errFd_);
}

bool ChildProcess::Pump(std::chrono::milliseconds limit) {
    // A pipe already closed stays in the array as -1, which poll skips, leaving its revents at 0.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (outFd_ < 0 && errFd_ < 0) return false;
    if (::poll(fds, 2, static_cast<int>(limit.count())) < 0) return errno == EINTR;
    int* fd[2] = {&outFd_, &errFd_};
    std::string* text[2] = {&out_, &err_};
    for (int i = 0; i < 2; ++i) {
        // POLLHUP counts too, since the end of a pipe can come without POLLIN; read then returns 0
        // and the descriptor is closed. One read per reported pipe keeps the call from blocking.
        if (*fd[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buffer[4096];
        const ssize_t n = ::read(*fd[i], buffer, sizeof buffer);
        if (n > 0) {
            text[i]->append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ::close(*fd[i]);
            *fd[i] = -1;
        }
    }
    return outFd_ >= 0 || errFd_ >= 0;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        // Text already buffered is searched before any waiting, so a complete line is returned
        // even with a limit of zero.
        if (const size_t end = out_.find('\n'); end != std::string::npos) {
            std::string line = out_.substr(0, end);
            out_.erase(0, end + 1);
            return line;
        }
        // A last piece without a line break is not returned but stays in out_ for `Finish`.
        if (Clock::now() >= deadline || !Pump(Left(deadline))) return std::nullopt;
    }
}

ChildProcess::Result ChildProcess::Finish(std::chrono::milliseconds limit) {
    Result result;
    if (!Started()) {
        result.err = "the program could not be started";
        return result;
    }
    const auto deadline = Clock::now() + limit;
    // The pipes are drained before the wait, because a child blocked on a full pipe would never
    // exit. Both loops share one deadline.
    while (Clock::now() < deadline && Pump(Left(deadline))) {
    }
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (done == pid_) {
        // Forgetting the reaped pid keeps the destructor from signalling another process that was
        // given the same number.
        pid_ = -1;
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    } else {
        result.timedOut = true;
        Kill();
    }
    result.out = std::move(out_);
    result.err = std::move(err_);
    return result;
}

void ChildProcess::Kill() {
    // The guard matters beyond "nothing to do": kill with -1 would signal every process this one
    // may signal.
    if (pid_ <= 0) return;
    // A polite end first, so that a server can remove its lock files.
    ::kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
}

std::optional<std::filesystem::path> ChildProcess::FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "/usr/bin:/bin";
    // "/usr/bin:/bin" gives [0,8), then start 9 gives [9,13), and start 14 ends the loop. An empty
    // element yields the bare name, meaning the current folder.
    for (size_t start = 0; start <= folders.size();) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& argv, const Options& options,
                                       std::chrono::milliseconds limit) {
    ChildProcess child(argv, options);
    return child.Finish(limit);
}

} // namespace zorbalo::testing
