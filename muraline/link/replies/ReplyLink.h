#pragma once

#include "link/transport/LinkPath.h"

#include <QString>

// How the reception and the reply handlers send: the main view implements it over its link (see
// LinkReplySender), tests with a recorder.
class ReplyLink
{
public:
    virtual ~ReplyLink() = default;

    // A frame of a reply handler, on the link in use: the serial port in serial mode when it is
    // open, the network link in network mode when it is linked; dropped silently otherwise.
    virtual void SendOnLinkInUse(const QString& frameText) = 0;

    // The one-byte answer to a control byte, on the link the control byte came by; a link that is
    // down shows its link-down text as every send of the view does.
    virtual void SendAnswer(LinkPath path, const QString& frameText) = 0;
};
