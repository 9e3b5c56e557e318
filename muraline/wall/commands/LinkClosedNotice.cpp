/*
 * Tests the session's link and, when it is closed, joins the general not-sent text with the reason
 * for the link in use, logs the line and shows it in the status bar.
 */
#include "wall/commands/LinkClosedNotice.h"

#include "shell/language/LanguageText.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

#include <QDebug>

bool LinkOpenOrSayWhy(const WallSession& session)
{
    const FrameSender& sender = session.Device().Sender();
    if (sender.IsLinkOpen()) {
        return true;
    }
    const LanguageText& texts = session.Device().Texts();
    const QString section = QStringLiteral("MessageText");
    const QString why = texts.GetLangString(section, QStringLiteral("NotSentText")) +
                        QLatin1Char(' ') +
                        texts.GetLangString(section, sender.Reference().LinkDownKey());
    qInfo() << "command not sent:" << why;
    // A session can be without frame services; the log line is then the only notice.
    if (ViewFrameServices* frame = session.FrameServices()) {
        frame->ShowStatusMessage(why);
    }
    return false;
}
