/*
 * Defers each dialog to the event loop and uses a shared busy flag to admit one at a time.
 */
#include "link/replies/ReplyDialogQueue.h"

#include <QDebug>
#include <QObject>

#include <utility>

struct ReplyDialogQueue::State
{
    // The queued calls' context: they end with it.
    QObject context;
    bool busy = false;
};

ReplyDialogQueue::ReplyDialogQueue() : m_state(std::make_shared<State>())
{}

bool ReplyDialogQueue::Open(std::function<void()> open) const
{
    if (m_state->busy) {
        qDebug() << "a reply that opens a dialog while its dialog is open is dropped";
        return false;
    }
    // Set when queued, not when run, so a second request is refused even before the first dialog
    // opens.
    m_state->busy = true;
    QMetaObject::invokeMethod(
        &m_state->context,
        [open = std::move(open), left = std::weak_ptr<State>(m_state)] {
            open();
            // The last queue copy may go while the dialog is open; the weak pointer then yields
            // nothing and the flag is left alone.
            if (const std::shared_ptr<State> still = left.lock()) {
                still->busy = false;
            }
        },
        Qt::QueuedConnection);
    return true;
}
