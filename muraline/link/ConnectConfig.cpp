/*
 * Moves connection settings between ConnectionSettings and the CONNECT_CONFIG section of the
 * application's ini file. Read overwrites four fields in place, Write stores seven values in one
 * batch, and WriteConnectState stores the connect state separately. The path is asked of AppConfig
 * in each operation and not kept here.
 */
#include "ConnectConfig.h"

#include "AppConfig.h"
#include "ConnectionSettings.h"
#include "ProfileIni.h"

namespace ConnectConfig {
namespace {

const QString kSection = QStringLiteral("CONNECT_CONFIG");

QString ReadText(const char* key, const QString& current)
{
    return ProfileIni::GetString(AppConfig::Path(), kSection, QLatin1String(key), current,
                                 ProfileIni::kMaxPathBuffer);
}

int ReadInt(const char* key, int current)
{
    return ProfileIni::GetInt(AppConfig::Path(), kSection, QLatin1String(key), current);
}

} // namespace

void Read(ConnectionSettings& settings)
{
    // The present value is handed over as the default, so a key absent from the file leaves the
    // setting as it was. The caller must therefore fill in its defaults before calling Read.
    settings.m_deviceIp = ReadText("IP", settings.m_deviceIp);
    settings.m_adapterName = ReadText("AdapterName", settings.m_adapterName);
    settings.m_addStaticIp = ReadInt("AddStaticIP", settings.m_addStaticIp);
    settings.m_baudIndex = ReadInt("BaudRate", settings.m_baudIndex);
}

void Write(const ConnectionSettings& settings)
{
    const QString path = AppConfig::Path();
    // The batch spans all the writes below, so a new key belongs between this line and Commit.
    ProfileIni::Batch batch;
    ProfileIni::WriteString(path, kSection, QStringLiteral("IP"), settings.m_deviceIp);
    ProfileIni::WriteString(path, kSection, QStringLiteral("AdapterName"), settings.m_adapterName);
    // Any non-zero flag is stored as 1, so 5 in memory becomes 1 in the file.
    ProfileIni::WriteInt(path, kSection, QStringLiteral("AddStaticIP"),
                         settings.m_addStaticIp != 0 ? 1 : 0);
    ProfileIni::WriteInt(path, kSection, QStringLiteral("BaudRate"), settings.m_baudIndex);
    ProfileIni::WriteString(path, kSection, QStringLiteral("Port"), settings.m_devicePort);
    ProfileIni::WriteInt(path, kSection, QStringLiteral("COM"), settings.m_comIndex);
    ProfileIni::WriteInt(path, kSection, QStringLiteral("Connect_Mode"),
                         settings.m_connectMode != 0 ? 1 : 0);
    batch.Commit();
}

void WriteConnectState(int connected)
{
    ProfileIni::WriteInt(AppConfig::Path(), kSection, QStringLiteral("Connect_State"), connected);
}

} // namespace ConnectConfig
