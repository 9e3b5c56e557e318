#include "device/DeviceStateMirror.h"

#include "ProfileIni.h"

void DeviceStateMirror::ResetDeviceSettings(const QString& modelConfigFolder)
{
    static_cast<DeviceSettings&>(*this) = DeviceSettings{};
    const QString path = modelConfigFolder + QStringLiteral("/Config/Config.ini");
    m_connectStateSwitch = ProfileIni::GetInt(path, QStringLiteral("Infomation"),
                                              QStringLiteral("ConnectStateSwitch"), 1) != 0;
}
