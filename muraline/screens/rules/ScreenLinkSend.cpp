/*
 * Picks between telling the operator and sending by the state of the link, ruling out a null link
 * before IsOpen() is called on it.
 */
#include "screens/rules/ScreenLinkSend.h"

#include "MessageBoxSeam.h"
#include "link/session/DeviceLinkRef.h"
#include "link/transport/DeviceLink.h"
#include "shell/language/LanguageText.h"

namespace ScreenLinkSend {

bool SendOrTell(const DeviceLinkRef& link, const QString& frameText, const LanguageText& texts)
{
    if (link.link == nullptr) {
        texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                             QStringLiteral("NetConnectStateText"));
        return false;
    }
    if (!link.link->IsOpen()) {
        // The texts go along so that the closed link's message can be shown from there.
        link.SendFrameText(frameText, texts);
        return false;
    }
    link.SendFrameTextQuiet(frameText);
    return true;
}

} // namespace ScreenLinkSend
