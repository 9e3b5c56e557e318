/*
 * A timer moves the position on at its own pace, while the worker's finished signal alone decides
 * the end, so the bar can reach full before the push is done.
 */
#include "fusion/FusionStoreProgress.h"

#include "fusion/FusionPushWorker.h"

#include <algorithm>

FusionStoreProgress::FusionStoreProgress(FusionPushWorker& pushes, int key, QObject* parent)
    : QObject(parent), m_key(key)
{
    m_timer.setInterval(kTick);
    connect(&m_timer, &QTimer::timeout, this, &FusionStoreProgress::Tick);
    // The worker emits this on its own thread; naming this as the context has the lambda run on
    // the progress's thread.
    connect(&pushes, &FusionPushWorker::finished, this, [this](int pushKey, int sent, int total) {
        if (pushKey == m_key && m_running) {
            End(sent == total);
        }
    });
    m_timer.start();
}

void FusionStoreProgress::Tick()
{
    if (!m_running) {
        return;
    }
    ++m_counter;
    SetPosition(std::min(m_counter, kFull));
}

void FusionStoreProgress::Close()
{
    // m_running stays true, so the push's end is still reported through ended.
    m_timer.stop();
    SetPosition(kFull);
}

void FusionStoreProgress::End(bool stored)
{
    m_running = false;
    m_timer.stop();
    if (stored) {
        SetPosition(kFull);
    }
    emit ended(stored);
}

void FusionStoreProgress::SetPosition(int position)
{
    if (position != m_position) {
        m_position = position;
        emit positionChanged(position);
    }
}
