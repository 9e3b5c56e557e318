#include "link/replies/ReplyRefresh.h"

#include "device/DeviceViewServices.h"

ReplyRefresh::ReplyRefresh(DeviceViewServices& view)
    : ReplyRefresh(
          [&view] {
              view.SetWallScale(kDefaultWallScale, kDefaultWallScale);
              view.SetScrollExtent(0, 0);
              view.RefreshInputPane();
              view.OnInitialUpdate();
          },
          [&view] { return view.IsRegisterDebugActive(); })
{}

ReplyRefresh::ReplyRefresh(std::function<void()> refresh, std::function<bool()> paused)
    : m_run(std::move(refresh)), m_paused(std::move(paused))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_run) {
            m_run();
        }
    });
}

void ReplyRefresh::RequestRefresh()
{
    if ((!m_paused || !m_paused()) && !m_timer.isActive()) {
        m_timer.start();
    }
}
