/*
 * Gates each send on the link's state at that moment. SendFrameText only puts the closed-link
 * message in front of SendFrameTextQuiet, which checks IsUsable and passes the text to WriteFrame.
 */
#include "link/session/DeviceLinkRef.h"

#include "MessageBoxSeam.h"
#include "link/session/SendOperation.h"
#include "link/transport/DeviceLink.h"
#include "shell/language/LanguageText.h"

bool DeviceLinkRef::IsUsable() const
{
    return link != nullptr && !held && link->IsOpen();
}

int DeviceLinkRef::SendFrameText(const QString& frameText, const LanguageText& texts) const
{
    // A null link is not reported as closed: it falls through to the quiet send, which returns 0
    // without a message.
    if (link != nullptr && !link->IsOpen()) {
        ShowLinkDown(texts);
        return 0;
    }
    return SendFrameTextQuiet(frameText);
}

QLatin1String DeviceLinkRef::LinkDownKey() const
{
    const LinkPath path = link != nullptr ? link->Path() : LinkPath::Network;
    return path == LinkPath::Serial ? QLatin1String("COMOpenStateText")
                                    : QLatin1String("NetConnectStateText");
}

void DeviceLinkRef::ShowLinkDown(const LanguageText& texts) const
{
    texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, LinkDownKey());
}

int DeviceLinkRef::SendFrameTextQuiet(const QString& frameText) const
{
    return IsUsable() ? WriteFrame(*link, frameText) : 0;
}
