/*
 * Runs a link's thread body and carries its calls to the owner's thread through a message port. A
 * stop raises the flag before it signals the event, so the woken worker already sees it, and the
 * join waits for any hand-off to return.
 */
#include "link/transport/LinkWorker.h"

#include <algorithm>

LinkWorker::LinkWorker(QObject* owner) : m_port(owner)
{}

LinkWorker::~LinkWorker()
{
    RequestStop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void LinkWorker::Start(std::function<void(LinkWorker&)> body)
{
    m_thread = std::thread([this, body = std::move(body)] { body(*this); });
}

bool LinkWorker::HandOff(const std::function<void()>& call)
{
    if (StopRequested()) {
        return false;
    }
    return m_port.Send([this, &call] {
        // Counted around the call so that a stop made from inside it sees a depth above 0 and does
        // not join a thread that is waiting for this very call.
        ++m_handOffDepth;
        call();
        --m_handOffDepth;
    });
}

bool LinkWorker::Post(std::function<void()> call)
{
    return m_port.Post(std::move(call));
}

void LinkWorker::RequestStop()
{
    m_stop = true;
    m_stopEvent.Signal();
    m_port.Close();
}

bool LinkWorker::TryJoin()
{
    if (InHandOff()) {
        return false;
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return true;
}

void StopWorker(std::unique_ptr<LinkWorker> worker, StoppedWorkers& stopped)
{
    if (worker == nullptr) {
        return;
    }
    worker->RequestStop();
    if (!worker->TryJoin()) {
        stopped.push_back(std::move(worker));
    }
}

void ReapWorkers(StoppedWorkers& stopped)
{
    std::erase_if(stopped,
                  [](const std::unique_ptr<LinkWorker>& worker) { return worker->TryJoin(); });
}
