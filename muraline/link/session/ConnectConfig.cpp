/*
 * Maps the connection settings to and from one section of the configuration file. Reading goes key
 * by key with the current value as the default, so a missing key leaves its setting as it was.
 * Writing goes through one helper that takes a list of keys, so its callers differ only in which
 * keys they store and in what order. The connect state, the mode and the COM index are written
 * here but not read back.
 */
#include "link/session/ConnectConfig.h"

#include "ProfileIni.h"
#include "device/ConnectionSettings.h"
#include "shell/language/AppConfig.h"

#include <initializer_list>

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

// Each key has its case in the switch of WriteKeys; a new one needs both.
enum class Key
{
    ConnectState,
    ConnectMode,
    Ip,
    Port,
    Com,
    BaudRate,
    AdapterName,
    AddStaticIp,
};

// Writes the keys in the order given (the order a new file shows them in), in one replacement
// of the file.
void WriteKeys(const ConnectionSettings& settings, std::initializer_list<Key> keys)
{
    const QString path = AppConfig::Path();
    // Lives to the end of the function, so that every write of the loop falls into the one
    // replacement of the file.
    ProfileIni::Batch batch;
    const auto text = [&](const char* key, const QString& value) {
        ProfileIni::WriteString(path, kSection, QLatin1String(key), value);
    };
    const auto number = [&](const char* key, int value) {
        ProfileIni::WriteInt(path, kSection, QLatin1String(key), value);
    };
    for (const Key key : keys) {
        switch (key) {
        case Key::ConnectState:
            // Flags are stored as 0 or 1 whatever non-zero number the setting holds: 5 is written
            // as 1.
            number("Connect_State", settings.m_connected != 0 ? 1 : 0);
            break;
        case Key::ConnectMode:
            number("Connect_Mode", settings.m_connectMode != 0 ? 1 : 0);
            break;
        case Key::Ip:
            text("IP", settings.m_deviceIp);
            break;
        case Key::Port:
            text("Port", settings.m_devicePort);
            break;
        case Key::Com:
            number("COM", settings.m_comIndex);
            break;
        case Key::BaudRate:
            number("BaudRate", settings.m_baudIndex);
            break;
        case Key::AdapterName:
            text("AdapterName", settings.m_adapterName);
            break;
        case Key::AddStaticIp:
            number("AddStaticIP", settings.m_addStaticIp != 0 ? 1 : 0);
            break;
        }
    }
}

// "Port" as stored when it is a whole port number; anything else keeps the current port.
QString ReadPort(const QString& current)
{
    constexpr uint kLastPort = 65535;
    const QString stored = ReadText("Port", current).trimmed();
    bool whole = false;
    // Empty text, a minus sign, trailing letters and a number too large for uint all leave whole
    // false.
    const uint port = stored.toUInt(&whole);
    // Formatting the number again drops leading zeros: "08080" gives "8080", while "0", "70000"
    // and "80a" keep the current port.
    return whole && port >= 1 && port <= kLastPort ? QString::number(port) : current;
}

} // namespace

void Read(ConnectionSettings& settings)
{
    settings.m_deviceIp = ReadText("IP", settings.m_deviceIp);
    settings.m_devicePort = ReadPort(settings.m_devicePort);
    settings.m_adapterName = ReadText("AdapterName", settings.m_adapterName);
    settings.m_addStaticIp = ReadInt("AddStaticIP", settings.m_addStaticIp);
    settings.m_baudIndex = ReadInt("BaudRate", settings.m_baudIndex);
}

void Write(const ConnectionSettings& settings)
{
    // Connect_State is left out, so the file keeps what WriteConnectState or WriteAll last stored.
    WriteKeys(settings, {Key::Ip, Key::AdapterName, Key::AddStaticIp, Key::BaudRate, Key::Port,
                         Key::Com, Key::ConnectMode});
}

void WriteAll(const ConnectionSettings& settings)
{
    WriteKeys(settings, {Key::ConnectState, Key::ConnectMode, Key::Ip, Key::Port, Key::Com,
                         Key::BaudRate, Key::AdapterName, Key::AddStaticIp});
}

void WriteConnectState(int connected)
{
    // The number is stored as given, not reduced to 0 or 1 as in WriteKeys.
    ProfileIni::WriteInt(AppConfig::Path(), kSection, QStringLiteral("Connect_State"), connected);
}

} // namespace ConnectConfig
