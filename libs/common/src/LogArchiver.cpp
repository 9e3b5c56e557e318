/*
 * Runs archive jobs one at a time on a single thread. Submit queues a job and Run takes it in
 * order, with m_mutex guarding the queue and both flags. Run and WaitIdle wait on the same
 * condition variable, which is why changes are announced with notify_all.
 */
#include "LogArchiver.h"

namespace zr {

LogArchiver::~LogArchiver()
{
    Stop();
}

bool LogArchiver::Start()
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    if (m_stopped) {
        return false;
    }
    if (m_thread.joinable()) {
        return true;
    }
    try {
        m_thread = boost::thread([this] { Run(); });
    } catch (const boost::thread_resource_error&) {
        return false;
    }
    return true;
}

void LogArchiver::Submit(ArchiveJob job)
{
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_all();
}

void LogArchiver::WaitIdle()
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    if (!m_thread.joinable()) {
        return;
    }
    // An empty queue is not enough: Run removes a job before doing it, and m_busy covers that
    // time.
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void LogArchiver::Stop()
{
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        // Joined without the mutex, because Run needs it to finish the remaining jobs.
        m_thread.join();
    }
}

void LogArchiver::Run()
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopped; });
        // An empty queue here means that m_stopped is set; with jobs left, work goes on after Stop
        // was called.
        if (m_jobs.empty()) {
            return;
        }
        const ArchiveJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // Submit and Start need not wait while a file is being compressed.
        lock.unlock();
        try {
            ArchiveRotated(job);
        } catch (...) {
            // The rotated file stays where it is; the next jobs still run.
        }
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

} // namespace zr
