#pragma once

#include <QString>

class CSerialPort;
class CSocClt;
class LanguageText;

// The one way a frame leaves the console: frame text in, bytes out on the serial port or the UDP
// link. Each returns the number of bytes handed to the link (0 when nothing was sent), or
// kFrameTextRefused; callers may ignore it. From any thread.
//
// Frame text goes out only when it converts whole (FrameTextToBytes: blanks between bytes are
// allowed); a character that is not a hexadecimal digit, a blank inside a byte or an odd last
// digit sends nothing, is logged (category muraline.link.send) and returns kFrameTextRefused.
inline constexpr int kFrameTextRefused = -1;

// A frame may hold at most this many bytes on the serial link (the port's write buffer).
inline constexpr int kSerialFrameLimit = 2048;

// The silent cores of the two halves: the frame's bytes queued on the port, or sent as one
// datagram, when the link takes them.
int QueueSerialFrame(CSerialPort& port, const QString& frameText);
int SendNetFrame(CSocClt& client, const QString& frameText);

// The serial half: the frame's bytes are queued on an open port; a closed port shows
// "COMOpenStateText" and sends nothing.
int SendComData(CSerialPort* port, const QString& frameText, const LanguageText& texts);

// The network half: with netLinked the frame goes out as one datagram. Not linked and the link's
// socket closed: "NetConnectStateText". Not linked but the socket open (the device stopped
// answering): nothing is sent and nothing shown.
int SendNetData(CSocClt* client, bool netLinked, const QString& frameText,
                const LanguageText& texts);

// The test-system dialog's send on its own port: format 16 sends text as frame text; any other
// format sends the text itself as a command line, in the local 8-bit encoding and without a
// terminator. A closed port shows "COMOpenStateText".
int SendFrameTextCom(CSerialPort* port, const QString& text, int format, const LanguageText& texts);
