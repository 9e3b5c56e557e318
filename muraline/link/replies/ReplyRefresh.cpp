#include "link/replies/ReplyRefresh.h"

#include "device/DeviceViewServices.h"

ReplyRefresh::ReplyRefresh(DeviceViewServices& view) : m_view(view)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Run(); });
}

void ReplyRefresh::RequestRefresh()
{
    if (!m_view.IsRegisterDebugActive() && !m_timer.isActive()) {
        m_timer.start();
    }
}

void ReplyRefresh::Run()
{
    m_view.SetWallScale(kDefaultWallScale, kDefaultWallScale);
    m_view.SetScrollExtent(0, 0);
    m_view.RefreshInputPane();
    m_view.OnInitialUpdate();
}
