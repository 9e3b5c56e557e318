#pragma once

#include <QString>

class DeviceLink;
class LanguageText;

// What a send takes: one link of the console and whether its frames are held back (the network link
// while Net Control has its sends off), as the link state gave them; whether the link is open is
// asked at each send. An opener copies it into a dialog before showing it so that the dialog can
// send; the copy does not follow later connects or disconnects. Sends from any thread.
struct DeviceLinkRef
{
    DeviceLink* link = nullptr;
    bool held = false;

    // Open and not held: a frame goes out.
    bool IsUsable() const;

    // The send of the view and the dialogs: on a usable link the frame's bytes are written. A
    // closed link shows its link-down text ("COMOpenStateText" for the serial link,
    // "NetConnectStateText" for the network link) in the dialog's language; an open link that is
    // held sends nothing and shows nothing. Returns what the send operation returns: the bytes
    // written, or kFrameTextRefused for a text that does not convert whole.
    int SendFrameText(const QString& frameText, const LanguageText& texts) const;

    // The key of the link-down text of the link's path ("COMOpenStateText" for the serial link,
    // "NetConnectStateText" for the network link), in the message section.
    QLatin1String LinkDownKey() const;

    // Tells the operator in the texts' language that the link cannot send: the link-down text of
    // its path, as a send on a closed link shows it.
    void ShowLinkDown(const LanguageText& texts) const;

    // The same without any message: only a usable link sends.
    int SendFrameTextQuiet(const QString& frameText) const;
};
