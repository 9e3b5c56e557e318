#pragma once

#include <QTimer>

class DeviceViewServices;

// The view's refresh after replies: wall scale 10 and 10, no scroll extent, the input pane
// rebuilt when stale, the initial update. It runs once when the event loop next turns, however
// many replies asked for it in the meantime, since a burst of acknowledgements or export blocks
// would otherwise redraw the whole view per frame. UI thread only.
class ReplyRefresh
{
public:
    explicit ReplyRefresh(DeviceViewServices& view);

    // Asks for the refresh, unless the register dialog is reading registers, during which the
    // view is not refreshed.
    void RequestRefresh();

    bool IsPending() const { return m_timer.isActive(); }

private:
    void Run();

    DeviceViewServices& m_view;
    QTimer m_timer;
};
