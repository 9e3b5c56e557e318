/*
 * Holds the input values in fixed tables and emits changed() only when a stored value really
 * differs. Getters answer an index past the end with zeros; indexed setters refuse it and return
 * false. True means the index was valid, not that something changed.
 */
#include "sources/api/InputSignals.h"

#include "core/DeviceEvents.h"

InputSignals::InputSignals(const DeviceEvents& events)
{
    connect(&events, &DeviceEvents::factsReset, this, &InputSignals::Reset);
}

template <typename T>
void InputSignals::Store(T& target, const T& value)
{
    // The value is in place before the signal, so a slot that reads back sees the new one.
    if (target != value) {
        target = value;
        emit changed();
    }
}

SignalSize InputSignals::SizeAt(std::size_t position) const
{
    if (position >= m_widths.size()) {
        return {};
    }
    return {m_widths[position], m_heights[position]};
}

bool InputSignals::SetSizeAt(std::size_t position, SignalSize size)
{
    if (position >= m_widths.size()) {
        return false;
    }
    // Width and height lie in separate tables; both are written before the one signal, so no
    // listener sees a half-changed size.
    if (SizeAt(position) != size) {
        m_widths[position] = size.width;
        m_heights[position] = size.height;
        emit changed();
    }
    return true;
}

void InputSignals::SetFusionInputSize(SignalSize size)
{
    Store(m_fusionInputSize, size);
}

std::uint8_t InputSignals::FlagAt(std::size_t input) const
{
    return input < m_flags.size() ? m_flags[input] : 0;
}

bool InputSignals::SetFlagAt(std::size_t input, bool flagged)
{
    if (input >= m_flags.size()) {
        return false;
    }
    Store(m_flags[input], std::uint8_t(flagged ? 1 : 0));
    return true;
}

int InputSignals::HotBackupAt(std::size_t input) const
{
    return input < m_hotBackup.size() ? m_hotBackup[input] : 0;
}

bool InputSignals::SetHotBackupAt(std::size_t input, int setting)
{
    if (input >= m_hotBackup.size()) {
        return false;
    }
    Store(m_hotBackup[input], setting);
    return true;
}

InputSignals::VgaAutoAdjust InputSignals::VgaAutoAdjustAt(std::size_t group) const
{
    return group < m_vgaAutoAdjust.size() ? m_vgaAutoAdjust[group] : VgaAutoAdjust{};
}

bool InputSignals::SetVgaAutoAdjustAt(std::size_t group, const VgaAutoAdjust& values)
{
    if (group >= m_vgaAutoAdjust.size()) {
        return false;
    }
    Store(m_vgaAutoAdjust[group], values);
    return true;
}

void InputSignals::Reset()
{
    // Each table is compared and announced as a whole: a reset emits at most two signals, and none
    // when both are already zero.
    Store(m_hotBackup, decltype(m_hotBackup){});
    Store(m_vgaAutoAdjust, decltype(m_vgaAutoAdjust){});
}
