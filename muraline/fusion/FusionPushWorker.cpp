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
        const auto queued = std::find_if(m_queue.rbegin(), m_queue.rend(),
                                         [key](const Job& job) { return job.key == key; });
        // Only a push that carries at least what the queued one does may take its place: a bare
        // record must not drop a queued map, nor anything drop a push that says not what it
        // carries (curve blocks, option sequences). Those queue behind it instead.
        const bool covers = queued != m_queue.rend() && queued->contents != 0 &&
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
        }
        const int total = int(job.datagrams.size());
        int sent = 0;
        for (const FusionDatagram& datagram : job.datagrams) {
            if (!m_link.Write(datagram.bytes)) {
                break;
            }
            ++sent;
            emit progress(job.key, sent, total);
            if (!Wait(datagram.gapAfter)) {
                return;
            }
        }
        emit finished(job.key, sent, total);
    }
}
