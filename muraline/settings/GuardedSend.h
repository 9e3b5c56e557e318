#pragma once

class DeviceIdentity;
class FrameSender;
class QString;
class WallFrames;

// What a settings frame needs to go out: the sender of the link in use, the device whose kind and
// model the frame carries, and the wall's link guard that says why a frame was dropped. What it
// points to outlives the commands.
struct SettingsSend
{
    const FrameSender& sender;
    const DeviceIdentity& device;
    const WallFrames& frames;
};

// The send of the processor settings commands: the short frame E9 b1 command b3 b4 (each byte
// taken modulo 256) for the device's kind and model, written while the link in use is open;
// otherwise it is dropped and the status bar says why. The caller has already stored its new
// state, so a closed link leaves that state changed. Returns the bytes written (0 or less when
// dropped).
int SendSettingsFrame(const SettingsSend& send, const QString& command, int b1, int b3, int b4);
// The text of that short frame for device, for a send that is paced.
QString SettingsFrameText(const DeviceIdentity& device, const QString& command, int b1, int b3,
                          int b4);
// The same for a frame already built as text; an empty text sends nothing.
int SendSettingsText(const SettingsSend& send, const QString& frameText);
