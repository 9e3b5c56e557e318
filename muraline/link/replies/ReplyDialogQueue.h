#pragma once

#include <functional>
#include <memory>

class QObject;

// Runs the modal dialogs that device replies open. A modal dialog runs its own event loop, where
// the device may answer again: so a dialog opens by a queued call once the dispatch has returned,
// with what its handler copied from the frame, and while one of the queue's dialogs is asked for
// or showing, a further one is dropped, so that repeated replies never nest dialogs. Copies share
// one queue; calls still pending when the last copy goes never run. UI thread only.
class ReplyDialogQueue
{
public:
    ReplyDialogQueue();

    // Queues open to run after the dispatch; false, with nothing queued, while a dialog of this
    // queue is pending or open.
    bool Open(std::function<void()> open) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
