#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// A display attached to this computer whose EDID memory is reached over its DDC bus.
struct DdcDisplay
{
    QString connector; // the DRM connector, "card0-HDMI-A-1"
    QString name;      // the display's product name from its EDID, else the connector
    QString device;    // the bus's character device, "/dev/i2c-5"
};

// The displays found, or the error (an errno value) that kept the search from finding any.
struct DdcDisplayList
{
    std::vector<DdcDisplay> displays;
    int error = 0;
};

// EDID memory of displays over DDC/I2C, at the EDID address 0x50. Results are 0 on success or an
// errno value.
class DdcBus
{
public:
    static constexpr int kEdidAddress = 0x50;
    static constexpr int kEdidBytes = 256;

    virtual ~DdcBus() = default;

    // The displays whose bus answers at the EDID address. No display at all is an error
    // (ENODEV), as is a system whose display connectors cannot be read.
    virtual DdcDisplayList Displays() = 0;

    // Reads the display's 256 EDID bytes into edid.
    virtual int ReadEdid(const DdcDisplay& display, QByteArray& edid) = 0;

    // Writes one piece at the EDID address: the first byte is the memory offset, the others the
    // bytes from there on.
    virtual int WritePiece(const DdcDisplay& display, QByteArrayView piece) = 0;
};

// The display product name an EDID base block carries (its 0xFC descriptor, up to the line
// feed, blanks around it removed); empty when the block has none.
QString EdidDisplayName(QByteArrayView edid);
