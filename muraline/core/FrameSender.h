#pragma once

#include "link/session/DeviceLinkRef.h"

#include <QString>

#include <functional>

class FrameWriter;
class LanguageText;
struct BuiltFrame;

// How a controller sends: on the link its channel uses at the moment of the send, in the
// operator's language. A refused frame never leaves: a frame writer that refused is logged, a
// built frame that refused shows its reason, and frame text that does not convert whole is
// logged; each returns kFrameTextRefused. The plain sends show the link-down text on a closed
// link; the quiet ones say nothing. Each returns the bytes written (0 when nothing went out).
// The sends may run on any thread; Reference() is what a paced or threaded sender copies.
class FrameSender
{
public:
    // The link in use, asked at each send; both must outlive the sender.
    FrameSender(std::function<DeviceLinkRef()> link, const LanguageText& texts);

    int Send(const FrameWriter& frame) const;
    int SendQuiet(const FrameWriter& frame) const;
    int Send(const BuiltFrame& frame) const;
    int SendFrameText(const QString& frameText) const;
    int SendFrameTextQuiet(const QString& frameText) const;

    // Whether a frame sent now would go out.
    bool IsLinkOpen() const;
    // Shows the link-down text of the link in use, as a send on a closed link does.
    void ShowLinkDown() const;
    DeviceLinkRef Reference() const { return m_link(); }
    const LanguageText& Texts() const { return m_texts; }

private:
    std::function<DeviceLinkRef()> m_link;
    const LanguageText& m_texts;
};
