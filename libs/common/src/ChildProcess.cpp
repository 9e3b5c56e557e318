/*
 * Runs a program to its end or to a deadline and turns the outcome into a log phrase. RunCommand
 * creates two pipes, spawns the child with the setup from SpawnSetup, closes its own writing ends,
 * then drains both pipes before it waits for the exit. One deadline covers both stages, and
 * missing it kills the child's group. Failures up to and including the spawn return a result with
 * started still false.
 */
#include "ChildProcess.h"

#include "NicArguments.h"
#include "UniqueFd.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <thread>

namespace zr {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kReapPollInterval{5};

// Spawn attributes and file actions, released on every path.
class SpawnSetup
{
public:
    SpawnSetup()
    {
        posix_spawnattr_init(&m_attributes);
        posix_spawn_file_actions_init(&m_actions);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // The child's group of its own, default signals and an empty mask, standard input from
    // /dev/null, the two pipes as standard output and error, and every other descriptor closed.
    bool Prepare(int outputFd, int errorFd)
    {
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        // Group 0 means a new group whose id is the child's pid, which RunCommand relies on for
        // kill(-pid). The file actions run in the order added: the pipe ends must be duplicated to
        // 1 and 2 before everything from 3 up is closed.
        return posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETPGROUP |
                                                           POSIX_SPAWN_SETSIGMASK |
                                                           POSIX_SPAWN_SETSIGDEF) == 0 &&
               posix_spawnattr_setpgroup(&m_attributes, 0) == 0 &&
               posix_spawnattr_setsigmask(&m_attributes, &none) == 0 &&
               posix_spawnattr_setsigdefault(&m_attributes, &all) == 0 &&
               posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY,
                                                0) == 0 &&
               posix_spawn_file_actions_adddup2(&m_actions, outputFd, STDOUT_FILENO) == 0 &&
               posix_spawn_file_actions_adddup2(&m_actions, errorFd, STDERR_FILENO) == 0 &&
               posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1) == 0;
    }

    const posix_spawnattr_t* Attributes() const { return &m_attributes; }
    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }

private:
    posix_spawnattr_t m_attributes;
    posix_spawn_file_actions_t m_actions;
};

int MillisecondsUntil(Clock::time_point deadline)
{
    // Fractions of a millisecond are cut off, so 0.4 ms left gives 0, which CollectOutput takes as
    // the deadline. The cap of one hour keeps the value within an int; a longer wait just goes
    // round the loop again.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 60 * 60 * 1000));
}

// Reads both pipes until they close or the deadline passes; false at the deadline.
bool CollectOutput(int outputFd, int errorFd, Clock::time_point deadline, CommandResult& result)
{
    pollfd entries[2] = {{outputFd, POLLIN, 0}, {errorFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.output, &result.errors};
    int open = 2;
    while (open > 0) {
        const int waitMs = MillisecondsUntil(deadline);
        if (waitMs == 0) {
            return false;
        }
        const int ready = poll(entries, 2, waitMs);
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (entries[i].fd < 0 || entries[i].revents == 0) {
                continue;
            }
            char chunk[4096];
            // poll also reports a hang-up, though only POLLIN was asked for; read then returns 0
            // at the end of the stream.
            const ssize_t count = read(entries[i].fd, chunk, sizeof chunk);
            if (count > 0) {
                // With 65000 bytes held, 536 are left up to the limit of 65536: a chunk of 4096
                // adds 536 and the rest is dropped.
                const size_t room =
                    kCommandOutputLimit - std::min(kCommandOutputLimit, sinks[i]->size());
                sinks[i]->append(chunk, std::min(room, static_cast<size_t>(count)));
            } else if (count == 0 || errno != EINTR) {
                // poll ignores a negative descriptor, so the other pipe can go on alone.
                entries[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

// Waits for the child's end until the deadline; false when it is still running then. The status
// stays unknown when the child was reaped elsewhere (SIGCHLD ignored by the process).
bool AwaitExit(pid_t pid, Clock::time_point deadline, std::optional<int>& status)
{
    while (true) {
        int code = 0;
        // The child is checked before the clock, so one that has ended is still reaped when the
        // deadline has just passed.
        const pid_t ended = waitpid(pid, &code, WNOHANG);
        if (ended == pid) {
            status = code;
            return true;
        }
        if (ended < 0 && errno != EINTR) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kReapPollInterval);
    }
}

} // namespace

CommandResult RunCommand(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeout)
{
    CommandResult result;
    const bool holdsNul = std::any_of(arguments.begin(), arguments.end(), [](const auto& text) {
        return text.find('\0') != std::string::npos;
    });
    if (arguments.empty() || holdsNul) {
        return result;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers borrow the caller's strings, which must stay unchanged until the spawn; the
        // cast only serves the char* signature of posix_spawn.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    char pathEntry[] = "PATH=/usr/sbin:/usr/bin:/sbin:/bin";
    char localeEntry[] = "LC_ALL=C";
    char* environment[] = {pathEntry, localeEntry, nullptr};

    int outputPipe[2] = {-1, -1};
    int errorPipe[2] = {-1, -1};
    // Close-on-exec keeps a program started by another thread from inheriting a writing end, which
    // would hold the pipe open after this child ended.
    if (pipe2(outputPipe, O_CLOEXEC) != 0) {
        return result;
    }
    const UniqueFd outputRead(outputPipe[0]);
    UniqueFd outputWrite(outputPipe[1]);
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        return result;
    }
    const UniqueFd errorRead(errorPipe[0]);
    UniqueFd errorWrite(errorPipe[1]);

    pid_t pid = -1;
    {
        SpawnSetup setup;
        if (!setup.Prepare(outputWrite.Get(), errorWrite.Get()) ||
            posix_spawn(&pid, argv[0], setup.Actions(), setup.Attributes(), argv.data(),
                        environment) != 0) {
            return result;
        }
    }
    result.started = true;
    // Only the child may hold the writing ends, so that the pipes close when it ends.
    outputWrite.Reset();
    errorWrite.Reset();

    const Clock::time_point deadline = Clock::now() + timeout;
    std::optional<int> status;
    // Reading comes first because a child blocked on a full pipe would never exit. A descendant
    // that keeps a pipe open holds the read until the deadline, even if the program itself has
    // ended.
    const bool ended = CollectOutput(outputRead.Get(), errorRead.Get(), deadline, result) &&
                       AwaitExit(pid, deadline, status);
    if (!ended) {
        result.timedOut = true;
        // The negative pid addresses the whole group, so helpers still in it end too. Output read
        // so far stays in the result.
        kill(-pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return result;
    }
    // exitCode stays -1 after a death by signal or when the status is unknown.
    if (status && WIFEXITED(*status)) {
        result.exitCode = WEXITSTATUS(*status);
    }
    return result;
}

std::string DescribeFailure(const std::vector<std::string>& arguments, const CommandResult& result)
{
    const std::string program = arguments.empty() ? std::string() : Printable(arguments[0]);
    // Both early cases leave exitCode at -1, so they must be told apart before the code below
    // reads that as a signal.
    if (!result.started) {
        return program + " could not be started";
    }
    if (result.timedOut) {
        return program + " did not end in time and was stopped";
    }
    const std::string firstLine = result.errors.substr(0, result.errors.find('\n'));
    const std::string code =
        result.exitCode >= 0 ? "exit " + std::to_string(result.exitCode) : "killed by a signal";
    return program + ": " + (firstLine.empty() ? std::string("failed") : Printable(firstLine)) +
           " (" + code + ")";
}

} // namespace zr
