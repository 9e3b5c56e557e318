/*
 * Passes frames as text to the link, which is asked for anew at each call, so a changed link takes
 * effect with the next send. Frames that carry a refusal are stopped before the link is asked for.
 */
#include "core/FrameSender.h"

#include "MessageBoxSeam.h"
#include "link/protocol/BuiltFrame.h"
#include "link/protocol/FrameWriter.h"
#include "link/session/SendOperation.h"
#include "link/transport/DeviceLink.h"
#include "shell/language/LanguageText.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSender, "muraline.core.send")
}

FrameSender::FrameSender(std::function<DeviceLinkRef()> link, const LanguageText& texts)
    : m_link(std::move(link)), m_texts(texts)
{}

int FrameSender::Send(const FrameWriter& frame) const
{
    if (frame.IsRefused()) {
        qCWarning(lcSender) << "a frame whose fields did not fit was not sent";
        return kFrameTextRefused;
    }
    return SendFrameText(frame.FrameText());
}

int FrameSender::SendQuiet(const FrameWriter& frame) const
{
    if (frame.IsRefused()) {
        qCWarning(lcSender) << "a frame whose fields did not fit was not sent";
        return kFrameTextRefused;
    }
    return SendFrameTextQuiet(frame.FrameText());
}

int FrameSender::Send(const BuiltFrame& frame) const
{
    if (frame.IsRefused()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                               frame.refusalInsert);
        return kFrameTextRefused;
    }
    // Empty text without a refusal means nothing to send: the result is 0 and the link is not
    // asked, so no link-down text appears.
    return frame.text.isEmpty() ? 0 : SendFrameText(frame.text);
}

int FrameSender::SendFrameText(const QString& frameText) const
{
    return m_link().SendFrameText(frameText, m_texts);
}

int FrameSender::SendFrameTextQuiet(const QString& frameText) const
{
    return m_link().SendFrameTextQuiet(frameText);
}

bool FrameSender::IsLinkOpen() const
{
    // Taken once, so that the null test and IsOpen() look at the same link.
    const DeviceLinkRef link = m_link();
    return link.link != nullptr && link.link->IsOpen();
}

void FrameSender::ShowLinkDown() const
{
    m_link().ShowLinkDown(m_texts);
}
