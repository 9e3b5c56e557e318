/*
 * Fetches a fresh link reference for each send: quiet on the link in use, with the closed-link
 * message for answers on a given path.
 */
#include "link/session/LinkReplySender.h"

#include "link/session/LinkState.h"

LinkReplySender::LinkReplySender(const LinkState& links, const LanguageText& texts)
    : m_links(links), m_texts(texts)
{}

void LinkReplySender::SendOnLinkInUse(const QString& frameText)
{
    m_links.Ref().SendFrameTextQuiet(frameText);
}

void LinkReplySender::SendAnswer(LinkPath path, const QString& frameText)
{
    m_links.Ref(path).SendFrameText(frameText, m_texts);
}
