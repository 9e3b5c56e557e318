/*
 * Wires the link's parts together; the object itself stands in as the reception's block transfer
 * port.
 */
#include "wall/session/ViewLink.h"

ViewLink::ViewLink(DeviceViewServices& view, const LanguageText& texts)
    : m_replySender(m_linkState, texts), m_refresh(view), m_dispatcher(m_state),
      m_reception(m_state, m_dispatcher, m_refresh, *this, m_replySender)
{}

ViewLink::~ViewLink() = default;

bool ViewLink::IsLinkOpen() const
{
    return m_linkState.InUse().IsOpen();
}
