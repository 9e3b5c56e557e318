#pragma once

#include "sources/api/InputTableSize.h"
#include "sources/api/SignalSize.h"

#include <QObject>

#include <array>
#include <cstddef>
#include <cstdint>

class DeviceEvents;

// What the device reports of its inputs: the signal size of each source position, the input size
// of the edge-blending kind, one flag per input index of the model object, and the hot-backup and
// VGA auto-adjust settings. The inputs' replies write them; the read-back, a called scene, the
// factory default and the wall session set them through the setters here, which refuse an index
// outside their table (false) and announce a change by changed(). On factsReset of the device
// events given, the hot-backup and VGA auto-adjust settings return to zero; the sizes and flags are
// left as they are. UI thread only.
class InputSignals : public QObject
{
    Q_OBJECT

public:
    using SizeTable = std::array<std::int32_t, kInputTableSize>;
    static constexpr std::size_t kHotBackupInputs = 24;
    static constexpr std::size_t kVgaAutoAdjustGroups = 12;
    using VgaAutoAdjust = std::array<int, 4>;

    // The events must outlive the facts.
    explicit InputSignals(const DeviceEvents& events);

    // The signal size of a source position (from 0); 0 by 0 outside the tables.
    SignalSize SizeAt(std::size_t position) const;
    // The whole tables by source position, for what copies or draws them all.
    const SizeTable& Widths() const { return m_widths; }
    const SizeTable& Heights() const { return m_heights; }
    bool SetSizeAt(std::size_t position, SignalSize size);

    SignalSize FusionInputSize() const { return m_fusionInputSize; }
    void SetFusionInputSize(SignalSize size);

    // The flag (0 or 1) of an input index; 0 outside the table.
    std::uint8_t FlagAt(std::size_t input) const;
    bool SetFlagAt(std::size_t input, bool flagged);

    // The hot-backup setting of an input (from 0); 0 beyond the inputs that have one.
    int HotBackupAt(std::size_t input) const;
    bool SetHotBackupAt(std::size_t input, int setting);

    // The VGA auto-adjust values of a group (from 0); zeros outside the groups.
    VgaAutoAdjust VgaAutoAdjustAt(std::size_t group) const;
    bool SetVgaAutoAdjustAt(std::size_t group, const VgaAutoAdjust& values);

    // The device-state reset's part: hot backup and VGA auto adjust back to zero.
    void Reset();

signals:
    void changed();

private:
    // Stores value into target and announces it when it differs.
    template <typename T>
    void Store(T& target, const T& value);

    SizeTable m_widths = {};
    SizeTable m_heights = {};
    SignalSize m_fusionInputSize;
    std::array<std::uint8_t, kInputTableSize> m_flags = {};
    std::array<int, kHotBackupInputs> m_hotBackup = {};
    std::array<VgaAutoAdjust, kVgaAutoAdjustGroups> m_vgaAutoAdjust = {};
};
