#pragma once

#include "link/replies/ReplyLink.h"
#include "link/session/DeviceLinkRef.h"

#include <functional>

class LanguageText;

// The view's ReplyLink: it asks for the link values at each send, so connects and disconnects
// take effect at once, and shows the link-down texts in the view's language.
class LinkReplySender : public ReplyLink
{
public:
    LinkReplySender(std::function<DeviceLinkRef()> currentLink, const LanguageText& texts);

    void SendOnLinkInUse(const QString& frameText) override;
    void SendAnswer(LinkPath path, const QString& frameText) override;

private:
    std::function<DeviceLinkRef()> m_currentLink;
    const LanguageText& m_texts;
};
