/*
 * Keeps the reminder flag in step with the model's configuration file, reading a missing value as
 * 1.
 */
#include "link/session/ReminderSwitch.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"

namespace {

QString ConfigFile(const QString& modelConfigFolder)
{
    return modelConfigFolder + QStringLiteral("/Config/Config.ini");
}

int StoredValue(const QString& file)
{
    return ProfileIni::GetInt(file, QStringLiteral("Infomation"),
                              QStringLiteral("ConnectStateSwitch"), 1);
}

} // namespace

void ReminderSwitch::ReadFrom(const QString& modelConfigFolder)
{
    m_on = StoredValue(ConfigFile(modelConfigFolder)) != 0;
}

void ReminderSwitch::TurnOver(const QString& modelConfigFolder)
{
    const QString file = ConfigFile(modelConfigFolder);
    // The stored value decides, not m_on: a stored 1 or a missing value gives off and writes 0, a
    // stored 0 gives on and writes 1.
    m_on = StoredValue(file) == 0;
    ProgramFolder::MakeFolderFor(file);
    ProfileIni::WriteInt(file, QStringLiteral("Infomation"), QStringLiteral("ConnectStateSwitch"),
                         m_on ? 1 : 0);
}
