#include "wall/session/ViewLink.h"

ViewLink::ViewLink(DeviceViewServices& view, const LanguageText& texts)
    : m_replySender([this] { return CurrentLink(); }, texts), m_refresh(view),
      m_dispatcher(m_state), m_reception(m_state, m_dispatcher, m_refresh, *this, m_replySender)
{}

ViewLink::~ViewLink() = default;

DeviceLinkRef ViewLink::CurrentLink()
{
    return {&m_serialPort, &m_netClient, m_connection.m_netLinked, m_connection.m_connectMode};
}

bool ViewLink::IsLinkOpen() const
{
    return m_connection.m_connectMode != 0 ? m_serialPort.IsOpen() : m_netClient.Link().IsOpen();
}
