/*
 * Callers queue jobs under the mutex, and one thread takes them from the front and sends each with
 * the mutex released, so a push can be queued while another is being paced. One condition variable
 * announces both new jobs and the stop, so a pacing wait may be woken by an unrelated push and
 * then goes back to waiting. The destructor raises the stop flag, which the loop and the pacing
 * both check, and then joins the thread.
 */
#include "fusion/FusionPushWorker.h"

#include "link/transport/DeviceLink.h"

#include <algorithm>

FusionPushWorker::FusionPushWorker(QObject* parent)
    : FusionPushWorker(FusionPushClock::Steady(), parent)
{}

// Run starts using the mutex, the queue and the flags as soon as the thread exists, so m_thread
// must stay the last member declared.
FusionPushWorker::FusionPushWorker(FusionPushClock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_thread([this] { Run(); })
{}

FusionPushWorker::~FusionPushWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    // Joined with the mutex released: the thread needs it to see m_stopping, and would otherwise
    // never end.
    m_thread.join();
}

void FusionPushWorker::Push(DeviceLinkRef link, int key, std::vector<FusionDatagram> datagrams,
                            unsigned contents)
{
    {
        const std::lock_guard lock(m_mutex);
        // Searched from the back because several jobs of one key can wait; replacing an older one
        // would send the new push ahead of a job queued before it.
        const auto queued = std::find_if(m_queue.rbegin(), m_queue.rend(),
                                         [key](const Job& job) { return job.key == key; });
        // Only a push that carries at least what the queued one does may take its place: a bare
        // record must not drop a queued map, nor anything drop a push that says not what it
        // carries (curve blocks, option sequences). Nor may a push for another controller: what
        // waits was meant for its own. Those queue behind it instead.
        const bool covers = queued != m_queue.rend() && queued->link.link == link.link &&
                            queued->contents != 0 &&
                            (contents & queued->contents) == queued->contents;
        // A queued map and record (3) is not covered by a record alone, as 2 & 3 is 2; a new 3
        // does cover a queued 2.
        if (covers) {
            queued->link = link;
            queued->datagrams = std::move(datagrams);
            queued->contents = contents;
        } else {
            m_queue.push_back({link, key, std::move(datagrams), contents});
        }
    }
    m_wake.notify_all();
}

std::optional<unsigned> FusionPushWorker::Queued(int key) const
{
    const std::lock_guard lock(m_mutex);
    const auto queued = std::find_if(m_queue.rbegin(), m_queue.rend(),
                                     [key](const Job& job) { return job.key == key; });
    return queued != m_queue.rend() ? std::optional<unsigned>(queued->contents) : std::nullopt;
}

bool FusionPushWorker::Idle() const
{
    const std::lock_guard lock(m_mutex);
    return m_queue.empty() && !m_running;
}

bool FusionPushWorker::WaitUntil(FusionPushClock::TimePoint deadline)
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping && m_clock.Now() < deadline) {
        m_clock.WaitUntil(lock, m_wake, deadline);
    }
    return !m_stopping;
}

bool FusionPushWorker::Stopping() const
{
    const std::lock_guard lock(m_mutex);
    return m_stopping;
}

void FusionPushWorker::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) {
                return;
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
            // Set under the same lock as the removal, so Idle cannot see an empty queue while this
            // job is still unsent.
            m_running = true;
        }
        if (!Send(job)) {
            return;
        }
        const std::lock_guard lock(m_mutex);
        m_running = false;
    }
}

bool FusionPushWorker::Send(const Job& job)
{
    const int total = int(job.datagrams.size());
    int sent = 0;
    FusionPushClock::TimePoint due = m_clock.Now();
    for (const FusionDatagram& datagram : job.datagrams) {
        // Ending here reports sent below total; a push without datagrams reports 0 of 0.
        if (job.link.link == nullptr || job.link.held || !job.link.link->Write(datagram.bytes)) {
            break;
        }
        ++sent;
        emit progress(job.key, sent, total);
        const std::chrono::microseconds gap = datagram.gapAfter;
        if (gap <= std::chrono::microseconds::zero()) {
            // Without a gap there is no wait to notice the stop, so it is checked here.
            if (Stopping()) {
                return false;
            }
            continue;
        }
        // With gaps of 10 ms and a datagram due at 10 but sent at 13, the next is due at max(20,
        // 18) = 20. Sent at 30 after a stall, it is followed at max(20, 35) = 35.
        due = std::max(due + gap, m_clock.Now() + gap / 2);
        if (!WaitUntil(due)) {
            return false;
        }
    }
    emit finished(job.key, sent, total);
    return true;
}
