/*
 * Keeps three flags behind one change signal: the setters share Set, which takes the flag as a
 * member pointer, and the device events trigger Reset.
 */
#include "osd/api/OsdPictureFlags.h"

#include "core/DeviceEvents.h"

OsdPictureFlags::OsdPictureFlags(DeviceEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &DeviceEvents::factsReset, this, &OsdPictureFlags::Reset);
}

void OsdPictureFlags::SetUploadIdle(bool idle)
{
    Set(&Flags::uploadIdle, idle);
}

void OsdPictureFlags::SetOriginalSize(bool originalSize)
{
    Set(&Flags::originalSize, originalSize);
}

void OsdPictureFlags::SetOsdOpen(bool open)
{
    Set(&Flags::osdOpen, open);
}

void OsdPictureFlags::Reset()
{
    // Several flags returning to their defaults together give a single signal.
    if (m_flags != Flags{}) {
        m_flags = Flags{};
        emit changed();
    }
}

void OsdPictureFlags::Set(bool Flags::*flag, bool value)
{
    if (m_flags.*flag != value) {
        // Stored before the signal, so receivers read the new value.
        m_flags.*flag = value;
        emit changed();
    }
}
