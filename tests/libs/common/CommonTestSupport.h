/*
 * Gives the tests shared helpers for watching the logger, handling whole files, and running
 * programs or code in a child process. The logger's callback, level and output belong to the whole
 * process, so LogCapture and LoggerDefaults set them and afterwards put back fixed defaults, not
 * the values found before. Captured records pass through a static callback into one store under a
 * mutex, and readers get a copy of it. RunProgram and RunInChild wait for their child and turn an
 * end other than a normal exit into -1.
 */
#pragma once

#include "ZR_Common.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace common_test {

// Collects the records that reach the logger while it lives, at every level.
class LogCapture
{
public:
    struct Record
    {
        std::string module;
        int level;
        std::string text;
    };

    LogCapture()
    {
        // Records outlive their LogCapture in the static store, so it is emptied before the
        // callback goes in.
        Clear();
        ZR_LogSetCallback(&LogCapture::Write);
        ZR_LogSetLevel(ZR_LOG_DEBUG);
    }
    ~LogCapture()
    {
        ZR_LogSetCallback(ZR_LogDefaultCallback);
        ZR_LogSetLevel(ZR_LOG_WARNING);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static std::vector<Record> Records()
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        return Store();
    }
    static void Clear()
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        Store().clear();
    }
    static size_t CountAt(int level)
    {
        size_t count = 0;
        // Records() locks and returns a copy, so the loop runs without the lock. Holding Mutex()
        // here as well would deadlock, since std::mutex is not recursive.
        for (const Record& record : Records()) {
            count += record.level == level ? 1 : 0;
        }
        return count;
    }

private:
    static void Write(const char* module, int level, const char* format, va_list args)
        ZR_PRINTF_LIKE(3, 0)
    {
        // A message of more than 1023 bytes is cut to fit, and a null format gives an empty text.
        char text[1024] = {};
        if (format != nullptr) {
            std::vsnprintf(text, sizeof text, format, args);
        }
        const std::lock_guard<std::mutex> lock(Mutex());
        Store().push_back(Record{module != nullptr ? module : "", level, text});
    }
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<Record>& Store()
    {
        static std::vector<Record> records;
        return records;
    }
};

// Puts every logger setting back to its default, before and after a test.
class LoggerDefaults : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        // TearDown runs before the fixture's members are destroyed, so Fini closes the log file
        // before a QTemporaryDir member deletes the folder around it.
        libZR_Common_Fini();
        ZR_LogSetCallback(ZR_LogDefaultCallback);
        ZR_LogSetLevel(ZR_LOG_WARNING);
        ZR_LogSetOutputFile("stderr");
        ZR_LogSetOutputFormat(0);
        ZR_LogSetTimeFormat(1);
        ZR_LogSetEOL("\r\n");
        ZR_LogSetThreadSafe(1);
        ZR_LogSetAutoRotate(1);
        ZR_LogSetRotateSize(1048576);
        ZR_LogSetMaxArchives(16);
        ZR_LogSetAutoArchive(1);
    }
};

inline std::string ReadWholeFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string. Binary mode keeps "\r\n" as it was
    // written.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline bool FileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// Runs a program from its argument vector (no shell); its standard output goes to output when
// given. The exit code, or -1 when it could not run or was killed.
inline int RunProgram(const std::vector<std::string>& arguments, std::string* output = nullptr)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    // O_CLOEXEC keeps both pipe ends out of the started program. The dup2 copy on its standard
    // output does not carry the flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output != nullptr) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to close before the read loop, or read would never report the end
    // of the output.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return -1;
    }
    char chunk[65536];
    ssize_t count = 0;
    // Reading comes before waitpid: a child with more output than the pipe holds would block in
    // write while the parent waited for its exit.
    while ((count = read(pipeFds[0], chunk, sizeof chunk)) > 0) {
        if (output != nullptr) {
            output->append(chunk, static_cast<size_t>(count));
        }
    }
    close(pipeFds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

inline bool ProgramAvailable(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// Runs body in a child process (for what must not touch the test process: resource limits,
// network namespaces); its result is the exit code, -1 when the child died otherwise.
inline int RunInChild(const std::function<int()>& body)
{
    // Pending text is written before the fork, or a flush in the child would write it a second
    // time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // _exit runs no static destructors and flushes no stdio buffers, so body must flush what
        // it wants kept. The low 8 bits of the result arrive: 256 would read as 0.
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Exit code of a child that could not set up what it needed.
inline constexpr int kChildSkipped = 77;

} // namespace common_test
