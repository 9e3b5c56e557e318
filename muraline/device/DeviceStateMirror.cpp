#include "device/DeviceStateMirror.h"

#include "ProfileIni.h"

std::array<std::uint8_t, kUserModeTableSize>&
DeviceStateMirror::UserModeSavedTable(DeviceKind kind, bool newGenerationModel)
{
    if (newGenerationModel || kind == DeviceKind::Separation) {
        return m_userModeSaved.newGeneration;
    }
    return m_userModeSaved.other;
}

void DeviceStateMirror::ResetDeviceSettings(const QString& modelConfigFolder)
{
    static_cast<DeviceSettings&>(*this) = DeviceSettings{};
    const QString path = modelConfigFolder + QStringLiteral("/Config/Config.ini");
    m_connectStateSwitch = ProfileIni::GetInt(path, QStringLiteral("Infomation"),
                                              QStringLiteral("ConnectStateSwitch"), 1) != 0;
}
