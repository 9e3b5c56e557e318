#include "link/session/DeviceLinkRef.h"

#include "MessageBoxSeam.h"
#include "link/session/SendOperation.h"
#include "link/transport/DeviceLink.h"
#include "shell/language/LanguageText.h"

namespace {

QLatin1String LinkDownText(LinkPath path)
{
    return path == LinkPath::Serial ? QLatin1String("COMOpenStateText")
                                    : QLatin1String("NetConnectStateText");
}

} // namespace

bool DeviceLinkRef::IsUsable() const
{
    return link != nullptr && !held && link->IsOpen();
}

int DeviceLinkRef::SendFrameText(const QString& frameText, const LanguageText& texts) const
{
    if (link != nullptr && !link->IsOpen()) {
        ShowLinkDown(texts);
        return 0;
    }
    return SendFrameTextQuiet(frameText);
}

void DeviceLinkRef::ShowLinkDown(const LanguageText& texts) const
{
    const LinkPath path = link != nullptr ? link->Path() : LinkPath::Network;
    texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, LinkDownText(path));
}

int DeviceLinkRef::SendFrameTextQuiet(const QString& frameText) const
{
    return IsUsable() ? WriteFrame(*link, frameText) : 0;
}
