#pragma once

#include "link/replies/ReplyLink.h"

class LanguageText;
class LinkState;

// The view's ReplyLink: it asks the link state at each send, so connects and disconnects take
// effect at once, and shows the link-down texts in the view's language.
class LinkReplySender : public ReplyLink
{
public:
    // Both must outlive the sender.
    LinkReplySender(const LinkState& links, const LanguageText& texts);

    void SendOnLinkInUse(const QString& frameText) override;
    void SendAnswer(LinkPath path, const QString& frameText) override;

private:
    const LinkState& m_links;
    const LanguageText& m_texts;
};
