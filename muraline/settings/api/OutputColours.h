#pragma once

#include <QObject>

#include <array>
#include <cstddef>

class DeviceEvents;

// The output colour record of one output channel: brightness R, G, B, contrast R, G, B, three
// further values, one value, three values.
using OutputColour = std::array<int, 13>;
inline constexpr OutputColour kDefaultOutputColour = {128, 128, 128, 128, 128, 128, 50,
                                                      50,  50,  0,   128, 128, 128};

// The output colour records of the device's two output channels (record n is device ID n + 1).
// The colour commands set them from their dialogs, the read-back from the device's state replies
// and a called scene from its file; a saved scene reads them. The device-state reset returns both
// to kDefaultOutputColour. UI thread only.
class OutputColours : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kOutputs = 2;

    // Follows the device-state reset of the events, which must outlive the records.
    explicit OutputColours(DeviceEvents& events, QObject* parent = nullptr);

    // The record of output 0 or 1; kDefaultOutputColour for any other.
    const OutputColour& Colour(std::size_t output) const;
    // Ignored for an output other than 0 or 1; emits changed when the record takes other values.
    void SetColour(std::size_t output, const OutputColour& colour);
    void Reset();

signals:
    void changed();

private:
    std::array<OutputColour, kOutputs> m_colours = {kDefaultOutputColour, kDefaultOutputColour};
};
