#pragma once

#include <QObject>

class DeviceEvents;

// The OSD picture flags of the device's settings: no picture upload runs, pictures are drawn at
// their own size, the OSD layer is shown. The OSD controller sets them (its uploads and display
// modes), the read-back of the device's OSD state sets the layer; the wall, its gestures and the
// live pre-edit read them. The device-state reset returns them to idle, scaled and shown. UI
// thread only.
class OsdPictureFlags : public QObject
{
    Q_OBJECT

public:
    // Follows the device-state reset of the events, which must outlive the flags.
    explicit OsdPictureFlags(DeviceEvents& events, QObject* parent = nullptr);

    bool UploadIdle() const { return m_flags.uploadIdle; }
    bool OriginalSize() const { return m_flags.originalSize; }
    bool OsdOpen() const { return m_flags.osdOpen; }

    // Each emits changed when the flag takes another value.
    void SetUploadIdle(bool idle);
    void SetOriginalSize(bool originalSize);
    void SetOsdOpen(bool open);
    // The reset's defaults: idle, scaled, the layer shown.
    void Reset();

signals:
    void changed();

private:
    // The initialisers are the reset's defaults.
    struct Flags
    {
        bool uploadIdle = true;
        bool originalSize = false;
        bool osdOpen = true;

        bool operator==(const Flags&) const = default;
    };

    void Set(bool Flags::*flag, bool value);

    Flags m_flags;
};
