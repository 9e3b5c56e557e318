#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zr {

// What became of one program run.
struct CommandResult
{
    bool started = false;
    bool timedOut = false;
    // The exit status; -1 when the program did not end by itself.
    int exitCode = -1;
    // Its standard output and error, at most kCommandOutputLimit bytes each (the rest is read and
    // dropped, so that a talkative program never blocks on a full pipe).
    std::string output;
    std::string errors;

    bool Succeeded() const { return started && !timedOut && exitCode == 0; }
};

inline constexpr size_t kCommandOutputLimit = 64 * 1024;

// Runs the program at arguments[0] (a path: no shell and no PATH search) with exactly these
// arguments, standard input from /dev/null, no other descriptor of the caller, the default
// signal dispositions, and the environment PATH=/usr/sbin:/usr/bin:/sbin:/bin and LC_ALL=C (so
// that messages and answers are untranslated). It runs in a process group of its own: when it
// has not ended within the time-out, the whole group is killed and the program reaped. An
// argument holding a NUL byte could not be passed whole, so nothing is started then.
CommandResult RunCommand(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeout);

// "program: first line of its error output (exit N)" or the reason it did not run, for a log line.
std::string DescribeFailure(const std::vector<std::string>& arguments, const CommandResult& result);

} // namespace zr
