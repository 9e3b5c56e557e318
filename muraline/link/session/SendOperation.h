#pragma once

#include <QString>

class CSerialPort;
class DeviceLink;
class LanguageText;

// The one way a frame leaves the console: frame text in, bytes out on a device link (DeviceLinkRef
// decides whether the link takes it), or on a dialog's own serial port. Each returns the number of
// bytes handed over (0 when nothing was sent), or kFrameTextRefused; callers may ignore it. From
// any thread.
//
// Frame text goes out only when it converts whole (FrameTextToBytes: blanks between bytes are
// allowed); a character that is not a hexadecimal digit, a blank inside a byte or an odd last
// digit sends nothing, is logged (category muraline.link.send) and returns kFrameTextRefused.
inline constexpr int kFrameTextRefused = -1;

// A frame may hold at most this many bytes on a serial port (the port's write buffer).
inline constexpr int kSerialFrameLimit = 2048;

// The frame's bytes written on link, in one piece, when the link takes them.
int WriteFrame(DeviceLink& link, const QString& frameText);

// The frame's bytes queued on a dialog's own serial port (the communication dialog's baud probe).
int QueueSerialFrame(CSerialPort& port, const QString& frameText);

// The test-system dialog's send on its own port: format 16 sends text as frame text; any other
// format sends the text itself as a command line, in the local 8-bit encoding and without a
// terminator. A closed port shows "COMOpenStateText".
int SendFrameTextCom(CSerialPort* port, const QString& text, int format, const LanguageText& texts);
