#pragma once

class DeviceIdentity;
class QString;
class WallSession;

// The send of the processor settings commands: the short frame E9 b1 command b3 b4 (each byte
// taken modulo 256) for the session's device kind and model, written while the link in use is
// open; otherwise it is dropped and the session's status bar says why. The caller has already
// stored its new state, so a closed link leaves that state changed. Returns the bytes written (0
// or less when dropped).
int SendSettingsFrame(const WallSession& session, const QString& command, int b1, int b3, int b4);
// The text of that short frame for device, for a send that is paced.
QString SettingsFrameText(const DeviceIdentity& device, const QString& command, int b1, int b3,
                          int b4);
// The same for a frame already built as text; an empty text sends nothing.
int SendSettingsText(const WallSession& session, const QString& frameText);
