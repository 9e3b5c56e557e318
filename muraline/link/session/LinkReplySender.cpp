#include "link/session/LinkReplySender.h"

#include "link/session/SendOperation.h"

#include <utility>

LinkReplySender::LinkReplySender(std::function<DeviceLinkRef()> currentLink,
                                 const LanguageText& texts)
    : m_currentLink(std::move(currentLink)), m_texts(texts)
{}

void LinkReplySender::SendOnLinkInUse(const QString& frameText)
{
    m_currentLink().SendFrameTextQuiet(frameText);
}

void LinkReplySender::SendAnswer(LinkPath path, const QString& frameText)
{
    const DeviceLinkRef link = m_currentLink();
    if (path == LinkPath::Serial) {
        SendComData(link.serialPort, frameText, m_texts);
    } else {
        SendNetData(link.netClient, link.netLinked, frameText, m_texts);
    }
}
