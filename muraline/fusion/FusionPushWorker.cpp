#include "fusion/FusionPushWorker.h"

#include "link/transport/DeviceLink.h"

#include <algorithm>

FusionPushWorker::FusionPushWorker(DeviceLink& link, QObject* parent)
    : QObject(parent), m_link(link), m_thread([this] { Run(); })
{}

FusionPushWorker::~FusionPushWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void FusionPushWorker::Push(int key, std::vector<FusionDatagram> datagrams, unsigned contents)
{
    {
        const std::lock_guard lock(m_mutex);
        // A push never takes a place before a hold: what waits there goes where the link
        // pointed before it moved.
        const auto queued = std::find_if(m_queue.rbegin(), m_queue.rend(), [key](const Job& job) {
            return job.hold || job.key == key;
        });
        // Only a push that carries at least what the queued one does may take its place: a bare
        // record must not drop a queued map, nor anything drop a push that says not what it
        // carries (curve blocks, option sequences). Those queue behind it instead.
        const bool covers = queued != m_queue.rend() && !queued->hold && queued->contents != 0 &&
                            (contents & queued->contents) == queued->contents;
        if (covers) {
            queued->datagrams = std::move(datagrams);
            queued->contents = contents;
        } else {
            m_queue.push_back({key, std::move(datagrams), contents});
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

void FusionPushWorker::PushHold(int key, std::vector<FusionDatagram> datagrams)
{
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back({key, std::move(datagrams), 0, true});
    }
    m_wake.notify_all();
}

void FusionPushWorker::Release(bool send)
{
    {
        const std::lock_guard lock(m_mutex);
        m_release = send;
    }
    m_wake.notify_all();
}

std::optional<bool> FusionPushWorker::Hold(int key)
{
    emit held(key);
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_stopping || m_release.has_value(); });
    if (m_stopping) {
        return std::nullopt;
    }
    const bool send = *m_release;
    m_release.reset();
    return send;
}

bool FusionPushWorker::Wait(std::chrono::microseconds gap)
{
    std::unique_lock lock(m_mutex);
    return !m_wake.wait_for(lock, gap, [this] { return m_stopping; });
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
            m_running = true;
        }
        if (job.hold) {
            const std::optional<bool> send = Hold(job.key);
            if (!send) {
                return;
            }
            if (!*send) {
                job.datagrams.clear();
            }
        }
        if ((!job.hold || !job.datagrams.empty()) && !Send(job)) {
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
    for (const FusionDatagram& datagram : job.datagrams) {
        if (!m_link.Write(datagram.bytes)) {
            break;
        }
        ++sent;
        emit progress(job.key, sent, total);
        if (!Wait(datagram.gapAfter)) {
            return false;
        }
    }
    emit finished(job.key, sent, total);
    return true;
}
