#pragma once

#include "LogRotation.h"

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>
#include <deque>

namespace zr {

// The one background thread that archives rotated log files, in the order they were rotated, so
// that an archive never races the next rotation for the numbered names. Started on first use;
// stopped (after finishing what was handed to it) by Stop, after which it never starts again.
class LogArchiver
{
public:
    LogArchiver() = default;
    LogArchiver(const LogArchiver&) = delete;
    LogArchiver& operator=(const LogArchiver&) = delete;
    ~LogArchiver();

    // True when the thread runs or could be started.
    bool Start();

    void Submit(ArchiveJob job);

    // Returns once every job handed over so far is done.
    void WaitIdle();

    void Stop();

private:
    void Run();

    boost::mutex m_mutex;
    boost::condition_variable m_changed;
    std::deque<ArchiveJob> m_jobs;
    bool m_busy = false;
    bool m_stopped = false;
    boost::thread m_thread;
};

} // namespace zr
