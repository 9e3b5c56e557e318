#include "device/DeviceStateMirror.h"

#include "ProfileIni.h"
#include "device/DeviceViewServices.h"

std::array<std::uint8_t, kUserModeTableSize>&
DeviceStateMirror::UserModeSavedTable(bool newGenerationModel)
{
    if (newGenerationModel || m_deviceKind == DeviceKind::Separation) {
        return m_userModeSaved.newGeneration;
    }
    return m_userModeSaved.other;
}

void DeviceStateMirror::ResetDeviceSettings(DeviceViewServices& view)
{
    static_cast<DeviceSettings&>(*this) = DeviceSettings{};
    view.ResetWallDrawing();
    view.SetWallScale(kDefaultWallScale, kDefaultWallScale);
    view.SetScrollExtent(0, 0);
    const QString path = view.GetModelConfigFolder() + QStringLiteral("/Config/Config.ini");
    m_connectStateSwitch = ProfileIni::GetInt(path, QStringLiteral("Infomation"),
                                              QStringLiteral("ConnectStateSwitch"), 1) != 0;
}
