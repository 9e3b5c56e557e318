#include "device/DeviceStateMirror.h"

std::array<std::uint8_t, kUserModeTableSize>&
DeviceStateMirror::UserModeSavedTable(bool newGenerationModel)
{
    if (newGenerationModel || m_deviceKind == DeviceKind::Separation) {
        return m_userModeSaved.newGeneration;
    }
    return m_userModeSaved.other;
}

void DeviceStateMirror::ResetDeviceSettings(const QString& /*modelConfigFolder*/)
{
    static_cast<DeviceSettings&>(*this) = DeviceSettings{};
}
