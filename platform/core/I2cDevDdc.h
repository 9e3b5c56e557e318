#pragma once

#include "DdcBus.h"

// The EDID memory of the displays on this computer's DRM connectors, through the kernel's i2c-dev
// interface. Only a bus that a connected connector names as its DDC bus is ever opened: address
// 0x50 on another bus (a memory module's SPD EEPROM, for one) must never be written. Needs the
// i2c-dev module and access to /dev/i2c-N. Every transfer waits at most 100 ms for the bus.
class I2cDevDdc : public DdcBus
{
public:
    // sysfsDrm holds the connectors ("card0-HDMI-A-1/status", ".../ddc", ".../edid"); the bus
    // devices are looked for in deviceFolder.
    explicit I2cDevDdc(QString sysfsDrm = QStringLiteral("/sys/class/drm"),
                       QString deviceFolder = QStringLiteral("/dev"));

    DdcDisplayList Displays() override;
    int ReadEdid(const DdcDisplay& display, QByteArray& edid) override;
    int WritePiece(const DdcDisplay& display, QByteArrayView piece) override;

    // The connected connectors that name a DDC bus, with the name from the EDID the kernel holds
    // for them; no bus is opened. ENODEV when there are none.
    static DdcDisplayList ConnectedConnectors(const QString& sysfsDrm, const QString& deviceFolder);

private:
    QString m_sysfsDrm;
    QString m_deviceFolder;
};
