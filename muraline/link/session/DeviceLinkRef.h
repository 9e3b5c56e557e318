#pragma once

#include <QString>

class CSerialPort;
class CSocClt;
class LanguageText;

// The four values that describe the device link, as the main view holds them; an opener copies
// them into a dialog before showing it so that the dialog can send. The copy does not follow later
// connects or disconnects.
struct DeviceLinkRef
{
    CSerialPort* serialPort = nullptr;
    CSocClt* netClient = nullptr;
    bool netLinked = false;
    int serialMode = 0; // non-zero: the serial port is the link; 0: the network

    // The send of the dialogs: the serial half in serial mode, the network half otherwise, with the
    // link-down messages in the dialog's language. Returns what the send operation returns:
    // the bytes sent, or kFrameTextRefused for a text that does not convert whole.
    int SendFrameText(const QString& frameText, const LanguageText& texts) const;

    // The same without any message: serial mode with the port open, or network mode and linked,
    // sends; anything else does nothing.
    int SendFrameTextQuiet(const QString& frameText) const;
};
