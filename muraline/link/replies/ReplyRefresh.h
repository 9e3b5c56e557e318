#pragma once

#include <QTimer>

#include <functional>

// The view's refresh after replies. It runs once when the event loop next turns, however
// many replies asked for it in the meantime, since a burst of acknowledgements or export blocks
// would otherwise redraw the whole view per frame. UI thread only.
class ReplyRefresh
{
public:
    // The refresh as given: refresh runs once per burst, never while paused answers true; either
    // may be empty (nothing to refresh, never paused).
    ReplyRefresh(std::function<void()> refresh, std::function<bool()> paused);

    // Asks for the refresh, unless the register dialog is reading registers, during which the
    // view is not refreshed.
    void RequestRefresh();

    bool IsPending() const { return m_timer.isActive(); }

private:
    std::function<void()> m_run;
    std::function<bool()> m_paused;
    QTimer m_timer;
};
